# sources of framework/routines
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CoroutineUtilsTargets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoroutineUtilsTransforms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoroutineUtilsValues.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoroutineUtilsWaits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweenSteps.cpp
)
