# sources of game/sampling
list(APPEND RH_GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UniformPoissonDiskSampler.cpp
)
