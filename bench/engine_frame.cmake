add_executable(engine_frame ${CMAKE_CURRENT_LIST_DIR}/EngineFrameBench.cpp)
target_link_libraries(engine_frame PRIVATE rh_platform benchmark::benchmark)
rh_warnings(engine_frame)
