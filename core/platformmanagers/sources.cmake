# sources of core/platformmanagers
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BNIDFAManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalPushNotification.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MixingAnimator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NativeReviewRequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlatformManagersTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SmallComponents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TouchCounterRecorder.cpp
)
