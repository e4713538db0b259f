add_executable(crowd_frame ${CMAKE_CURRENT_LIST_DIR}/CrowdFrameBench.cpp)
target_link_libraries(crowd_frame PRIVATE rh_game benchmark::benchmark)
rh_warnings(crowd_frame)
