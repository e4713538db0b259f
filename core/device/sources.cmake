# sources of core/device
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AndroidDeviceSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppDelegateLoudspeaker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CultureInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeviceSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeviceSettingsManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeviceTypes.cpp
)
