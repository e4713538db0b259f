#pragma once
#include <iosfwd>

#include "platform/host/CommandLine.h"

// Runs the game with parsed options; returns the process exit status.
int RunGame(const engine::LaunchOptions& options, std::ostream& err);
