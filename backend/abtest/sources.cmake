# sources of backend/abtest
list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ClientABTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClientABTestSystem.cpp
)
