#pragma once

#include "app/game.h"
#include "core/command_line.h"

// The options that `kyth` and `kyth-drive` share.
void AddGameOptions(CLI::App& app, GameOptions& options);
