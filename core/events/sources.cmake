# sources of core/events
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BNLoadEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameCoreEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UIEvents.cpp
)
