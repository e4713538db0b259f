# sources of settings/inert
list(APPEND RH_SETTINGS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ClearInterstitialPopUp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CrossPromotionComponents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InertPopups.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InertTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdkStarter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SmallAdWidgets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimerWidgets.cpp
)
