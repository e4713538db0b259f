# sources of settings/remote
list(APPEND RH_SETTINGS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AttributionRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormatRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPR.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSettingsInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSettingsManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSettingsRequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSettingsScriptable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameplayRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RemoteSettingsTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServiceRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeSettings.cpp
)
