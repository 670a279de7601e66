/*
 * Declares the one call that registers the battle board's component types.
 */
#pragma once

void RegisterBattleBoardComponents();
