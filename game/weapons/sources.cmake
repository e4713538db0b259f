# sources of game/weapons
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Blades.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BombLauncher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gun.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GunVisual.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectileFlights.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponCycle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponManager.cpp
)
