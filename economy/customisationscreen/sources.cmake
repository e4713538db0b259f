# sources of economy/customisationscreen
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CustomisationScreenTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationCategoryUIItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationRandomUnlock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectCustomisationUIItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TabNotificationAlert.cpp
)
