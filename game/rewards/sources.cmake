# sources of game/rewards
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RewardsTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VideoEarningsButtons.cpp
)
