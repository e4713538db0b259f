# sources of economy/format
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NumberFormat.cpp
)
