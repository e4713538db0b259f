# sources of backend/queue
list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Server.cpp
)
