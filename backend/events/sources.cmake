# sources of backend/events
list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdsServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExponentialRetry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRRequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameServerInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSettingsRequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSettingsServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HTTPRequester.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelRequest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PopupForceUpgrade.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RequestBuilding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerAnalytics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServerData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XPromoServer.cpp
)
