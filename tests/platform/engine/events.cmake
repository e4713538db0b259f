rh_add_test(event_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/EventTests.cpp LIBS rh_platform)
