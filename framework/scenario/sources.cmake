# sources of framework/scenario
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ScenarioTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneRoot.cpp
)
