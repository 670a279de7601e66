/*
 * Reveals the cards of a bought package. StartOpenAllCard drops unknown ids, flashes the
 * background and deals the rest face down; each press on a tap target then turns the card with the
 * same child index. face_down_ counts the cards still to be turned, and the confirm button appears
 * when it reaches zero. A repeat purchase goes through StartOpenAllCard again, so that method must
 * reset whatever the previous round left behind.
 */
#include "collection/store/open_all_card_ctrl.h"

#include "collection/lookups.h"
#include "collection/menu_screen.h"
#include "shell/game.h"
#include "shell/widgets/screen_fitting.h"

namespace {

constexpr int kLeastGlowingRarity = 3, kFiveStars = 5;
constexpr float kRevealZ = -680, kDealFromZ = -300;
constexpr float kDealInterval = 0.2f;
constexpr float kFlashSeconds = 0.5f, kEffectSeconds = 3;
constexpr Vec3 kHalfTurn{0, 180, 0};

Color ColorOf(const std::vector<Color>& by_rarity, int rarity) {
    // A rarity outside the list takes the nearest end: with four colours, 5 uses index 3 and -1
    // uses index 0.
    return by_rarity.at(std::clamp<int>(rarity, 0, std::ssize(by_rarity) - 1));
}

}  // namespace

// The design height is halved because the camera's size is itself a half height. A screen no
// taller than the design gives 0.
float ExtraHalfHeight() { return std::max(CameraSizeControl::Camera2DSize() - Engine::Screen::kWorldHeight / 2, 0.0f); }

void StoreCardModel::SetCardRarityEffect() {
    Material& glow = *GlowObject->Get<Graphic>()->OwnMaterial();
    glow.SetColor("_InColor", ColorOf(StarColorIn, TheCard.Rarity));
    glow.SetColor("_OutColor", ColorOf(StarColorOut, TheCard.Rarity));
    Log::Info("Rarit={}", TheCard.Rarity);
    GlowObject->SetActive(TheCard.Rarity >= kLeastGlowingRarity);
}

void OpenAllCardCtrl::OnEnable() {
    AllCard->SetActive(false);
    ConfirmButton->SetActive(false);
    FBG->Owner().SetActive(false);
}

void OpenAllCardCtrl::StartOpenAllCard(PackageCards cards) {
    // Filtering comes first so that card i, model i and tap target i stay matched, without gaps
    // for unknown ids.
    std::erase_if(cards, [](const JsonCollection::PackageContent& card) { return !FindKnownCard(card.id); });
    // This has to precede the activations below: if it enables the component, OnEnable hides the
    // cards, the button and the flash.
    Owner().SetActive(true);
    showFBGGlow(cards, kFlashSeconds);
    // Turns and deals still running from the previous round would otherwise go on moving the
    // models placed here.
    KillTweens("OpenCard");
    KillTweens("CardPosition");
    AllCard->SetActive(true);
    // The extra height counts twice: with 50 extra, z is -680 - 100 = -780.
    AllCard->SetLocalPosition({0, 0, kRevealZ - 2 * ExtraHalfHeight()});

    // Five cards on four models count as 4; counting the fifth would keep the confirm button
    // hidden for good.
    face_down_ = std::min<int>(std::ssize(cards), CardModelTrans->ChildCount());
    for (int i = 0; i < CardModelTrans->ChildCount(); ++i) {
        ButtonTrans->Child(i)->SetActive(i < face_down_);
        if (i < face_down_) Deal(i, cards[i].id);
        // Dealt models are hidden too, until their tween starts and shows them. For index 2 that
        // is 0.4 seconds later.
        CardModelTrans->Child(i)->SetActive(false);
    }
    // With no card to turn, no press could bring the button up, so it is shown at once.
    ConfirmButton->SetActive(face_down_ == 0);
}

void OpenAllCardCtrl::Deal(int index, const std::string& card_id) {
    Log::Info(card_id);
    const Ref<Object> model = CardModelTrans->Child(index);
    StoreCardModel& card = *model->Get<StoreCardModel>();
    card.SetCardData(card_id);
    card.SetCardRarityEffect();
    // Undoes the half turn that Turn gave RotObj in an earlier round. The half turn of the model
    // itself then leaves the card face down.
    card.RotObj->SetLocalAngles(Vec3(0));
    model->SetLocalAngles(kHalfTurn);

    // Only z is animated. x and y are carried over, so a deal that was cut short still leaves the
    // card in its place.
    const Vec2 place = model->LocalPosition();
    model->SetLocalPosition({place, kDealFromZ});
    MoveLocalTo(model, {place, 0}, 1)
        .SetEase(Ease::OutBack)
        .SetDelay(kDealInterval * index)
        .SetId("CardPosition")
        .OnStart([model] {
            model->SetActive(true);
            PlaySound("Sound_Combat_Draw");
        });
}

bool OpenAllCardCtrl::checkFiveStar(const PackageCards& cards) {
    return std::ranges::any_of(cards, [](const JsonCollection::PackageContent& entry) {
        const KythCore::Card* card = FindKnownCard(entry.id);
        return card && card->Rarity >= kFiveStars;
    });
}

void OpenAllCardCtrl::showFBGGlow(const PackageCards& cards, float seconds) {
    // An older fade would switch the new flash off when it completed. Setting the tint afterwards
    // restores the alpha that a fade has lowered.
    KillTweens("FBGcolor");
    FBG->Owner().SetActive(true);
    FBG->Tint = checkFiveStar(cards) ? GlowFiveStar : GlowWhite;
    FadeTo(FBG, 0, seconds).SetEase(Ease::InQuad).SetId("FBGcolor").OnComplete([this] {
        FBG->Owner().SetActive(false);
    });
}

void OpenAllCardCtrl::OnPointerDown(const PointerEvent& event) {
    if (!event.Hit) return Log::Error("OpenAllCardCtl OnPointerDown eventData.pointerEnter 為空");
    Log::Info(event.Hit->Name);
    const Ref<Object> target = HitChildOf(event, ButtonTrans);
    if (!target) return;
    // A target that is switched off can't be pressed again, so each card lowers face_down_ only
    // once.
    target->SetActive(false);
    Turn(*CardModelTrans->Child(target->SiblingIndex())->Get<StoreCardModel>());
    if (--face_down_ == 0) ConfirmButton->SetActive(true);
}

void OpenAllCardCtrl::Turn(StoreCardModel& card) {
    const int rarity = card.TheCard.Rarity;
    const Ref<Object> effect = Object::Copy(effect_glow, card.Owner());
    effect->SetLocalPosition({0, 0, -100});
    // The colours are set before Play because particles take their start colour when they are
    // emitted.
    for (const Ref<ParticleSystem>& part : effect->GetAllInChildren<ParticleSystem>())
        part->StartColor = ColorOf(glow_color, rarity);
    effect->Get<ParticleSystem>()->Play();
    effect->Destroy(kEffectSeconds);
    PlaySound(rarity >= kFiveStars ? "Sound_Effect_HolyLight" : "Sound_Combat_UseCard");
    RotateLocalTo(card.RotObj, kHalfTurn, 1, Engine::Turn::Full).SetEase(Ease::OutBack).SetId("OpenCard");
}

// The turned cards and their buttons stay until the new ones come, so a refusal has nothing to undo but the glow.
void OpenAllCardCtrl::ReBuy() {
    const Ref<OpenAllCardCtrl> self = this;
    BuyShownPackage(
        [self] {
            if (self) self->RealRebuy();
        },
        [self] {
            if (self) self->FBG->Owner().SetActive(false);
        });
}

// ReBuy calls this after the purchase has succeeded, so the cards are read from the new answer.
void OpenAllCardCtrl::RealRebuy() { StartOpenAllCard(BoughtCards()); }
