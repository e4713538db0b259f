# sources of game/cameras
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CameraManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CameraTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FaceCamera.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameCamera.cpp
)
