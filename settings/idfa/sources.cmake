# sources of settings/idfa
list(APPEND RH_SETTINGS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BNIDFAManager.cpp
)
