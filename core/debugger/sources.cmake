# sources of core/debugger
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AssertManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Debugger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebuggerService.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebuggerSettingsScriptable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebuggerTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SharedSystems.cpp
)
