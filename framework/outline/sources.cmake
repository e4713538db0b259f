# sources of framework/outline
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MeshOutline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OutlineTypes.cpp
)
