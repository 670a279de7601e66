#include "app/components.h"

#include "collection/components.h"
#include "online/components.h"
#include "shell/components.h"
#include "story/components.h"
#include "visual_effects/components.h"

void RegisterGameComponents() {
    RegisterShellComponents();

    RegisterOnlineComponents();

    RegisterCollectionComponents();

    RegisterStoryComponents();

    RegisterVisualEffectComponents();
}
