#pragma once
#include "platform/engine/Behaviour.h"

// Marks the advert icon of an offer; it has no behaviour of its own.
class AndroidAdIcon : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<AndroidAdIcon>& t);
};
