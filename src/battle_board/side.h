#pragma once

// The halves of the battle screen, whatever the seats are: the opponent is at the top, the local player at the bottom.
enum class Side { Top, Bottom };
