# sources of settings/attribution
list(APPEND RH_SETTINGS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AppsFlyerConversionDataListener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppsFlyerEventsManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppsFlyerProvider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttributionConfig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttributionManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttributionTypes.cpp
)
