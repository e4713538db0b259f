#pragma once

// Registers every authored type of the game module (once per process).
void RegisterGameTypes();
