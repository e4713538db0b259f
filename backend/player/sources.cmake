# sources of backend/player
list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BackendBoot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackendHooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayersRequest.cpp
)
