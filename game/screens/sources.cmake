# sources of game/screens
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GameScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameScreenManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlainScreens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartScreen.cpp
)
