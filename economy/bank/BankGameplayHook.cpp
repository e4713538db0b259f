#include "economy/bank/BankGameplayHook.h"

#include <atomic>

namespace {
// Process-wide rather than per world: it names a static hub member, which every world shares.
std::atomic<engine::Event<>*> s_gameStarted{nullptr};
}  // namespace

void BankGameplayHook::SetGameStartedEvent(engine::Event<>* gameStarted) {
    s_gameStarted.store(gameStarted);
}

engine::Event<>* BankGameplayHook::GetGameStartedEvent() {
    return s_gameStarted.load();
}
