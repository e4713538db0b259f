list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CacheEnvelope.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CacheSearchCriteria.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CacheVersions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GzipBytes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerCacheBody.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerCacheFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerCacheOwner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerCacheVersion.cpp)
