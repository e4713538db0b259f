# sources of settings/popups
list(APPEND RH_SETTINGS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PlayerPopupAnalytics.cpp)
