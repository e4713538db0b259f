# sources of platform/device
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdvertisingIdPlugin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AndroidBridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BridgeValue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CrashReporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesktopPlugins.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeviceLocale.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeviceLocationPlugin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EngineAnalytics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HapticFeedback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HostFacts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InstallAttributionSdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LifecycleBroadcaster.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainThreadCallbacks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Permissions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocialSdk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SystemInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SystemLanguage.cpp
)
