# sources of core/webresources
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WebImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WebImageLoader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WebResourcesManager.cpp
)
