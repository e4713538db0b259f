list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Base64.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Crypto.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Encryption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VendorID.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaitForThreadedTask.cpp)
