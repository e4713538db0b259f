# sources of core/brenlo
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Brenlo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BrenloRewardAds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BrenloTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoroutineHelper.cpp
)
