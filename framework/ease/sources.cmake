# sources of framework/ease
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BNEase.cpp
)
