# sources of framework/cameras
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CameraAutoFit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CameraUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CamerasTypes.cpp
)
