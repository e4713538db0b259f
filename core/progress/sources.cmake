# sources of core/progress
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LevelProgressEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressManager.cpp
)
