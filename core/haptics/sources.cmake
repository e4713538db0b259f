# sources of core/haptics
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HapticType.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HapticsAndroid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HapticsManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HapticsTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TriggerHapticsAnimEvent.cpp
)
