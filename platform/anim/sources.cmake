# sources of platform/anim
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnimatedProperty.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimJson.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimPose.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimationClip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimationClipReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Animator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimatorController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimatorControllerReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimatorLayerPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Animators.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimelinePlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VideoPlayer.cpp
)
