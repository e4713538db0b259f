# sources of game/pools
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Bomb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BombPoolController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bullet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BulletPoolController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameManagerSlots.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParticlePoolBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParticlePoolBasic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParticlePoolController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParticlePoolZombie.cpp
)
