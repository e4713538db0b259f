# sources of game/shop
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ShopActionList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopInitialUnlocks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopItemAnimator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopItemInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopItemWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopPricing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopSectionWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopStation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopStationPopUp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopTabButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartScreenNotificationAlert.cpp
)
