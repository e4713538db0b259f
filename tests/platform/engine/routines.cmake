rh_add_test(routine_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/RoutineTests.cpp LIBS rh_platform)
