list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AutoSaveManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BucketBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BucketGameplaySubmodule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectSaveDataInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveDataInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveDataManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveTypes.cpp)
