# sources of game/car
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Car.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CarSpeedCap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CarTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CarVisualUpgrade.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CarVisualUpgradeBladesSize.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CarVisualUpgradeMeshSwap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombieDetector.cpp
)
