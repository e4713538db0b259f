# sources of platform/net
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CurlTransfer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HttpHeaders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Reachability.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptedTransport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UrlEscape.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UrlScheme.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WebRequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WebRequests.cpp
)
