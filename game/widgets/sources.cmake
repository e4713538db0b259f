# sources of game/widgets
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CollisionHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FrameCounterWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InfinityControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineFollower.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplinePopulator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SwipeDetector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WidgetsTypes.cpp
)
