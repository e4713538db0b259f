# sources of game/adcreative
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdCreativeTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CPIAnimationPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CPICompletedEvent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CPIScreens.cpp
)
