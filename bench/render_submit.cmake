add_executable(render_submit ${CMAKE_CURRENT_LIST_DIR}/RenderSubmitBench.cpp)
target_link_libraries(render_submit PRIVATE rh_platform benchmark::benchmark)
rh_warnings(render_submit)
