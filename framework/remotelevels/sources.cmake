# sources of framework/remotelevels (the backend bridge under bridge/ is built by the module that
# links the backend client and the remote settings; see bridge/bridge.cmake)
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LevelDataMirel.cpp
)
