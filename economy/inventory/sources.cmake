# sources of economy/inventory
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/InventoryItemData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ItemInventory.cpp
)
