rh_add_test(scene_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/SceneTests.cpp ${CMAKE_CURRENT_LIST_DIR}/AssetTests.cpp ${CMAKE_CURRENT_LIST_DIR}/RecordSerializerTests.cpp LIBS rh_platform)
