# sources of economy/widgets
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CoinWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CounterTally.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourcesWidget.cpp
)
