list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Compression.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonSerializer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonValue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonWriter.cpp)
