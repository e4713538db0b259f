# sources of framework/fades
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FadeTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FadeWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FakeSplashScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PopUpFullScreenFade.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashCoverHook.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextWriter.cpp
)
