# sources of game/zombies
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CrowdTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelPixels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MeshRepacker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SingleZombieMarker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Zombie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombieArea.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombieAreaController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombieAreaSave.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombieAreaSpawn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombieHeadDrop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombieSharedState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombiesState.cpp
)
