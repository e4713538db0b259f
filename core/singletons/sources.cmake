# sources of core/singletons
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Accessor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseBehaviour.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FullTypeName.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GenericConfig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectShells.cpp
)
