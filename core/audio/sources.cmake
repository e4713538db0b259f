# sources of core/audio
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioAutoButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioChannel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioClipReference.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioSoundList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreAudioTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayOneShotAudio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectAudioInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToggleEvents.cpp
)
