#pragma once

#include "engine/prelude.h"

// Makes a waking component the one of its class in the battle scene. A second one stays, but is not the instance.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& claimant) {
    if (instance) {
        Log::Error("Repeat Manager");
        return false;
    }
    instance = claimant;
    return true;
}
