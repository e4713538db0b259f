# sources of economy/prizebox
list(APPEND RH_ECONOMY_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PopUpPrizeBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrizeBoxCell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrizeBoxKeyCell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrizeBoxSounds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrizeBoxTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrizeManager.cpp
)
