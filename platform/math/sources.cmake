# sources of platform/math
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Vector2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Vector3.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Vector4.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Quaternion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Matrix4x4.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Color.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Color32.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorUtility.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Mathf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RandomSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Random.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnimationCurve.cpp
)
