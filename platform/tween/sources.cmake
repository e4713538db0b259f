# sources of platform/tween
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CatmullRomPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Ease.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JumpTween.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathTween.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PunchTween.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Sequence.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SequenceState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tween.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweenManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweenState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Tweens.cpp
)
