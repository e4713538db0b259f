add_executable(save_and_json ${CMAKE_CURRENT_LIST_DIR}/SaveAndJsonBench.cpp)
target_link_libraries(save_and_json PRIVATE rh_core benchmark::benchmark)
rh_warnings(save_and_json)
