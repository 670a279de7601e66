#include "app/components.h"

#include "collection/components.h"
#include "shell/components.h"
#include "story/components.h"

void RegisterGameComponents() {
    RegisterShellComponents();

    RegisterCollectionComponents();

    RegisterStoryComponents();
}
