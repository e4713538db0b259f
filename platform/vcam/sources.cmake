# sources of platform/vcam
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CameraBrain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CameraPose.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OffsetSpace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VcamTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VirtualCamera.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VirtualCameraRegistry.cpp
)
