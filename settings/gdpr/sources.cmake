# sources of settings/gdpr
list(APPEND RH_SETTINGS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdvertisingIdSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRSettingsView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PopUpGDPR.cpp
)
