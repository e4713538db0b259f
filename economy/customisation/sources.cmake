# sources of economy/customisation
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CustomisationTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationAffordability.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationCategoryData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationChanges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationItemData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationLookups.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopCosmeticAnalytics.cpp
)
