#pragma once
#include <memory>

#include "game/hud/CashUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The flying coin icons: a growable pool of `m_amount` copies of the icon template, made when the
// controller wakes, written into the game manager's slot.
class CashUIPoolController : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CashUIPoolController>& t);

    // An idle icon (a new one when all are flying) that knows its pool; none without a pool.
    CashUI* Get();

protected:
    void Awake() override;

private:
    engine::Ref<CashUI> m_template;
    int m_amount = 10;
    std::shared_ptr<CashUIPool> m_pool;
};
