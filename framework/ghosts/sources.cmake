# sources of framework/ghosts
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GhostData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GhostManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GhostPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GhostTypes.cpp
)
