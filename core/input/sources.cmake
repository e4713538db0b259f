# sources of core/input
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BNInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BNInputController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreInputTypes.cpp
)
