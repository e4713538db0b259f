rh_add_test(lifecycle_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/LifecycleTests.cpp ${CMAKE_CURRENT_LIST_DIR}/TransformTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoutineHostTests.cpp LIBS rh_platform)
