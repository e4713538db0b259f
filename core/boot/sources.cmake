# sources of core/boot
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BootState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bootstrap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreInputInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreUIInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameCoreInterface.cpp
)
