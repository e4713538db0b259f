# sources of platform/storage
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AtomicFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataPaths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileOps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerPrefs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferencesStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefsFileFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProtectedStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
)
