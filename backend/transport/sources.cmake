# sources of backend/transport
list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HeaderMap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HttpRequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HttpResponse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResponseAsyncHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResponseCallbackDispatcher.cpp
)
