# sources of backend/response
list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ResponseObjectHandler.cpp
)
