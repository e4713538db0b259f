# sources of core/ui
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BrenloCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreUITypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IPopupAnalytics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingSpinnerWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PauseTimeScale.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PopUpBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PopUpForceConnection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PopUpInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenManager.cpp
)
