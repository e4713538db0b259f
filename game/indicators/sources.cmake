# sources of game/indicators
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/IndicatorsTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OnScreenIndicators.cpp
)
