#pragma once

// Registers the game's screens and hands the game's level-generated event to the splash cover.
// Idempotent.
void RegisterScreenTypes();
