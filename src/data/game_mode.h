#pragma once

// Who runs a match: the battle server inside the game (story), or a remote one.
enum class GameMode { JourneyMode = 0, Arena = 1 };
