#pragma once
#include "platform/engine/Error.h"

namespace BNGameplay {

// An operation a source declares but cannot answer (local scene lists hold no backend level records).
class NotImplementedError : public engine::Error {
public:
    using engine::Error::Error;
};

}  // namespace BNGameplay
