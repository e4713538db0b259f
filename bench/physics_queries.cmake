add_executable(physics_queries ${CMAKE_CURRENT_LIST_DIR}/PhysicsQueriesBench.cpp)
target_link_libraries(physics_queries PRIVATE rh_platform benchmark::benchmark)
rh_warnings(physics_queries)
