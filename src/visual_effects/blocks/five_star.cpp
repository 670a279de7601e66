/*
 * Plays the five-star shows: a picture that flashes, slides and fades through its material's
 * values, and a figure that fades in, flies to the end point and shrinks away. Star5Effect copies
 * a prefab and lets its animator report the hit and end, while the two figure blocks share
 * StarFigureEffect::Show and differ in how they set alpha.
 */
#include "visual_effects/blocks/five_star.h"

#include "core/random.h"
#include "core/text.h"

void Shader5StarEffectAni::OnWake() {
    art_ = Shader5StarEffectMesh->OwnMaterial();
    art_->SetFloat("_Flash", 0);
    // Saved here because Play overwrites it with StartColor for the fade-in and then puts it back.
    flash_color_ = art_->GetColor("_FlashColor");
    Shader5StarEffectMesh->Owner().SetActive(false);
}

// Three entries in FlashShowScale give 0.2 of fade-in, 0.9 of pulses, 0.4 of slide and 0.4 of
// fade-out, so the hit comes at about 1.5 and the end at 1.9.
Routine Shader5StarEffectAni::Play(Action on_hit, Action on_end) {
    art_->SetFloat("_Alpha", 0);
    art_->SetFloat("_Flash", 1);
    art_->SetColor("_FlashColor", StartColor);
    Shader5StarEffectMesh->Owner().SetActive(true);
    const Tween fade_in = TweenMaterial(Shader5StarEffectMesh, "_Alpha", 1.0f, 0.2f).SetEase(Ease::InSine);
    co_await fade_in;

    art_->SetColor("_FlashColor", flash_color_);
    for (int pulse = 0; pulse < std::ssize(FlashShowScale); ++pulse) co_await Pulse(pulse);
    co_await Slide();

    // The fade is started before the hit is reported, so the two begin together.
    const Tween fade_out = FadeOut();
    Effect::Deliver(on_hit);
    co_await fade_out;
    Log::Info("end");
    Shader5StarEffectMesh->Owner().SetActive(false);
    Effect::Deliver(on_end);
}

void Shader5StarEffectAni::Show(float flash, float glow, Vec2 offset) {
    art_->SetFloat("_Flash", flash);
    art_->SetFloat("_Glow", glow * GlowPlus);
    art_->SetFloat("_PicOffsetX", offset.x);
    art_->SetFloat("_PicOffsetY", offset.y);
}

Tween Shader5StarEffectAni::Pulse(int index) {
    const Vec2 drifts[] = {{-0.02f, 0}, {0.02f, 0}, {0, 0.02f}, {0, -0.02f}};
    const Vec2 drift = drifts[Kyth::LooksRandom().Below(4)];
    // FlashShowOffset may be shorter than FlashShowScale; the missing offsets count as zero.
    const Vec2 offset = index < std::ssize(FlashShowOffset) ? FlashShowOffset[index] : Vec2(0);
    auto step = [=, this](float ani) { Show(ani, ani, offset + drift * (1 - ani)); };
    art_->SetFloat("_PicTiling", FlashShowScale[index]);
    // Sets the first values at once, so the new tiling is not drawn with the last pulse's offset.
    step(0);
    return TweenValue(0.0f, 1, 0.3f, step).SetEase(Ease::InSine);
}

Tween Shader5StarEffectAni::Slide() {
    art_->SetFloat("_PicTiling", MoveShowScale);
    auto step = [this](float ani) { Show(1 - ani, ani, MoveShowOffset + Vec2(-0.1f, 0) * (1 - ani)); };
    return TweenValue(0.0f, 1, 0.4f, step).SetEase(Ease::OutCirc);
}

// Begins with the values Slide ends on, flash 0, glow 1 and MoveShowOffset, and drifts on the same
// way by 0.05, so the picture does not jump.
Tween Shader5StarEffectAni::FadeOut() {
    auto step = [this](float ani) {
        Show(ani, 1 - ani, MoveShowOffset + Vec2(0.1f, 0) * ani * 0.5f);
        art_->SetFloat("_Alpha", 1 - ani);
    };
    return TweenValue(0.0f, 1, 0.4f, step).SetEase(Ease::InCirc);
}

namespace Effect {
namespace {

constexpr int kSpriteNumbers[] = {1, 33, 51, 195};
constexpr float kFigureDelay = 0.2f;

// Turns 33 with the prefix kyth_ into kyth_033; a number that is not in the list gives the
// fallback.
std::string NumberedId(const char* prefix, int number, std::span<const int> known, const char* otherwise) {
    return std::ranges::count(known, number) > 0 ? prefix + Kyth::PadNumber(number, 3) : otherwise;
}

}  // namespace

void Star5Effect::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    SetType(effectType);
}

void Star5Effect::SetType(int number) {
    const Ref<Object> art = LoadFiveStarPrefab(NumberedId("c_", number, kFiveStarNumbers, "c_001"));
    if (!art || !art->Get<Shader5StarEffectAni>()) return GiveUp();

    const Ref<Shader5StarEffectAni> animator = Object::Copy(art, Owner())->Get<Shader5StarEffectAni>();
    if (const Ref<Object> veil = LoadFiveStarPrefab("fivestar_noaction")) Object::Copy(veil, Owner());
    animator->Start5StarEffectAni([this] { OnEffectHit(); },
                                  [this] {
                                      OnEffectEnd();
                                      Owner().Destroy();
                                  });
}

void StarFigureEffect::Show(Ref<Object> figure, float speed, float first_scale, float scale,
                            std::function<void(float)> set_alpha) {
    auto flat = [scale](float factor) { return Vec3(Vec2(factor * scale), 1); };
    ThisObj->SetPosition(Vec3(0));
    figure->SetActive(true);
    figure->SetPosition(Vec3(0));
    figure->SetLocalScale(flat(first_scale));
    set_alpha(0);

    const float half = speed / 2;
    TweenValue(0.0f, 1, half, set_alpha).SetDelay(kFigureDelay).SetEase(Ease::OutCubic);
    ScaleTo(figure, flat(1), half).SetDelay(kFigureDelay).SetEase(Ease::OutCubic).OnComplete([=, this] {
        TweenValue(1.0f, 0, half, set_alpha).SetEase(Ease::InCubic);
        ScaleTo(figure, flat(0.3f), half).SetEase(Ease::InCubic).OnComplete([this] {
            OnEffectEnd();
            Owner().Destroy();
        });
    });
    MoveTo(figure, EndPos, speed - 0.3f).SetDelay(kFigureDelay).SetEase(Ease::InOutSine).OnComplete([this] {
        OnEffectHit();
    });
}

void StarCardMonsterMashEffect::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    const MaterialPtr material = LoadFiveStarFigure(NumberedId("c_", effectType, kFiveStarNumbers, ""));
    if (!material || !StarCardMonsterMesh) return GiveUp();
    // Set before Show, which writes alpha 0 to this material straight away.
    StarCardMonsterMesh->SetMaterial(material);
    Show(StarCardMonsterMesh->Owner(), 0.8f, 3, meshScale,
         [this](float alpha) { StarCardMonsterMesh->OwnMaterial()->SetFloat("_Alpha", alpha); });
}

void StarCardMonsterEffect::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    Show(StarCardMonster->Owner(), 1.2f, 2, 1,
         [this](float alpha) { StarCardMonster->Tint = Engine::kWhite.WithAlpha(alpha); });
    // Without a picture for its type the figure keeps the one it has, and still plays.
    if (const TexturePtr picture = LoadFiveStarSprite(NumberedId("kyth_", effectType, kSpriteNumbers, ""))) {
        StarCardMonster->Picture = picture;
    }
}

}  // namespace Effect
