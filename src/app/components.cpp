/*
 * Gathers the component registrations of the client's parts into one call. A part with components
 * of its own needs its function called here too.
 */
#include "app/components.h"

#include "battle_board/components.h"
#include "battle_client/components.h"
#include "collection/components.h"
#include "online/components.h"
#include "shell/components.h"
#include "story/components.h"
#include "visual_effects/components.h"

void RegisterGameComponents() {
    RegisterShellComponents();

    RegisterOnlineComponents();

    RegisterBattleClientComponents();
    RegisterBattleBoardComponents();

    RegisterCollectionComponents();

    RegisterStoryComponents();

    RegisterVisualEffectComponents();
}
