# sources of economy/cosmetics
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CosmeticButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CosmeticData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CosmeticDataPurchasable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CosmeticManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CosmeticManagerQueries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CosmeticsTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PopUpCosmeticUnlock.cpp
)
