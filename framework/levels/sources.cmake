# sources of framework/levels
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LevelDataLocal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelOrderManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelOrderType.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoopedLevelIndex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MultiSceneListData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneReference.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SimpleSceneListData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StageDifficultyData.cpp
)
# The module's type registration sits at the framework's root, outside any folder; it is listed here.
list(APPEND RH_FRAMEWORK_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../FrameworkTypes.cpp)
