# sources of game/trunk
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CarCapacityText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CarTrunk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CarTrunkUnload.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrunkGuides.cpp
)
