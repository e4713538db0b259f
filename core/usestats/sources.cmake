# sources of core/usestats
list(APPEND RH_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UseStatsManager.cpp
)
