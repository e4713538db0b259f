# sources of economy/experience
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExpData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Experience.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExperienceManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExperienceTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExperienceWidget.cpp
)
