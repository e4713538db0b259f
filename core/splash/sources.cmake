# sources of core/splash
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BNLoadGameSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BNLoadManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BNLoadScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashScreenUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashSettingsHooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashTypes.cpp
)
