# sources of core/testharness
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BNUnitTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BNUnitTestNodeManager.cpp
)
