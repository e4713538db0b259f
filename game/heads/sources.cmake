# sources of game/heads
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CollectableSaveController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnemyCurrencyVisual.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnemyCurrencyVisualPoolController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeadsTypes.cpp
)
