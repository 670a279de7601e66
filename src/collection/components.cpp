#include "collection/components.h"

#include "collection/detail/description.h"
#include "collection/detail/keyword_rows.h"
#include "collection/detail/reward_card.h"
#include "collection/detail/show_card_control.h"
#include "collection/detail/the_show_card_manager.h"
#include "engine/scene/register_components.h"

using Engine::RegisterComponents;

void RegisterCollectionComponents() {
    RegisterComponents<Description, ExtraEffectTextCtrl, ExtraEffectTextMonitor, KeywordIconCtrl, KeywordIconMonitor,
                       KeywordTextCtrl, KeywordTextMonitor, RewardCard>();
    RegisterComponents<ClientCore::CardDefaultInfo, ShowCardControl, ShowCardExplanation3Control, ShowSearchCtrl,
                       ShowSkillBoxCtrl, TheShowCardManager, TheShowCardTextControl>();
}
