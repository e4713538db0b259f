# sources of game/data
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConfigParams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameEnums.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameVocabularyTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopUpgradeData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombieCurrencyData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZombieData.cpp
)
