#pragma once

// Lets scene files name the shell's components.
void RegisterShellComponents();
