/*
 * Declares the one call that registers the battle client's component types.
 */
#pragma once

void RegisterBattleClientComponents();
