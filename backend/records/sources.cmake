list(APPEND RH_BACKEND_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BackendRecordTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CrossPromotionRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GDPRConsentRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameRequests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InventoryRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Player.cpp)
