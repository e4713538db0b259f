# sources of game/events
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GameplayEvents.cpp
)
