# sources of economy/progressrewards
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PopUpProgressReward.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressRewardAnalytics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressRewardItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressRewardItemAudio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressRewardManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressRewardSettingsAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressRewardsTypes.cpp
)
