add_executable(stage_transition ${CMAKE_CURRENT_LIST_DIR}/StageTransitionBench.cpp)
target_link_libraries(stage_transition PRIVATE rh_game benchmark::benchmark)
# The shipped stages are measured; RH_ASSETS overrides the folder at run time.
target_compile_definitions(stage_transition PRIVATE RH_BENCH_ASSETS="${CMAKE_SOURCE_DIR}/assets")
rh_warnings(stage_transition)
