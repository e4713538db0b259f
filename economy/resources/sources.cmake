# sources of economy/resources
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ResourcesManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourcesTypes.cpp
)
