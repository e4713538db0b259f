# sources of framework/flocking
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FlockAgent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlockLead.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlockingTypes.cpp
)
