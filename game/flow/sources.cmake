# sources of game/flow
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CurrentProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FlowTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelGuideTargets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelStageOverrider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeValues.cpp
)
# The module's type registration sits at the game's root, outside any folder; it is listed here.
list(APPEND RH_GAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../GameTypes.cpp)
