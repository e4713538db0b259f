# sources of framework/statemachine
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StateMachine.cpp
)
