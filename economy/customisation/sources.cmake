# sources of economy/customisation
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CustomisationTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationAffordability.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationCategoryData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationItemData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationManager.cpp
)
