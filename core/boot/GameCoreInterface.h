#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"

namespace BNCore {

// The project's hook for the load manager: the loading-screen template (may be empty).
class GameCoreInterface : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<GameCoreInterface>& t);

    engine::GameObject* GetLoadingScreenPrefab() const { return m_loadingScreenPrefab.Get(); }

protected:
    engine::Ref<engine::GameObject> m_loadingScreenPrefab;
};

}  // namespace BNCore
