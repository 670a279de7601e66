/*
 * Filters the player's cards, cuts the result into pages and shows one page at a time on a fixed
 * set of tiles. ReCards rebuilds the filtered list and goes back to the first page. A page turn
 * runs in two halves: OutPage slides and fades the old page away, and when that ends ShowPage
 * refills the tiles and slides them in. One flag locks turning for the whole of it. The gesture
 * part at the end moves the same tiles' parent while the player drags, and calls the same page
 * turns.
 */
#include "collection/grid/get_all_cards_ctrl.h"

#include <unordered_map>

#include "collection/menu_screen.h"
#include "shell/game.h"

namespace {

constexpr float kPadAspect = 0.66f;
constexpr float kPadWidth = 580;
constexpr float kPadMargins = 200, kPhoneMargins = 160;
constexpr float kLeastWidth = 416;
constexpr int kTileWidth = 130;
constexpr int kHighestCost = 9;
constexpr float kSlideDistance = 100;
constexpr float kSlideSeconds = 0.3f * SpeedManager::CardEditSceneSpeed;
constexpr float kDisabledAlpha = 0.25f;

template <class T>
bool Passes(const std::vector<T>& filter, const T& value) {
    return filter.empty() || std::ranges::find(filter, value) != filter.end();
}

void SetUsable(Button& button, bool usable) {
    button.Interactable = usable;
    for (const Ref<Image>& image : button.Owner().GetAllInChildren<Image>())
        image->Tint.a = usable ? 1 : kDisabledAlpha;
}

}  // namespace

void GetAllCardsCtrl::initialize() {
    FilterWarning->SetActive(false);
    LayOut();
    // LayOut has made its copies by now, so the template is no longer needed.
    TheCard->SetParent(nullptr);
    TheCard->Destroy();
    StartCards();
}

void GetAllCardsCtrl::LayOut() {
    const float margins = ThisRectTransform->Size().x > kPadWidth ? kPadMargins : kPhoneMargins;
    ThisRectTransform->SetSizeDelta({-margins, ThisRectTransform->SizeDelta().y});
    // Read again, because the new size delta has changed the width.
    const float width = ThisRectTransform->Size().x;
    Log::Info("{}", width);

    const int count = Engine::Screen::Aspect() > kPadAspect ? PadLayoutOfNum : PhoneLayoutOfNum;
    const int columns = count / VLayoutOfNum;
    // Spreads the width that the columns leave free over the gaps between them. With 6 tiles in 2
    // rows at a width of 416, 3 columns take 390 and the other 26 make two gaps of 13. A single
    // column has no gap, and the lower bound of 1 keeps it from dividing by zero.
    const float gap = (std::max(width, kLeastWidth) - kTileWidth * count / VLayoutOfNum) / std::max(columns - 1, 1);
    ThisGridLayoutGroup->Columns = columns;
    ThisGridLayoutGroup->SetSpacing({gap, ThisGridLayoutGroup->Spacing().y});
    for (int i = 0; i < count; ++i) tiles_.push_back(Object::Copy(TheCard, InCards)->Get<EditTheCard>());
}

void GetAllCardsCtrl::StartCards() {
    FilterZeroCount = true;
    userAllCard = AppConfig().ServerGetAllCard.get_card;
    ReCards();
}

// Entries are taken in their given order, so the pages keep the order of the collection. An id
// that the card table lacks is logged and left out.
std::vector<GetAllCardsCtrl::Entry> GetAllCardsCtrl::onFilterCards(const std::vector<Entry>& entries) const {
    std::unordered_map<std::string_view, const KythCore::Card*> table;
    // The keys are views of the ids in the card list, so that list must not change while the table
    // is in use.
    for (const KythCore::Card& card : AppConfig().CardCollection.CardList) table.emplace(card.Id, &card);

    std::vector<Entry> passed;
    for (const Entry& entry : entries) {
        const auto found = table.find(entry.c_cid);
        if (found == table.end()) {
            Log::Error("no card \"{}\"", entry.c_cid);
            continue;
        }
        const KythCore::Card& card = *found->second;
        // A cost of 12 is compared as 9, so it passes a filter on 9.
        if ((!FilterZeroCount || entry.count > 0) && Passes(FilterHeros, card.Heros) &&
            Passes(FilterCost, std::min(card.Cost, kHighestCost)) && Passes(FilterRarity, card.Rarity) &&
            Passes(FilterRace, card.Race)) {
            passed.push_back(entry);
        }
    }
    return passed;
}

int GetAllCardsCtrl::PageCount() const {
    // Rounds up: 13 cards on 6 tiles give (13 + 5) / 6 = 3 pages.
    return tiles_.empty() ? 0 : static_cast<int>((filtered_.size() + tiles_.size() - 1) / tiles_.size());
}

std::span<const GetAllCardsCtrl::Entry> GetAllCardsCtrl::Page(int index) const {
    // The index must be below PageCount, since subspan needs a start within the list. With 13
    // cards on 6 tiles, index 2 starts at 12 and holds one card.
    const auto rest = std::span(filtered_).subspan(index * tiles_.size());
    return rest.first(std::min(rest.size(), tiles_.size()));
}

void GetAllCardsCtrl::ReCards() {
    page_ = 0;
    filtered_ = onFilterCards(userAllCard.user_all_card);
    Log::Info("{} of {} cards on {} pages", filtered_.size(), userAllCard.user_all_card.size(), PageCount());
    // With no cards there is no page to slide in, so only the buttons and the page text are
    // brought up to date.
    filtered_.empty() ? ButtonAct() : ShowPage(kSlideDistance);
    ReShow();
}

void GetAllCardsCtrl::ReShow() {
    FilterWarning->SetActive(filtered_.empty());
    InCards->SetActive(!filtered_.empty());
}

void GetAllCardsCtrl::ShowPage(float start_x) {
    // Stays locked until the slide in has ended, so that a second turn cannot start a rival slide.
    may_turn_ = false;
    if (page_ < PageCount()) {
        const std::span<const Entry> entries = Page(page_);
        for (std::size_t i = 0; i < tiles_.size(); ++i) {
            EditTheCard& tile = *tiles_[i];
            tile.Owner().SetActive(i < entries.size());
            if (i >= entries.size()) continue;
            // Set-up applies the colour and hides the new mark, so the colour is given before it
            // and the mark after it. The fade also comes after, as it needs the texts that set-up
            // collects.
            tile.HideColor = CardHideColor;
            tile.initialize(entries[i].c_cid, entries[i].count);
            tile.AlphaIn();
            tile.SetCardNew(entries[i].is_new == 1);
        }
    } else {
        Log::Info("超過總頁數");
    }
    // Set-up has hidden the limit mark and put the full count on the badge, so both hooks run
    // again for the new cards.
    ReChackCardMaxCount();
    ReChackCardMinCount();
    SetLocalX(*InCards, start_x);
    SlideTo(0).OnComplete([this] { may_turn_ = true; });
    ButtonAct();
}

void GetAllCardsCtrl::NextPage() { TurnPage(1); }
void GetAllCardsCtrl::prevPage() { TurnPage(-1); }

void GetAllCardsCtrl::TurnPage(int step) {
    if (!may_turn_ || page_ + step < 0 || page_ + step >= PageCount()) return;
    page_ += step;
    // The old page leaves on one side and the new one enters from the other: a step of 1 slides
    // out to -100, and ShowPage then starts at 100.
    OutPage(-step * kSlideDistance);
}

void GetAllCardsCtrl::OutPage(float end_x) {
    may_turn_ = false;
    SetLocalX(Owner(), 0);
    SlideTo(end_x).OnComplete([this, end_x] { ShowPage(-end_x); });
    for (const Ref<EditTheCard>& tile : tiles_) tile->AlphaOut();
}

Tween GetAllCardsCtrl::SlideTo(float x) {
    return MoveLocalTo(InCards, {x, InCards->LocalPosition().y, 0}, kSlideSeconds);
}

void GetAllCardsCtrl::ButtonAct() {
    const int pages = PageCount();
    SetUsable(*PrevBtn, page_ > 0);
    SetUsable(*NextBtn, page_ < pages - 1);
    NowPageText->SetText(fmt::format("{} / {}", pages == 0 ? 0 : page_ + 1, pages));
}

void GetAllCardsCtrl::ReChackCardMaxCount() {
    for (const Ref<EditTheCard>& tile : tiles_) {
        // A tile that has not been set up yet has no card id, and is passed over.
        if (!tile->CardID().empty()) CheckCardDeck(*tile, tile->CardID());
    }
}

void GetAllCardsCtrl::ReChackCardMinCount() {
    for (const Ref<EditTheCard>& tile : tiles_) {
        if (!tile->CardID().empty()) MyDeckGetCardDeckCount(*tile);
    }
}

bool GetAllCardsCtrl::ChackCardNowCount(const std::string& card_id, int deck_count) {
    // Looks in the server's answer and not in the filtered list, so a card that the filter hides
    // is still found. With 2 owned, a deck count of 1 passes and 2 warns; a card that is not owned
    // gets a text of its own.
    const Entry* owned = AppConfig().ServerGetAllCard.get_card.GetCard(card_id);
    if (owned) Log::Info("DeckCount={}/MaxCount={}", deck_count, owned->count);
    if (owned && deck_count < owned->count) return true;
    SetDeckWarning(UiText(owned ? "Deck_UI_28" : "Deck_NotOwned"));
    return false;
}

void GridGestures::IsFilterByButton(bool is_filtered) {
    // The bool serves as an index: entry 0 or 1 colours the marks, entry 2 or 3 the ground.
    FilterText->Tint = FilterIcon->Tint = FilterLine->Tint = FilterColor[is_filtered];
    FilterBG->Tint = FilterColor[2 + is_filtered];
}

void GridGestures::OnPointerDown(const PointerEvent& event) {
    if (const Ref<Object> tile = HitChildOf(event, Grid().InCards)) SelTheCard = tile->Get<EditTheCard>();
}

void GridGestures::onSlideDragX(float drag) {
    // The drag is positive leftwards, so the minus makes the page follow the pointer.
    if (SelTheCard) SetLocalX(*Grid().InCards, -Nudge(drag));
}

void GridGestures::SpringPageBack() {
    const Ref<Object> page = Grid().InCards;
    if (page->LocalPosition().x == 0) return;
    // Ends a spring that is still under way, so that two tweens do not pull at the page.
    KillTweens("AllCardsLocalPosition");
    MoveLocalTo(page, {0, page->LocalPosition().y, 0}, kSpringSeconds)
        .SetEase(Ease::OutBack)
        .SetId("AllCardsLocalPosition");
}

void GridGestures::TurnPage(slideVector direction) {
    if (direction == slideVector::left) Grid().NextPage();
    if (direction == slideVector::right) Grid().prevPage();
}
