# sources of platform/spline
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BezierKnot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MeshCollider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineAnimate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineContainer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineDirection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineMesh.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineTypes.cpp
)
