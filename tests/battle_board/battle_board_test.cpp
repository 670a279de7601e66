/*
 * Plays matches through the screen as a player does, by pressing, dragging and releasing at points
 * on the board, and checks what is shown and what the match state holds. The fixture starts a
 * match and waits for the first move, so a test can deal a hand or summon pieces at once. Cells
 * are numbered row by row from 0 to 15, and the helpers return them in that order. The look tests
 * start their own matches, one for each language or screen size. The bench test opens a scene of
 * its own and clicks its buttons.
 */
#include <gtest/gtest.h>

#include "battle_board/board/desk_manager.h"
#include "battle_board/cards/card_movement.h"
#include "battle_board/hud/game_history.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/hud/hero_skill_control.h"
#include "battle_board/pieces/creature_card.h"
#include "battle_server/server_manager.h"
#include "shell/game.h"
#include "support/game/battle_game.h"

namespace {

using namespace ClientCore;
using namespace MessageProtocol;

// In these tests a dragged creature shows no aiming line, while a dragged spell does.
constexpr const char* kCreature = "c_002";
constexpr const char* kSpell = "c_124";
using Cells = std::vector<int>;

// A match at the player's first move.
class BattleBoard : public testing::Test, protected Testing::BattleGame {
protected:
    explicit BattleBoard(const std::string& stage = "chapter1.1_e") : BattleGame(stage) { Hand.WaitForMove(); }

    // Turns a number into row id / 4 and column id % 4, so 9 is row 2, column 1. The result is
    // ascending, so it can be compared directly with a list such as {9, 10}.
    template <class Test>
    static Cells CellsWhere(Test holds) {
        Cells cells;
        const DeskManager& board = *DeskManager::Instance;
        for (int id = 0; id < 16; ++id) {
            if (holds(*board.DeskTopScript2D[id / 4][id % 4], *board.CardDeskTopScript2D[id / 4][id % 4]))
                cells.push_back(id);
        }
        return cells;
    }
    // Tells where a card may be dropped by the enabled boxes. The circles and the light are read
    // separately, because they change while the finger moves and the boxes need not.
    static Cells Targets() {
        return CellsWhere([](DeskControl& cell, CardDeskControl&) { return cell._PhysicalBox->IsEnabled(); });
    }
    static Cells Circled() {
        return CellsWhere([](DeskControl&, CardDeskControl& circle) { return circle.CircleIn->IsActive(); });
    }
    static Cells Lit() {
        return CellsWhere([](DeskControl& cell, CardDeskControl&) { return cell._LightObject->IsActive(); });
    }
    static bool ShowsDetail() { return TheShowCardManager::Instance->MainShowCardObj->IsActive(); }
    static bool ShowsLine() { return SelEffeLinectManager::Instance->IsShow(); }
    static Ref<CardMainData> Card(int index) { return Local().handCards.at(index); }
};

TEST_F(BattleBoard, APressShowsACardAndADragLightsItsCells) {
    // The hand comes with 9 mana and the cells its cards may go to. 77 is no cell of the board and
    // must be passed over without harm.
    GiveHand({kCreature, kCreature}, 9, {9, 10, 77});
    const Vec3 slot = Card(0)->_CardMoveScript->PosTF->Position();
    const Vec2 grip = Hand.PointOn(Card(0));
    Press(grip);
    // A drag begins somewhere between 99 and 102 units from the grip. Below that the press still
    // shows the card's detail and no cell is open.
    MoveTo(grip + Vec2(0, 99));
    EXPECT_TRUE(ShowsDetail());
    EXPECT_EQ(Targets(), Cells{});

    MoveTo(grip + Vec2(0, 102));
    EXPECT_FALSE(ShowsDetail());
    EXPECT_EQ(Targets(), (Cells{9, 10}));
    EXPECT_EQ(Circled(), (Cells{9, 10}));
    // Over a target the cell lights up and loses its circle, while the other target keeps its own.
    MoveTo(Hand.PointOfCell(9));
    EXPECT_EQ(Lit(), Cells{9});
    EXPECT_EQ(Circled(), Cells{10});
    EXPECT_FALSE(ShowsLine());

    // Cell 8 is not among the targets, so letting go there must return the card to its slot, leave
    // the 9 mana unspent and clear the circles.
    MoveTo(Hand.PointOfCell(8));
    Release();
    EXPECT_EQ(Card(0)->_CardMoveScript->PosTF->Position(), slot);
    EXPECT_EQ(Local().Mana(), 9);
    EXPECT_EQ(Circled(), Cells{});
}

TEST_F(BattleBoard, ACardThatCostsTooMuchStaysInTheHand) {
    // The card has cell 9 to go to but no mana to pay with, so the missing mana alone must keep it
    // from glowing and from opening that cell.
    GiveHand({"c_001"}, 0, {9});
    EXPECT_FALSE(Card(0)->GlowObject->IsActive());
    Press(Hand.PointOn(Card(0)));
    MoveTo(Hand.PointOfCell(9));
    EXPECT_EQ(Targets(), Cells{});
    EXPECT_TRUE(Card(0)->IsShow());
}

TEST_F(BattleBoard, AHandRebuiltUnderTheFingerEndsTheDrag) {
    const OnThrowCardInHandInfo discard;
    for (const char* card : {kCreature, kSpell}) {
        // With an empty cell list the card area's object is shown during the drag instead of
        // single cells, so both kinds of marking have to be cleared.
        for (const Cells& cells : {Cells{9}, Cells{}}) {
            for (const bool by_discard : {false, true}) {
                GiveHand({card}, 9, cells);
                Press(Hand.PointOn(Card(0)));
                MoveTo(Hand.PointOfCell(9), 0.1f);
                // Compares pointers, not text. This works because the loop takes its values from
                // the same two constants.
                EXPECT_EQ(ShowsLine(), card == kSpell);
                EXPECT_EQ(DeskManager::Instance->CardAreaDeskControl->AllObjl->IsActive(), cells.empty());

                // Both ways rebuild the hand while the finger is down, so the dragged card no
                // longer belongs to it.
                by_discard ? Receive(discard) : GiveHand({card}, 9, cells);
                // Moves once more after the rebuild, since a drag that had survived would bring
                // the line or the targets back on the next move.
                MoveTo(Hand.PointOfCell(9) + 4.0f, 0.1f);
                EXPECT_FALSE(ShowsLine());
                EXPECT_EQ(Targets(), Cells{});
                EXPECT_FALSE(DeskManager::Instance->CardAreaDeskControl->AllObjl->IsActive());
                // Letting go over cell 9 must not play the card after all, so the mana stays at 9.
                Release();
                EXPECT_EQ(Local().Mana(), 9);
            }
        }
    }
    // The same rebuild during a press that has not become a drag: here the open detail has to
    // close.
    GiveHand({kSpell}, 9);
    Press(Hand.PointOn(Card(0)));
    GiveHand({kSpell}, 9);
    EXPECT_FALSE(ShowsDetail());
}

TEST_F(BattleBoard, TheHandsAreFannedAboutTheirMiddle) {
    GiveHand(std::vector<std::string>(6, kCreature), 0);
    for (int i = 0; i < 6; ++i) {
        const CardMovement& card = *Card(i)->_CardMoveScript;
        // Six cards stand at 10, 6, 2, -2, -6 and -10 degrees. The remainder brings a stored angle
        // of 350 back to -10 before comparing.
        EXPECT_NEAR(std::remainder(card.RotateTF->Angles().z, 360), 10 - 4 * i, 0.01);
        // Card i and card 5 - i must lie equally far from the middle, on opposite sides.
        EXPECT_NEAR(card.PosTF->Position().x, -Card(5 - i)->_CardMoveScript->PosTF->Position().x, 0.01);
    }
    // The mirror check would also hold for a fan laid out from right to left, so the first card is
    // pinned to the left.
    EXPECT_LT(Card(0)->_CardMoveScript->PosTF->Position().x, 0);
    Local().updateCardToOpponentHand(5);
    EXPECT_EQ(Local().OpponentHandCards.front()->LocalPosition().x, -30);
}

TEST_F(BattleBoard, ATapFlipsOnlyAnOwnCreatureAndAHoldShowsItsValues) {
    // The arguments are card, seat, row and column, so the three pieces stand on cells 8, 9 and
    // 10.
    const Ref<CreatureCard> own = Summon(kCreature, 0, 2, 0), enemy = Summon(kCreature, 1, 2, 1),
                            wall = Summon("c_007", 0, 2, 2);
    // Cell 8 is tapped twice in a row and must still end at status 1, so the second tap may not
    // undo the first. The enemy and the wall are tapped once and keep their status.
    for (const int cell : {8, 8, 9, 10}) Tap(Hand.PointOfCell(cell));
    Wait(1);
    EXPECT_EQ(own->Status(), 1);
    EXPECT_EQ(enemy->Status(), 0);
    EXPECT_EQ(enemy->Owner().Get<PieceChangeAction>()->GetPieceType(), 1);
    EXPECT_EQ(wall->Status(), 2);

    // A health set on the piece itself shows that the detail gives its present value and not the
    // one of its card.
    own->SetHealth(47);
    Press(Hand.PointOfCell(8));
    // The hold takes effect between 0.3 and 0.8 seconds: nothing is shown at the first check, and
    // the value is there at the second.
    Wait(0.3f);
    EXPECT_FALSE(ShowsDetail());
    Wait(0.5f);
    Expect("\"47\"");
    // Releasing after a hold must close the detail without counting as a tap, so the status is
    // still 1.
    Release();
    Wait(1);
    EXPECT_FALSE(ShowsDetail());
    EXPECT_EQ(own->Status(), 1);
}

TEST_F(BattleBoard, TheHistoryKeepsItsLatestTwentyRows) {
    // Twenty rows and one more make 21, so one has to go for the count to stay at 20.
    for (int i = 0; i < 20; ++i) Receive(OnHistoryInfo{1, 0, 0, kCreature});
    Receive(OnHistoryInfo{1, 2, 1, "skill_003"});
    WaitForPlayback();
    const Ref<GameHistoryManager> history = GameHistoryManager::Instance;
    EXPECT_EQ(history->HistoryIn->ChildCount(), 20);
    EXPECT_TRUE(history->HistoryIn->GetAllInChildren<HistoryCheckPoint>().empty());

    Click("HistoryButton");
    // The first child is the row that came last, here the skill and not one of the creatures.
    const Ref<HistoryCardPoint> newest = history->HistoryIn->Child(0)->Get<HistoryCardPoint>();
    EXPECT_EQ(newest->Explanation->GetText(), "Grizzlegut used War Drum");
    Press(PointOf(newest->CardControl->Owner()));
    EXPECT_TRUE(ShowsDetail());
    // The finger is still down, so no release closes the detail. Hiding the history has to close
    // it and leave scrolling enabled.
    history->OnHide();
    EXPECT_FALSE(ShowsDetail());
    EXPECT_TRUE(history->ScrollRectControl->IsEnabled());
}

TEST_F(BattleBoard, AHeroHitTwiceReturnsToItsPlace) {
    GameUIManager& hud = *GameUIManager::Instance;
    // Taken before the first blow. The second follows after 0.2 seconds, and if it took the hero's
    // place at that moment as the one to return to, the hero could settle beside its rest.
    const Vec3 rest = hud.GetHeroPos(Side::Top);
    for (int hit = 0; hit < 2; ++hit) {
        hud.SetBeAttackAction(Side::Top);
        Wait(0.2f);
    }
    Wait(1);
    EXPECT_EQ(hud.GetHeroPos(Side::Top), rest);
}

TEST_F(BattleBoard, LifeShowsInTheFlaskAndInTheHero) {
    struct Case {
        int Life, Max;
        float Offset;
        const char* Status;
    };
    const GameUIManager& hud = *GameUIManager::Instance;
    // The offset is (1 - Life / Max) / 2: 9 of 20 gives 0.55 / 2 = 0.275, and -20 of 20 gives 1. A
    // maximum of 0 counts as an empty flask, 0.5, instead of being divided by. The hero turns
    // "Sick" below half, so 10 of 20 is still "Idle", as is the case without a maximum.
    for (const Case& each : {Case{20, 20, 0, "Idle"},
                             {10, 20, 0.25f, "Idle"},
                             {9, 20, 0.275f, "Sick"},
                             {-20, 20, 1, "Sick"},
                             {5, 0, 0.5f, "Idle"}}) {
        Receive(OnUpdateOpponentAttributesInfo{.LifeMax = each.Max, .Life = each.Life});
        EXPECT_FLOAT_EQ(hud.PlayerBoxTop->LifeMR->OwnMaterial()->TextureOffset.y, each.Offset);
        EXPECT_EQ(hud.HeroBoxTop->SkeletonAnim->AnimationName(), each.Status);
    }
}

TEST_F(BattleBoard, TheSpeedButtonStoresItsChoice) {
    // The clicks build on each other: the first stores 2 and the second goes back to 1.
    for (const float speed : {2, 1}) {
        Click("Speed");
        EXPECT_EQ(MySingleton::Instance().GameSpeed(), speed);
    }
}

// Its first turn demands the skill.
class SkillLesson : public BattleBoard {
protected:
    SkillLesson() : BattleBoard("chapter0.3_e") {}
};

TEST_F(SkillLesson, TheTurnEndsOnlyOnceTheSkillIsUsed) {
    // Too early, as the skill is unused: a box opens, its button closes it, and the server must
    // still be in turn 1.
    Hand.EndTurn();
    Click("\"" + UiText("Button_UI_01") + "\"");
    EXPECT_EQ(Server().CurrentTurn, 1);

    const Ref<HeroSkillControl> skill = Local().PlayerHeroSkillScipt;
    // Taken from the client's own assignment, so the test follows the stage's data instead of
    // fixed cell numbers.
    const Cells targets = Local().AssignResultCollection.GetSkillAssign(skill->nowSkillID)->FieldAssignResult;
    Press(PointOf("Bottom/HeroSkillControl"));
    Expect("\"Thorn Shot\"");
    MoveTo(Hand.PointOfCell(targets.at(0)));
    EXPECT_TRUE(ShowsLine());
    // Compared without regard to order, as Circled is ascending and the assignment need not be.
    // The cell under the finger is included, although a dragged creature would hide its circle.
    EXPECT_TRUE(std::ranges::is_permutation(Circled(), targets));
    Release();
    WaitForPlayback();
    EXPECT_EQ(skill->mainPicMR->OwnMaterial()->GetFloat("_saturationA", 1), 0);
    EXPECT_FALSE(skill->isCanUse());
    // After the playback the board must show just what the server holds.
    EXPECT_EQ(ShownState(), ServerState());

    // With the skill used the turn can end. Each side's turn is counted, so after the opponent's
    // the player is in turn 3, and the skill is unused again.
    Hand.EndTurn();
    Hand.WaitForMove();
    EXPECT_EQ(Local().TurnNum, 3);
    EXPECT_FALSE(skill->thisTurnIsUse());
}

TEST(BattleLook, NoTextOverflowsInAnyLanguage) {
    for (const char* language : {"cn", "cht", "en", "jp"}) {
        SCOPED_TRACE(language);
        // The language is given when the match is created, so each one needs a match of its own.
        Testing::BattleGame game("chapter1.5_n", language);
        for (const char* moment : {"Versus", "Mulligan/Keep"}) {
            game.WaitFor(moment);
            game.Wait(0.8f);
            EXPECT_EQ(Drive::OverflowingTexts(), std::vector<std::string>());
        }
        game.Hand.WaitForMove();
        EXPECT_EQ(Drive::OverflowingTexts(), std::vector<std::string>());
    }
}

// Where the corners of a hand card are seen, in world units on the board's plane.
std::vector<Vec2> SeenCorners(const CardMainData& card) {
    const Engine::View view = Camera::Main()->GetView();
    const BoxCollider& outline = *card.theCollider;
    std::vector<Vec2> corners;
    for (const Vec2& side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        // Goes from the centre by half the size towards each corner: side (-1, 1) adds (-width /
        // 2, height / 2).
        const Vec3 corner = outline.Owner().ToWorld(outline.Center + Vec3(side * Vec2(outline.Size) / 2.0f, 0));
        // Going to the screen and back moves the corner along the line of sight, so a card that is
        // raised or tilted is measured where it appears.
        corners.push_back(view.ScreenToWorld(view.WorldToScreen(corner)));
    }
    return corners;
}

TEST(BattleLook, EveryCardOfAFullHandIsSeenInTheMiddleOfTheScreen) {
    // The limits of 288 and 512 are half of 576 by 1024. They hold for the wider screen too, where
    // the hand must not spread into the extra width.
    for (const glm::ivec2& size : {glm::ivec2(576, 1024), glm::ivec2(768, 1024)}) {
        Testing::BattleGame game("chapter1.1_e", "en", size);
        game.Hand.WaitForMove();
        // Tries every count, since the layout of the hand depends on how many cards it holds.
        for (int count = 1; count <= 8; ++count) {
            SCOPED_TRACE(fmt::format("{} cards at {}x{}", count, size.x, size.y));
            game.GiveHand(std::vector<std::string>(count, kCreature), 0);
            for (const Ref<CardMainData>& card : Testing::BattleGame::Local().handCards) {
                for (const Vec2& corner : SeenCorners(*card)) {
                    EXPECT_LE(std::abs(corner.x), 288) << corner.x;
                    EXPECT_LE(std::abs(corner.y), 512) << corner.y;
                }
            }
        }
    }
}

TEST(BattleBench, EveryButtonPlays) {
    Testing::ShellGame game({.Scene = "VSScene"});
    game.Click("Sample");
    game.Wait(4);
    // Clicked without waiting, so their effects may overlap. The checks come after the wait, when
    // all must have run out.
    for (const char* button : {"Load", "Hurt", "Defeat", "Fill"}) game.Click(button);
    game.Wait(4);
    EXPECT_EQ(Scenes::FindFirst<HeroAction>()->SaturationTime, 0);
    EXPECT_EQ(Scenes::FindFirst<GameHistoryCtrl>()->HistoryIn->ChildCount(), 20);
    game.Click("Close");
    EXPECT_FALSE(Scenes::IsLoaded("Game2"));
}

}  // namespace

namespace {

// The Top and Bottom forms are the side's own function under the battle's names.
TEST_F(BattleBoard, TheNamedSideFormsAreTheSidesOwn) {
    Hand.WaitForMove();
    GameUIManager& hud = *GameUIManager::Instance;
    EXPECT_EQ(hud.GetDeckPosTop(), hud.GetDeckPos(Side::Top));
    EXPECT_EQ(hud.GetHeroPosBottom(), hud.GetHeroPos(Side::Bottom));
    // The equalities above would also hold if both sides gave one and the same place, so the two
    // sides must differ.
    EXPECT_NE(hud.GetManaPosTop(), hud.GetManaPosBottom());
    hud.SetLifeTop(7);
    EXPECT_EQ(hud.PlayerBoxTop->LifeText->GetText(), "7");
}

}  // namespace
