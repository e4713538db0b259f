# sources of core/settingspopup
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PopUpSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsPopupTypes.cpp
)
