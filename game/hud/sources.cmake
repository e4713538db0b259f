# sources of game/hud
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CashUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CashUIPoolController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HudTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBarUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PublishButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponCooldownGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponCooldownWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UIFollowWorldSpaceObject.cpp
)
