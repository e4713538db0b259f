# sources of game/stations
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CurrencyExchangeStation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CurrencyExchanger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StationBase.cpp
)
