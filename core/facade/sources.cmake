# sources of core/facade
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdsAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnalyticsAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AttributionAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoreAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CrossPromotionAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameCoreAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSettingsAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HapticsAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressManagerAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RatingAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Umbrella.cpp
)
