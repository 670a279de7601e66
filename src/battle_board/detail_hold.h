#pragma once

#include <utility>

#include "collection/detail/the_show_card_manager.h"

// The detail overlay as held open by one thing under the finger, which closes it only if it opened it.
class DetailHold {
public:
    static constexpr float kShade = 0.8f;

    // Gives the overlay, for the caller to fill.
    TheShowCardManager& Open() {
        is_open_ = true;
        return *TheShowCardManager::Instance;
    }

    // False when it was not open.
    bool Release() {
        if (!std::exchange(is_open_, false)) return false;
        CloseOverlay();
        return true;
    }

    // Whoever holds it.
    static void CloseOverlay() {
        if (TheShowCardManager::Instance) TheShowCardManager::Instance->OnCloseButtonPressed();
    }

private:
    bool is_open_ = false;
};
