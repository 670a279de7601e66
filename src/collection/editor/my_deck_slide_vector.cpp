/*
 * Keeps the deck under edit in two forms: counts per card in userCollectionContent, and one row
 * per copy under Decks. Swipes and the buttons of the detail view both arrive as a Pick and end in
 * CardInDeck, CardOutDeck or TakeOut. A card put in is counted at once but gets its row when its
 * flight lands, so the counts may run ahead of the rows. After a change, ReDeckData reports the
 * rows and RefreshTiles updates the grid.
 */
#include "collection/editor/my_deck_slide_vector.h"

#include <ranges>

#include "collection/decks/deck_data_ctrl.h"
#include "collection/editor/deck_name.h"
#include "collection/editor/edit_card_piece.h"
#include "collection/editor/edit_deck.h"
#include "collection/lookups.h"
#include "shell/game.h"

using KythCore::UserCardContent;

namespace {

constexpr const char* kRowSpring = "ActionCardPieceLocalPosition";
constexpr const char* kTileSpring = "ActionCardLocalPosition";

// The flag tells a tile from a row and later chooses the flight. The place is copied, so a pick
// outlives the row it came from.
MyDeckSlideVector::Pick PickOf(const EditTheCard& tile) { return {tile.CardID(), true, tile.Owner().Position()}; }
MyDeckSlideVector::Pick PickOf(const EditCardPiece& row) { return {row.CardID, false, row.Owner().Position()}; }

}  // namespace

// ---- Start

void MyDeckSlideVector::initialize() {
    ScrollRect->Horizontal = false;
    nowUserDeck = OpenedDeck();
    EditDeckStatic::BeginWith(nowUserDeck);
    for (const std::string& card_id : CardIdsOf(nowUserDeck)) {
        // Skips unknown cards and copies beyond the limit. AddCard raises the count within the
        // loop: with a limit of 2, a third stored copy finds 2 and is left out.
        if (!CheckCardDeckMaxCount(card_id)) continue;
        AddCardPiece(card_id);
        AddCard(card_id);
    }
    ShowName();
    ShowHero(nowUserDeck.hero_id, *HeroImage, *HeroName);
    Arrangement();
    ReDeckData();

    // The heroes are chosen before the grid starts. An unknown hero leaves just the neutral cards.
    Grid().FilterHeros = {"Neutral"};
    if (const KythCore::Hero* hero = FindKnownHero(nowUserDeck.hero_id)) Grid().FilterHeros.push_back(hero->Hero_Type);
    IsFilterByButton(false);
    Grid().initialize();
}

void MyDeckSlideVector::ShowName() {
    DeckNameInput->SetText(nowUserDeck.deck_name.empty() ? UiText("Deck_UI_35") : nowUserDeck.deck_name);
    // Reads the field back, so the default title is stored too when the deck had no name.
    EditDeckStatic::SaveDeck().deck_name = DeckNameInput->GetText();
    ShowPencilAfter(*DeckTitle, *EditIcon);
}

// ---- Gestures

void MyDeckSlideVector::OnPointerDown(const PointerEvent& event) {
    // A spring still running would pull the part away from the finger.
    KillTweens(kRowSpring);
    KillTweens(kTileSpring);
    if (const Ref<Object> row = HitChildOf(event, Decks)) SelCardPiece = row->Get<EditCardPiece>();
    GridGestures::OnPointerDown(event);
}

void MyDeckSlideVector::onSlideVector(std::string_view direction) {
    // Any other direction locks the scrolling, so an upward or downward drag moves the card and
    // not the list.
    ScrollRect->Horizontal = direction == "left" || direction == "right";
}

void MyDeckSlideVector::onSlideDragY(float drag) {
    if (SelCardPiece) SetLocalY(SelCardPiece->Owner(), Nudge(drag));
    if (SelTheCard) SetLocalY(*SelTheCard->InCard, Nudge(drag));
}

void MyDeckSlideVector::onDataClick() {
    // Both selections are cleared before anything else, even if nothing is shown. A row wins over
    // a tile.
    const Ref<EditTheCard> tile = std::exchange(SelTheCard, nullptr);
    const Ref<EditCardPiece> row = std::exchange(SelCardPiece, nullptr);
    const Pick pick = row ? PickOf(*row) : tile ? PickOf(*tile) : Pick{};
    if (pick.CardId.empty()) return;
    EditDeckCtrl->ShowCardData(pick, CheckCardDeckMaxCount(pick.CardId), CheckCardinDeck(pick.CardId));
}

void MyDeckSlideVector::StopSlideDrag(slideVector direction, bool moved_vertically, bool moved_sideways) {
    if (const auto row = std::exchange(SelCardPiece, nullptr)) ReleaseRow(*row, direction, moved_vertically);
    if (const auto tile = std::exchange(SelTheCard, nullptr))
        ReleaseTile(*tile, direction, moved_vertically || moved_sideways);
}

void MyDeckSlideVector::ReleaseRow(EditCardPiece& row, slideVector direction, bool is_swipe) {
    // Returns at once, because TakeOut destroys the row and nothing may spring back afterwards.
    if (is_swipe && direction == slideVector::down) return TakeOut(row, PickOf(row));
    // Swiping a row up adds another copy of its card; the row itself stays and springs back.
    if (is_swipe && direction == slideVector::up) CardInDeck(PickOf(row));
    SpringBack(row.Owner(), kRowSpring);
}

void MyDeckSlideVector::ReleaseTile(EditTheCard& tile, slideVector direction, bool is_swipe) {
    SpringPageBack();
    if (is_swipe && direction == slideVector::up) CardInDeck(PickOf(tile));
    if (is_swipe && direction == slideVector::down) CardOutDeck(PickOf(tile));
    if (is_swipe) TurnPage(direction);
    // Unlike a row, the tile stays in the grid whatever the swipe did, so it returns to its place
    // in each case.
    SpringBack(tile.InCard, kTileSpring);
}

// Only y: the layout may move a row sideways meanwhile.
void MyDeckSlideVector::SpringBack(Ref<Object> part, std::string tween_id) {
    Animate([part] { return part->LocalPosition().y; }, [part](float y) { SetLocalY(*part, y); }, 0, kSpringSeconds,
            part)
        .SetEase(Ease::OutBack)
        .SetId(std::move(tween_id));
}

// ---- Changing the deck

void MyDeckSlideVector::CardInDeck(const Pick& pick) {
    const std::string& card_id = pick.CardId;
    // Ends without a message from here, unlike the limit below.
    if (!Grid().ChackCardNowCount(card_id, GetCardDeckCount(card_id))) return;
    if (!CheckCardDeckMaxCount(card_id)) return WarnOfLimit(card_id);

    // Counted before the flight, so that a quick second swipe sees this copy. With a limit of 2
    // and one copy in the deck, the second swipe is refused while the first card still flies.
    AddCard(card_id);
    // Runs after this call has returned, so it holds its own copy of the id. The row must exist
    // before it can be ordered and reported.
    const Action land = [this, card_id] {
        AddCardPiece(card_id);
        Arrangement();
        ReDeckData();
    };
    pick.isSelCard ? EditDeckCtrl->OutCardMoveIn(pick.Place, card_id, land)
                   : EditDeckCtrl->CardMoveIn(pick.Place, card_id, land);
    RefreshTiles();
}

void MyDeckSlideVector::CardOutDeck(const Pick& pick) {
    // Looks for a row, not a count: a copy still in flight has none yet, and taking it out gives
    // the warning.
    const Ref<EditCardPiece> row = SelInSiblingIndex(pick.CardId);
    row ? TakeOut(*row, pick) : EditDeckWarning->StartDeckWarning(UiText("Deck_UI_27"));
}

void MyDeckSlideVector::TakeOut(EditCardPiece& row, const Pick& pick) {
    // The row goes first; the flight needs nothing but the pick. Its end has no work left to do,
    // so no action is passed.
    RemoveCardPiece(row);
    pick.isSelCard ? EditDeckCtrl->OutCardMoveOut(pick.Place, pick.CardId, {})
                   : EditDeckCtrl->CardMoveOut(pick.Place, pick.CardId);
    ReDeckData();
    RefreshTiles();
}

// Goes over the grid's tiles and not just the changed card, since versions of a card share one
// limit and a change to one can fill or free the others.
void MyDeckSlideVector::RefreshTiles() {
    Grid().ReChackCardMaxCount();
    Grid().ReChackCardMinCount();
}

// ---- Counts

// The first entry among the versions of that card.
const UserCardContent* MyDeckSlideVector::GroupOf(const std::string& card_id) const {
    const KythCore::Card* card = FindKnownCard(card_id);
    return card ? KythCore::FindBy(userCollectionContent, &UserCardContent::DefaultId, card->DefaultId) : nullptr;
}

bool MyDeckSlideVector::CheckCardDeckMaxCount(const std::string& card_id) const {
    const UserCardContent* group = GroupOf(card_id);
    // With no version counted yet there is no limit to compare with, so being a known card is
    // enough.
    if (!group) return FindKnownCard(card_id) != nullptr;
    int copies = 0;
    for (const UserCardContent& entry : userCollectionContent) {
        // Versions add up: two copies of one and one of another make 3, which fills a limit of 3
        // for both.
        if (entry.DefaultId == group->DefaultId) copies += entry.CardCount;
    }
    return copies < group->CardDeckMaxCount;
}

void MyDeckSlideVector::WarnOfLimit(const std::string& card_id) {
    const UserCardContent* entry = KythCore::FindBy(userCollectionContent, &UserCardContent::CardId, card_id);
    // The refused version may have no entry of its own when other versions used up the limit;
    // theirs then supplies the numbers.
    if (!entry) entry = GroupOf(card_id);
    if (entry)
        EditDeckWarning->StartDeckWarning(Kyth::Format(UiText("Deck_UI_24"), entry->Rarity, entry->CardDeckMaxCount));
}

// Counts this exact version, unlike the limit, which takes the versions together.
int MyDeckSlideVector::GetCardDeckCount(const std::string& card_id) const {
    const UserCardContent* entry = KythCore::FindBy(userCollectionContent, &UserCardContent::CardId, card_id);
    return entry ? entry->CardCount : 0;
}

void MyDeckSlideVector::AddCard(const std::string& card_id) {
    if (UserCardContent* entry = KythCore::FindBy(userCollectionContent, &UserCardContent::CardId, card_id)) {
        ++entry->CardCount;
    } else {
        // The id must be a known one. Both callers make sure of it through CheckCardDeckMaxCount.
        const KythCore::CardCollection& cards = AppConfig().CardCollection;
        userCollectionContent.emplace_back(cards, card_id, 1, cards.At(card_id).Rarity);
    }
}

// An entry that falls to 0 stays in the list. It adds nothing to the sum, and AddCard counts it up
// again.
void MyDeckSlideVector::RemoveCard(const std::string& card_id) {
    if (UserCardContent* entry = KythCore::FindBy(userCollectionContent, &UserCardContent::CardId, card_id))
        --entry->CardCount;
}

// ---- Rows

std::vector<Ref<EditCardPiece>> MyDeckSlideVector::Rows() const { return Decks->GetAllInChildren<EditCardPiece>(); }

// Copies of a card are alike, so the first match will do. Null if no row shows this id.
Ref<EditCardPiece> MyDeckSlideVector::SelInSiblingIndex(const std::string& card_id) const {
    for (const Ref<EditCardPiece>& row : Rows()) {
        if (row->CardID == card_id) return row;
    }
    return nullptr;
}

void MyDeckSlideVector::AddCardPiece(const std::string& card_id) {
    const KythCore::Card& card = AppConfig().CardCollection.At(card_id);
    EditCardPiece& row = *Object::Copy(CardPiece, Decks)->Get<EditCardPiece>();
    row.CardID = card_id;
    // Without a picture of its own the row keeps the template's.
    if (const TexturePtr picture = Assets::PieceImage.Find(card.PSID)) row.SetPiecePic(picture);
    row.SetCardCost(card.Cost);
    row.SetATKNumber(card.Attack);
    row.SetHPNumber(card.Health);
    row.SetCardName(card.Name);
    row.SetIgnoreDistance(card.AttackType == KythCore::kRangedAttack);
    row.SetType(card.Type, card.DetailType);
}

void MyDeckSlideVector::RemoveCardPiece(EditCardPiece& row) {
    // Detached first, so that Rows no longer finds it when TakeOut reports the deck right after
    // this.
    row.Owner().SetParent(nullptr);
    RemoveCard(row.CardID);
    row.Owner().Destroy();
}

// The cards of the stored deck come first, grouped and in its order; the others stay as they were added.
void MyDeckSlideVector::Arrangement() {
    // Each match moves to the front, so the walk goes backwards: for a stored A, B the rows of B
    // move first, then those of A go before them, giving A, B and then the rest.
    for (const JsonCollection::MyDeckArrayClass& entry : nowUserDeck.deck_content | std::views::reverse) {
        for (const Ref<EditCardPiece>& row : Rows()) {
            if (row->CardID == entry.id) row->Owner().SetSiblingIndex(0);
        }
    }
}

void MyDeckSlideVector::ReDeckData() {
    std::vector<std::string> ids;
    // One id per row, so a card with two copies is listed twice. Copies in flight are missing
    // until they land and this runs again.
    for (const Ref<EditCardPiece>& row : Rows()) ids.push_back(row->CardID);
    DeckDataCtrl->ReDeckData(ids);
}
