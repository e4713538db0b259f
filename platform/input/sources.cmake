# sources of platform/input
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Screen.cpp
)
