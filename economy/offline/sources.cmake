# sources of economy/offline
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AndroidAdIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InGameRVOfferedAnalyticsButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfflineEarningsManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfflineEarningsPopUp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfflineEarningsStamp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfflineTypes.cpp
)
