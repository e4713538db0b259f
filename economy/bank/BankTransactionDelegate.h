#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Event.h"

// A change of one bank balance: the new balance, the currency ("" for the default currency) and the
// amount reported for the change (signed for additions and overrides, the positive cost for a
// purchase).
using BankTransactionEvent = engine::Event<int64_t, const std::string&, int64_t>;
using BankTransactionDelegate = BankTransactionEvent::Handler;
