# sources of platform/audio
list(APPEND RH_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioClip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioMixer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioMixerGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioMixerSnapshot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OggInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PcmResample.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlAudioBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SilentAudioBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WavHeader.cpp
)
