# sources of framework/widgets
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DragControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OffsetControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PointerControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TouchArea.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VirtualJoystick.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WidgetTypes.cpp
)
