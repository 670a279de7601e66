#pragma once

#include <string>

#include "battle_board/hud/hero_box.h"
#include "battle_board/side.h"
#include "story/character_ctrl.h"
#include "story/hints/visible_area.h"

// One side's half of the stage: a background seen through a window, and the hero who stands in it.
struct StageHalf {
    Ref<::VisibleArea> VisibleArea;
    Ref<Sprite> BG;
    Ref<Object> Character;  // the hero's figure is made below this
    Ref<::HeroBox> HeroBox;
    Ref<HeroSkeletonAction> HeroSeineActon;
    Ref<Object> HeroPosGetTF;  // optional: gives the figure's place below Character
    Vec3 EndCharacterPos{0};
    Ref<::CharacterCtrl> CharacterCtrl;
};
BOOST_DESCRIBE_STRUCT(StageHalf, (),
                      (VisibleArea, BG, Character, HeroBox, HeroSeineActon, HeroPosGetTF, EndCharacterPos))

// The stage behind the board. The versus intro brings its halves in, and then moves them to their battle places.
class GameBGCtrl : public Component {
public:
    StageHalf Top{.EndCharacterPos = {0, -20, 0}};
    StageHalf Bottom{.EndCharacterPos = {0, -30, 0}};
    Vec2 EndVisibleSize{600, 400};
    float IntroCharacterScale = 1;  // the heroes have more room before the board comes between them

    void StartCharacter(Side side, const std::string& hero_id);
    void StartBG(Side side, const std::string& name);
    KYTH_SIDE_FORMS(StartCharacter, StartTopCharacter, StartBottomCharacter)
    KYTH_SIDE_FORMS(StartBG, StartTopBG, StartBottomBG)
    void EndMoveToGame();
    // The battle layout at once, without an intro.
    void EndForGame(const std::string& top_hero, const std::string& bottom_hero, const std::string& top_background,
                    const std::string& bottom_background);

protected:
    void OnStart() override;

private:
    StageHalf& Half(Side side) { return side == Side::Top ? Top : Bottom; }
    void CreateCharacter(Side side, const std::string& hero_id);
    KYTH_SIDE_FORMS(CreateCharacter, CreateTopCharacter, CreateBottomCharacter)

    ENGINE_MEMBERS(GameBGCtrl, Component, Top, Bottom, EndVisibleSize, IntroCharacterScale)
};

// Moves its object onto another, a frame after it starts.
class GetTransformPos : public Component {
public:
    Ref<Object> TargetTF;

protected:
    void OnStart() override { StartRoutine(Follow()); }

private:
    Routine Follow();

    ENGINE_MEMBERS(GetTransformPos, Component, TargetTF)
};
