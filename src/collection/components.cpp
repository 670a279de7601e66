/*
 * Registers the component types of the collection, deck and store screens with the engine, in one
 * call for each group. The types are passed as template arguments, which is why the headers of all
 * these areas are included here. A new component for these screens needs its header above and its
 * name in the fitting group.
 */
#include "collection/components.h"

#include "collection/card_list/card_list.h"
#include "collection/card_list/show_card_button_ctrl.h"
#include "collection/decks/deck_btns.h"
#include "collection/decks/deck_data_ctrl.h"
#include "collection/decks/list_deck.h"
#include "collection/decks/select_deck.h"
#include "collection/decks/view_deck.h"
#include "collection/detail/description.h"
#include "collection/detail/keyword_rows.h"
#include "collection/detail/reward_card.h"
#include "collection/detail/show_card_control.h"
#include "collection/detail/the_show_card_manager.h"
#include "collection/editor/card_show_move_ctrl.h"
#include "collection/editor/deck_name.h"
#include "collection/editor/edit_card_piece.h"
#include "collection/editor/edit_deck.h"
#include "collection/grid/edit_the_card.h"
#include "collection/grid/filter_ctrl.h"
#include "collection/store/buy_coin_control.h"
#include "collection/store/card_package.h"
#include "collection/store/open_all_card_ctrl.h"
#include "collection/store/package_contents.h"
#include "collection/store/store_scene.h"
#include "engine/scene/register_components.h"
#include "visual_effects/numbers/number_act.h"

using Engine::RegisterComponents;

void RegisterCollectionComponents() {
    // The enlarged card and its explanations: keywords, extra effects, skill box and reward card.
    RegisterComponents<ClientCore::CardDefaultInfo, Description, ExtraEffectTextCtrl, ExtraEffectTextMonitor,
                       KeywordIconCtrl, KeywordIconMonitor, KeywordTextCtrl, KeywordTextMonitor, RewardCard,
                       ShowCardControl, ShowCardExplanation3Control, ShowSearchCtrl, ShowSkillBoxCtrl,
                       TheShowCardManager, TheShowCardTextControl>();
    // Parts of the card grid and its filters. FilterIconArray is listed in its own right as well
    // as through FilterHerosArray, which derives from it, in the next group.
    RegisterComponents<EditTheCard, FilterIconArray, FilterIconClick, FilterRaceArray, FilterUI>();
    // The collection screen. ListFilterCtrl and ListAllCardsCtrl are named here as the concrete
    // types, while their bases FilterCtrl and GetAllCardsCtrl are not in these lists.
    RegisterComponents<CardListControl, CardListCrtl, CardListUI, EditCardColor, FilterHerosArray, InCardListCtrl,
                       ListAllCardsCtrl, ListFilterCtrl, ShowCardButtonCtrl>();
    // The deck editor, with its own counterparts to the collection's grid and filter:
    // EditAllCardsCtrl and EditFilterCtrl.
    RegisterComponents<CardShowMoveCtrl, EditAllCardsCtrl, EditCardPiece, EditDeckControl, EditDeckCtrl,
                       EditDeckNameControl, EditDeckNameInputControl, EditDeckUI, EditDeckWarning, EditFilterCtrl,
                       EnterDeckBtn, EnterDeckCtrl, MyDeckSlideVector>();
    // The deck screens: the hub, the deck and hero lists, deck selection and the deck view.
    // DeckDataCtrl, which works out the deck figures, belongs here too.
    RegisterComponents<ChooseHeroUI, DeckBrnAni, DeckBtnsControl, DeckBtnsCtrl, DeckBtnsUI, DeckDataCtrl,
                       DeckDisplayCtrl, DeckEnter, DeckListControl, HeroListControl, HeroListUI, ListDeckControl,
                       ListDeckCtrl, ListDeckUI, SelectDeckControl, SelectDeckCtrl, SelectDeckMonitor,
                       SelectDeckSceneControl, SelectDeckSceneUI, ViewDeckControl, ViewDeckCtrl, ViewDeckUI>();
    // The store and the opening of card packages. SelectDeckModel is registered with this group,
    // not with the deck selection above.
    RegisterComponents<BuyCoinControl, CardPackageCtrl, CardPackageSelectCtrl, FreeConinConutDown, OpenAllCardCtrl,
                       OpenCardPackageControl, OpenCardPackageUI, ProbabilityCard, SelectDeckModel, ShowCardInPackage,
                       ShowSimplifyInPackage, SimplifyCard, StoreCardModel, StoreCtrl, StoreDeckListCtrl,
                       StoreSceneControl, StoreSceneUI, ViewSimplifyControl, ViewSimplifyUI>();
}
