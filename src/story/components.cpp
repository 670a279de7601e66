#include "story/components.h"

#include "engine/scene/register_components.h"
#include "story/conversation/conversation_ctrl.h"
#include "story/hints/area_description_ctrl.h"
#include "story/hints/area_description_test.h"
#include "story/home/index_scene.h"
#include "story/home/main_menu.h"

using Engine::RegisterComponents;

void RegisterStoryComponents() {
    RegisterComponents<CharacterCtrl, CharacterFloat>();

    RegisterComponents<BackgroundEffectCtrl, ChapterConversationBtn, ChapterConversationSceneControl, ConCharactersCtrl,
                       ConStoryInCtrl, ConversationCtrl, ConversationInCtrl>();

    RegisterComponents<AreaDescriptionAllObj, AreaDescriptionCtrl, AreaDescriptionManager, AreaDescriptionTest,
                       VisibleArea, VisibleAreaUI>();

    RegisterComponents<IndexSceneControl, indexButton, indexCtrl, MainmenuControl, MainmenuUI, ModeSelectControl,
                       SinglePlayerCtrl>();
}
