# sources of backend/requests
list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AuthDetails.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AuthPayload.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreServerTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Request.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RequestData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SecretStorage.cpp
)
