# sources of core/network
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NetworkSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetworkSettingsManager.cpp
)
