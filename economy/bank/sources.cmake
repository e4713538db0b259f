# sources of economy/bank
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BankGameplayHook.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseBank.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CurrencyData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalBank.cpp
)
# The module's type registration sits at the economy's root, outside any folder; it is listed here.
list(APPEND RH_ECONOMY_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../EconomyTypes.cpp)
