# sources of framework/splines
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BezierMath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DirectionVector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LineFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Pattern.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PatternDrawer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PatternMovement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineDrawer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplinePlacer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineTypes.cpp
)
