/*
 * Looks up the shader property's identifier once, when the service is constructed.
 */
#include "game/zombies/ZombieSharedState.h"

#include "platform/render/Shader.h"

ZombieSharedState::ZombieSharedState(engine::World&)
    : m_masterScaleId(engine::Shader::PropertyToID("MasterScale")) {}
