add_executable(backend_codec ${CMAKE_CURRENT_LIST_DIR}/BackendCodecBench.cpp)
target_link_libraries(backend_codec PRIVATE rh_backend nlohmann_json::nlohmann_json benchmark::benchmark)
rh_warnings(backend_codec)
