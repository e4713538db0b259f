# sources of economy/upgrades
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SaturatingCast.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeCurves.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VisualUpgradeData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VisualUpgradeMesh.cpp
)
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeButtonGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeButtonTypes.cpp
)
