/*
 * Declares the one call that registers the visual effect components.
 */
#pragma once

void RegisterVisualEffectComponents();
