# sources of game/gates
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Gate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GatePadlock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GateTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GateZombieCounter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GateZombieLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GatesController.cpp
)
