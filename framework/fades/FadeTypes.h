#pragma once

namespace BNGameplay {

// Registers the fade widget, the splash cover, the full-screen fade popup and the text writer.
// Idempotent.
void RegisterFadeTypes();

}  // namespace BNGameplay
