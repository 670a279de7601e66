/*
 * Fills the two halves of the stage and moves them from the intro layout to the battle layout.
 * StartCharacter and StartBG bring in a side, and EndMoveToGame then settles both; EndForGame sets
 * the same final places without tweens. The holder object is what slides, while the hero's figure
 * keeps its own place below it.
 */
#include "battle_board/stage/game_bg_ctrl.h"

#include "shell/game.h"

namespace {

constexpr float kPlaySpeed = SpeedManager::VSSceneSpeed;
constexpr float kSlideSeconds = 0.6f * kPlaySpeed;
constexpr float kSettleSeconds = 1.2f;
const Vec3 kBattlePosition{0, 100, 0};

struct IntroLayout {
    Vec2 Window;
    Vec3 Entrance, Stand;
    int Order;
};

IntroLayout LayoutOf(Side side) {
    // The heroes come from opposite sides: the top one slides from x -500 to 75, the bottom one
    // from 500 to -75.
    if (side == Side::Top) return {{100, 0}, {-500, 20, 0}, {75, 20, 0}, 3};
    return {{-100, 0}, {500, 120, 0}, {-75, 120, 0}, 8};
}

// Empty when the hero has no figure.
Ref<CharacterCtrl> GetCharacter(const std::string& hero_id, Ref<Object> parent) {
    const Ref<Object> model = Assets::Character.Find(hero_id);
    const JsonCollection::Character* placement = AppConfig().CharacterSet.GetCharacter(hero_id);
    // Model, its component and the placement are checked before the copy is made, so a failure
    // leaves no object behind.
    if (!model || !model->Get<CharacterCtrl>() || !placement) {
        Log::Error("the hero \"{}\" has no figure", hero_id);
        return nullptr;
    }
    const Ref<CharacterCtrl> character = Object::Copy(model, parent)->Get<CharacterCtrl>();
    character->setPos({placement->GamePosX, placement->GamePosY});
    character->setScale(placement->GameScale, 0);
    return character;
}

}  // namespace

void GameBGCtrl::OnStart() {
    for (const Side side : {Side::Top, Side::Bottom}) {
        Half(side).VisibleArea->SetWHMix(1000, 640);
        Half(side).VisibleArea->StartVisibleArea(LayoutOf(side).Window, {550, 550}, {0, 0, 0, 0.85f});
    }
}

void GameBGCtrl::CreateCharacter(Side side, const std::string& hero_id) {
    StageHalf& half = Half(side);
    half.CharacterCtrl = GetCharacter(hero_id, half.Character);
    // Without a figure the member stays null, and the hero box and the skeleton action are not
    // set; the callers carry on.
    if (!half.CharacterCtrl) return;
    CharacterCtrl& character = *half.CharacterCtrl;
    character.Owner().SetLocalPosition(half.HeroPosGetTF ? half.HeroPosGetTF->LocalPosition() : Vec3(0));
    character.SetOrderLayer(LayoutOf(side).Order);
    half.HeroBox->Set(character.CharacterPos, character.SkeletonAnim);
    half.HeroSeineActon->Set(character.CharacterPos, character.SkeletonAnim, character.OtherAnim);
}

void GameBGCtrl::StartCharacter(Side side, const std::string& hero_id) {
    CreateCharacter(side, hero_id);
    const Ref<Object> holder = Half(side).Character;
    // The slide acts on the holder and not on the figure, so it runs even for a hero without one.
    holder->SetLocalPosition(LayoutOf(side).Entrance);
    holder->SetLocalScale({Vec2(IntroCharacterScale), 1});
    MoveLocalTo(holder, LayoutOf(side).Stand, kSlideSeconds).SetEase(Ease::OutBack);
}

void GameBGCtrl::StartBG(Side side, const std::string& name) {
    const Ref<Sprite> background = Half(side).BG;
    background->Tint = Engine::kBlack;
    background->Picture = Assets::BackgroundImage.Find(name);
    // An unknown name switches the sprite off. A black tint darkens the picture completely, so the
    // change to white fades it in.
    background->SetEnabled(background->Picture != nullptr);
    TintTo(background, Engine::kWhite, 0.5f * kPlaySpeed).SetEase(Ease::OutBack);
}

void GameBGCtrl::EndMoveToGame() {
    MoveLocalTo(Owner(), kBattlePosition, kSettleSeconds).SetEase(Ease::OutBack);
    for (const StageHalf* half : {&Top, &Bottom}) {
        const Ref<VisibleArea> window = half->VisibleArea;
        // The tween outlives this loop, so it keeps its own reference to the window. Starting from
        // the present values avoids a jump.
        TweenValue(window->VisiblePos(), Vec2(0), kSettleSeconds, [window](Vec2 now) {
            window->SetVisiblePos(now);
        }).SetEase(Ease::OutBack);
        TweenValue(window->VisibleSize(), EndVisibleSize, kSettleSeconds, [window](Vec2 now) {
            window->SetVisibleSize(now);
        }).SetEase(Ease::OutBack);
        MoveLocalTo(half->Character, half->EndCharacterPos, kSlideSeconds).SetEase(Ease::OutBack);
        // StartCharacter left the holder at IntroCharacterScale; in battle it stands at 1.
        ScaleTo(half->Character, Vec3(1), kSlideSeconds);
    }
}

void GameBGCtrl::EndForGame(const std::string& top_hero, const std::string& bottom_hero,
                            const std::string& top_background, const std::string& bottom_background) {
    CreateCharacter(Side::Top, top_hero);
    CreateCharacter(Side::Bottom, bottom_hero);
    Top.BG->Picture = Assets::BackgroundImage.Find(top_background);
    Bottom.BG->Picture = Assets::BackgroundImage.Find(bottom_background);
    Owner().SetLocalPosition(kBattlePosition);
    for (const StageHalf* half : {&Top, &Bottom}) {
        // These are the values at which the tweens of StartBG and EndMoveToGame end. The holder's
        // scale is not touched, since StartCharacter is what changes it.
        half->BG->Tint = Engine::kWhite;
        half->VisibleArea->SetVisiblePos(Vec2(0));
        half->VisibleArea->SetVisibleSize(EndVisibleSize);
        half->Character->SetLocalPosition(half->EndCharacterPos);
    }
}

Routine GetTransformPos::Follow() {
    // A target placed during the first frame is thus read in its new place. The position is taken
    // once, so later moves are not followed.
    co_await NextFrame();
    Owner().SetPosition(TargetTF->Position());
}
