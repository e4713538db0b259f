# sources of backend/config
list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BackendTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerAddress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerAddressesData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerConfig.cpp
)
