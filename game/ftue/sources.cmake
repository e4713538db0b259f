# sources of game/ftue
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FTUEDashLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FTUEManager.cpp
)
