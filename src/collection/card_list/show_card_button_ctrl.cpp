/*
 * Keeps the copy count and rarity of the enlarged card and updates its badge, buttons and shading.
 * Composing adds one at once, while decomposing takes one away after its effect has played for a
 * while. Both go through ReCardData, which redraws the card's face through CardListCrtl and then
 * the badge.
 */
#include "collection/card_list/show_card_button_ctrl.h"

#include "collection/card_list/card_list.h"

namespace {

constexpr float kDecomposeSeconds = 0.5f;
constexpr std::string_view kOnlyShown = "目前暫時只顯示特效,之後要加入詢問是否要執行";

}  // namespace

void EditCardColor::SetCardAlpha(float brightness) {
    SetHalves("_AllBlack", brightness);
    FadeTexts(brightness);
}

void ShowCardButtonCtrl::initialize() {
    EditCardColor->initialize();
    Owner().SetActive(true);
    CloseCardButton();
}

void ShowCardButtonCtrl::Reset(bool shown) {
    decompose_timer_.Kill();
    for (const Ref<Object>& part : {CardNum, Button, More}) part->SetActive(shown);
}

void ShowCardButtonCtrl::SetCardNum(int count, int rarity) {
    count_ = count;
    rarity_ = rarity;
    CardNumText->SetText(CountBadge(count));
    Button->SetActive(true);
    More->SetActive(true);
    CardNum->SetActive(count > 0);
}

void ShowCardButtonCtrl::OnPointerDown(const PointerEvent& event) {
    if (event.Hit == More) ShowMore(true);
}

void ShowCardButtonCtrl::ShowMore(bool shown) {
    More->SetActive(!shown);
    // The badge comes back on release only if there are copies to count.
    CardNum->SetActive(!shown && count_ > 0);
    CardListCrtl->ShowCardMoreData(shown);
}

void ShowCardButtonCtrl::onCompositionClick() {
    Log::Info(kOnlyShown);
    Composition->Play();
    ReCardData(count_ + 1);
}

void ShowCardButtonCtrl::onDecompositionClick() {
    Log::Info(kOnlyShown);
    // A second click within the half second restarts the wait, so the two together take away one
    // copy.
    decompose_timer_.Kill();
    DeComposition->Play();
    // The count is read when the timer fires: at 2 copies, composing during the wait gives 3, and
    // the timer then brings it back to 2.
    decompose_timer_ = After(kDecomposeSeconds, [this] { ReCardData(count_ - 1); });
}

void ShowCardButtonCtrl::ReCardData(int count) {
    CardListCrtl->ReNowCardData(count);
    SetCardNum(count, rarity_);
}
