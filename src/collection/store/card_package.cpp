/*
 * Raises the chosen package into view, offers it for sale and, once it is bought, plays its
 * opening and passes the cards to the reveal. Tween completions chain the stages: the price panel
 * appears when the rise ends, and PackagEnd runs when the wrapper has dissolved. The package on
 * display is written to StoreDeckStatic, which is where the purchase reads it.
 */
#include "collection/store/card_package.h"

#include "collection/store/open_all_card_ctrl.h"
#include "shell/game.h"

namespace {

constexpr float kPackageZ = -600;
constexpr Vec2 kRestOnScreen{0.5f, 0.56f};
constexpr Vec3 kBelowScreen{0, -600, 0};
constexpr Vec3 kBeforeTheEyes{0, 0, -400};
constexpr float kGlowDelay = 0.6f, kGlowFadeSeconds = 0.4f;

std::string CurrencyWord(int package_type) {
    // A type that is neither of the two gets an empty word, so its price is just the number and a
    // space.
    if (package_type == kPaidInDiamonds) return UiText("Store_Button_05");
    return package_type == kPaidInGold ? UiText("Store_Button_06") : "";
}

}  // namespace

void OpenCardPackageControl::OnBuyCoinPressed() { WindowUtils::OpenBuyCoin(); }
void OpenCardPackageControl::OnViewPressed() { WindowUtils::ChangeScreen("ViewSimplify"); }
void OpenCardPackageControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("StoreScene"); }

void CardPackageSelectCtrl::StartCardPackageSelect(const JsonCollection::StorePackage& package) {
    DeckName->SetText(package.package_name);
    BuyIcon->Picture = package.package_type == kPaidInDiamonds ? MoorCoinIcon : CoinIcon;
    const std::string price = fmt::format("{} {}", package.package_coin_num, CurrencyWord(package.package_type));
    BuyText->SetText(price + UiText("Store_Button_04"));
    ReBuyText->SetText(fmt::format("{}\n<size=18>({})</size>", Kyth::Format(UiText("Store_Button_01"), ""), price));

    // The panel has just been activated, so it is made transparent now rather than left at its old
    // alpha until the tween's first step.
    UpdateBtnColor(0);
    TweenValue(0.0f, 1, 1, [this](float alpha) { UpdateBtnColor(alpha); }).SetEase(Ease::InQuad);
}

void CardPackageSelectCtrl::UpdateBtnColor(float alpha) {
    DeckName->Tint.a = Line->Tint.a = alpha;
    for (const Ref<Object>& group : {BuyBtnTrans, SearchBtnTrans}) {
        for (const Ref<Graphic>& graphic : group->GetAllInChildren<Graphic>()) graphic->Tint.a = alpha;
    }
}

void CardPackageCtrl::OnStart() {
    // The package's plane follows the camera back on a tall screen: with 50 extra, z is -650.
    const float z = kPackageZ - ExtraHalfHeight();
    CardPackage->SetPosition({0, 0, z});
    // kRestOnScreen is a fraction of the screen, so 1000 by 2000 pixels give the point (500,
    // 1120).
    PackageToEndPos = Camera3D->GetView().ScreenToWorld(Engine::Screen::Size() * kRestOnScreen, z);

    const auto package = StoreDeckStatic::ShownPackage();
    CardPackage->SetActive(package.has_value());
    CardPackageSelectCtrl->Owner().SetActive(false);
    if (package) onSelCardPackage(*package);
}

void CardPackageCtrl::onSelCardPackage(const JsonCollection::StorePackage& package) {
    StoreDeckStatic::SelectStoreDeck() = package;  // what is shown is what is bought
    SetDeckPic(package.package_image, package.package_image_shader);
    for (const Ref<Sprite>& glow : {GlowLightA, GlowLightB}) glow->Owner().SetActive(false);
    SelCanvas->SetActive(true);
    CardPackageSelectCtrl->Owner().SetActive(false);

    PackageObj->SetLocalPosition(kBelowScreen);
    // Only the height of the resting point is used, which keeps the package centred in its parent.
    // The completion holds its own copy of `package`, since OnStart's local one is gone when the
    // rise ends a second later.
    MoveLocalTo(PackageObj, {0, CardPackage->ToWorld(PackageToEndPos).y, 0}, 1)
        .SetEase(Ease::OutBack)
        .SetId("PackageObjPosition")
        .OnComplete([this, package] {
            CardPackageSelectCtrl->Owner().SetActive(true);
            CardPackageSelectCtrl->StartCardPackageSelect(package);
        });
}

void CardPackageCtrl::onBuyBtnClick() {
    // The cards are fetched inside the callback because they are known only after the purchase. No
    // refusal handler is needed, as nothing on the screen has changed before then.
    BuyShownPackage([self = Ref<CardPackageCtrl>(this)] {
        if (self) self->PackagMoveEnd(BoughtCards());
    });
}

void CardPackageCtrl::PackagMoveEnd(PackageCards cards) {
    CardPackageSelectCtrl->Owner().SetActive(false);
    for (const Ref<Sprite>& glow : {GlowLightA, GlowLightB}) {
        glow->Owner().SetActive(true);
        // With From() the given values are the starting points: the glow grows from a quarter of
        // its size and fades in from 0.
        ScaleTo(glow->Owner(), Vec3(0.25f), 0.8f).From().SetDelay(kGlowDelay);
        FadeTo(glow, 0, kGlowFadeSeconds).From().SetDelay(kGlowDelay).SetEase(Ease::OutCubic);
    }
    After(kGlowDelay, [] { PlaySound("Sound_Effect_HolyLight"); });
    MoveLocalTo(PackageObj, kBeforeTheEyes, 1).SetEase(Ease::InBack).SetId("PackageObjPosition");

    const auto dissolve = [this](float level) {
        mrCardPackage->OwnMaterial()->SetFloat("_ToLevel", level);
        mrCardPackage->OwnMaterial()->SetFloat("_Alpha", level);
    };
    // Starts at 0.8 seconds and lasts 0.2, so the wrapper vanishes just as its one-second move
    // ends.
    TweenValue(1.0f, 0, 0.2f, dissolve)
        .SetDelay(0.8f)
        .SetEase(Ease::OutCubic)
        .SetId("PackageTo")
        .OnComplete([this, cards] { PackagEnd(cards); });
}

void CardPackageCtrl::PackagEnd(const PackageCards& cards) {
    for (const Ref<Sprite>& glow : {GlowLightA, GlowLightB}) {
        // The fade-in is due to end at 0.6 + 0.4 = 1 second, about when this runs. It is stopped
        // first so that two tweens don't write the same alpha.
        KillTweens(glow);
        FadeTo(glow, 0, kGlowFadeSeconds).SetEase(Ease::OutCubic);
    }
    PackageObj->SetActive(false);
    Log::Info("特效後進入四張選擇");
    OpenAllCardCtrl->StartOpenAllCard(cards);
}
