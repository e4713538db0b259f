# sources of framework/tournaments (the remote settings bridge under bridge/ is built by a module
# that links the remote settings; see bridge/bridge.cmake)
list(APPEND RH_FRAMEWORK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RandomAINameLists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RandomAINameManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RankedPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RankingCell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RankingManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RankingWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TournamentCompetitorBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TournamentManagerBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TournamentTypes.cpp
)
