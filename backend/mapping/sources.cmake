list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RecordMapping.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerObjectBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerObjectDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerObjectFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerObjectMappings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueCasts.cpp)
