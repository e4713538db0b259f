# sources of core/uianimator
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UIAnimState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UIAnimator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UIAnimatorTypes.cpp
)
