# sources of framework/scorewidgets
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ScoreManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScoreWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScoreWidgetTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimerWidget.cpp
)
