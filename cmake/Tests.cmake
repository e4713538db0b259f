include(GoogleTest)
# rh_add_test(name SOURCES ... LIBS ...): one gtest executable, its cases discovered by CTest.
function(rh_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    # rh_test_main sets the environment (headless SDL, the assets folder, leak suppressions).
    target_link_libraries(${name} PRIVATE ${T_LIBS} rh_test_support rh_test_main GTest::gmock)
    rh_warnings(${name})
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
