# sources of framework/prefs
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PlayerPrefsExtension.cpp
)
