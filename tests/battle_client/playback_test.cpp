/*
 * Feeds server messages straight into the client and checks what the board shows once they have
 * been played. A test can receive several messages and play only the last, so that they run one
 * after another, or look in between while a finger is down. The fixture's two pieces exist only in
 * the client, so messages can name them without the server taking part. Faulty messages are judged
 * by the line they log and by the match going on after them.
 */
#include <gtest/gtest.h>

#include "battle_board/board/client_field_control.h"
#include "battle_board/board/desk_manager.h"
#include "battle_board/cards/card_main_data.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/pieces/creature_card.h"
#include "battle_server/server_manager.h"
#include "shell/game.h"
#include "support/game/battle_game.h"

namespace {

using namespace ClientCore;
using namespace MessageProtocol;
using Kyth::Guid;

// A match at the player's first move, with a piece of each side that the server does not know of.
class Playback : public testing::Test, protected Testing::BattleGame {
protected:
    // The pieces face each other in column 0, the own one in row 2 and the enemy in row 1, so
    // either can strike the other.
    Playback() : BattleGame("chapter1.1_e") {
        Hand.WaitForMove();
        own = Summon("c_002", 0, 2, 0);
        enemy = Summon("c_005", 1, 1, 0);
    }

    // Returns only when the playback is done. Receive alone does not wait, which lets a test line
    // up more messages behind the first.
    void Play(const ClientMessage& message) {
        Receive(message);
        WaitForPlayback();
    }

    // The fields shared by messages about an effect. Without a trigger the id stays at its
    // default, which names no piece.
    static ChangeFields By(std::string effect, Guid trigger = {}) {
        return {.TriggerCreatureId = trigger, .EffectId = effect};
    }
    static PlayerBox& Panel(Side side) { return GameUIManager::Instance->Panel(side); }

    Ref<CreatureCard> own, enemy;
    // Members are built before the constructor's body runs, so this already records the wait for
    // the first move and the summons.
    Log::Capture log;
};

TEST_F(Playback, GoesOnAfterEveryBadMessage) {
    // A new id that no piece or card has, for messages about something the client does not know.
    const Guid nobody = Guid::New();
    const Guid piece = own->NetId;
    // Each message has something the client cannot use, such as an unknown id, a cell off the
    // board, an extreme number or lists of unequal length, and is paired with a text its log line
    // must contain. All run in the same match, so each also has to cope with what the ones before
    // it left behind.
    const std::pair<ClientMessage, const char*> cases[] = {
        {OnCreatureMoveInfo{piece, 2, 0, -1, 0}, "no cell -1:0"},
        {OnCreatureAttackCreatureInfo{{nobody, piece}}, "WaitOnCreatureAttackCreature 攻擊方不存在"},
        {OnCreatureAttackBackCreatureInfo{{piece, nobody}}, "OnCreatureAttackBackCreature 防守方不存在"},
        {OnCreatureReadyAttackHeroInfo{{nobody, 7}}, "WaitOnCreatureReadyAttackHero 攻擊方不存在"},
        {OnCreatureDeadInfo{nobody}, "前端找不到該怪物"},
        {OnCreatureHpChangeInfo{By("Null", nobody), piece, 0, -1}, "前端找不到該觸發怪物"},
        {OnCreatureHpAtkChangeInfo{By("NoSuchEffect"), piece, 0, INT_MAX, INT_MIN}, "error effectId :NoSuchEffect"},
        {OnUpdateCreatureAttributesInfo{.CardNetId = piece, .IsAlive = true, .PieceStatus = 9, .BoardX = 4},
         "no cell 4:0"},
        {OnUntiConversionInfo{By(""), piece, "../c_002"}, "no card \"../c_002\""},
        {OnSummonCreatureInfo{.CardId = "c_002", .BoardY = 99}, "no cell 0:99"},
        {OnSummonCreatureInfo{.CardOwnerIndex = 5, .CardId = "nothing"}, "擁有者的序列號"},
        {OnMoveMonsterFieldInfo{piece, {}, 2, 0, 2, INT_MIN}, "no cell 2:"},
        {OnFieldEffectInfo{By(""), 0, 1, 1, "field_001", "no_marker"}, "no field marker"},
        {OnFieldEffectInfo{By(""), 2, 1, 1}, "_msg.Condition有額外參數: 2"},
        {OnFieldEffectInfo{By("", nobody), 0, 1, 1}, "OnFieldEffect :前端找不到該觸發怪物"},
        {OnCreatureTriggerEffectInfo{.Type = 4}, "額外參數請檢查: 4"},
        {OnCreatureTriggerEffectInfo{.TargetCreatureId = piece, .Condition = 1}, "no card \"\""},
        {OnPlaysSpecialEffectInfo{.StartCreatureId = piece, .EndCreatureId = nobody, .IsDelay = true}, "endCreature"},
        {OnPlaysSpecialEffectInfo{.Type = -3, .EffectId = "Nothing", .IsDelay = true}, "error effectId :Nothing"},
        {OnPlaysSpecialEffectGeneralInfo{.TypeA = 9, .TypeB = 1, .FieldXB = 8}, "TypeA 有額外參數"},
        {OnTriggerHintInfo{.Type = 4}, "unknown type 4"},
        {OnUpdateBoardInfo{.MainBoard = {piece}}, "a board of 1 cells"},
        {OnHistoryInfo{.ShowInHistory = 1, .HistoryType = 2, .CardId = "no_skill"}, "no skill \"no_skill\""},
        {OnRemoveDeadCardInfo{1, {"no_card"}}, "no card \"no_card\""},
        {OnOpponentPlayCardInfo{nobody, -4}, "唯一卡片為空"},
        {OnOpponentThrowCardInHandInfo{INT_MAX, {nobody}}, "a hand cannot hold"},
        {OnOpponentDrawCardInfo{1, 500, {7}, {0}, {0}, {9}}, "WaitOnOpponentDrawCard 意料外參數B"},
        {OnOpponentGainCardInfo{0, 2, {0, 0}}, "2 cards are dealt into a hand of 0"},
        {OnThrowCardInHandInfo{{}, {nobody}}, "getCard找不到"},
        {OnDrawCardInfo{.Hand = {nobody}, .DealtStatus = {0, 1}}, "lists differ in length"},
        {OnGainCardInHandInfo{{nobody}, {nobody, nobody, nobody}, {0, 1, 2}}, "WaitOnGainCardInHand 意料外參數B"},
        {OnStartGameDrawCardInfo{0, std::vector(5, nobody)}, "DoDealIn 的數量"},
        {OnStartGameDrawCardConfirmInfo{3}, "DrawStatus"},
    };
    for (const auto& [message, line] : cases) {
        SCOPED_TRACE(ToJson(message));
        // A new capture for each case, so that a line logged by an earlier message cannot pass for
        // this one.
        const Log::Capture lines;
        Play(message);
        EXPECT_TRUE(lines.Contains(line)) << line;
        // The bad message may leave its line in the log but must not raise a fault.
        EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>());
    }

    CustomClientManager::Instance->InvokeMethod("OnNothing", OnHeroNoiesInfo{});
    EXPECT_TRUE(log.Contains("找不到: OnNothing 的方法"));
    // Ends with a good message to show that the match still plays. The 3 is the new life itself,
    // not a change to it.
    Play(OnHeroHpChangeInfo{By(""), 1, 1, 3});
    EXPECT_EQ(Panel(Side::Top).LifeText->GetText(), "3");
}

TEST_F(Playback, StartsAMatchOfUnknownHeroesAndSkills) {
    // Set before the start message, which looks up the opponent by this id and logs that it is
    // unknown.
    MySingleton::Instance().BossID = "nobody";
    MySingleton::Instance().SetChapterID("nowhere");
    Play(OnStartGameInfo{.PlayerIsSpSkill = 1, .OpponentIsSpSkill = 1, .PlayerSkill = "none", .OpponentSkill = "none"});
    EXPECT_TRUE(log.Contains("_ID: nobody"));
    // Nothing is checked after these two calls. They only have to run through with a hero and a
    // skill that have no data behind them.
    Play(OnHeroHpChangeInfo{By(""), 1, 0, -1});
    Hold("Top/HeroSkillControl", 0.2f);
}

TEST_F(Playback, AppliesAChangeOnceWhateverItsEffectDelivers) {
    // An effect may be unknown or may deliver its hit in its own way and time. Whichever it is,
    // the health must drop by exactly 2 and exactly one piece must be added.
    for (const char* effect : {"", "Null", "NoSuchEffect", "LineClawA", "Star5Card_c_001", "Quake"}) {
        SCOPED_TRACE(effect);
        // Read anew for each effect, because the same enemy loses 2 every time.
        const int health = enemy->Health();
        const std::size_t pieces = Local().BoardCards.size();
        Receive(OnCreatureHpChangeInfo{By(effect, own->NetId), enemy->NetId, 0, -2});
        Play(OnSummonCreatureInfo{
            .CardNetId = Guid::New(), .CardId = "c_003", .BoardX = 2, .BoardY = 2, .EffectID = effect});
        // Leaves time for a late second delivery to show up before counting.
        Wait(4);
        EXPECT_EQ(enemy->HealthNum->ShownText(), std::to_string(health - 2));
        EXPECT_EQ(Local().BoardCards.size(), pieces + 1);
    }
}

TEST_F(Playback, MeleeHurtsBothAndShowsHealthBelowZero) {
    // Sets the values instead of adding to them: the own piece gets health 5 and attack 3, the
    // enemy health 2 and attack -4. The blow leaves the enemy at 2 - 3 = -1, which is shown as it
    // is. The negative attack counts and shows as 0, so the own piece keeps its 5.
    Receive(OnCreatureHpAtkChangeInfo{By(""), own->NetId, 1, 5, 3});
    Receive(OnCreatureHpAtkChangeInfo{By(""), enemy->NetId, 1, 2, -4});
    const Vec3 home = own->PosTF->Position();
    Receive(OnCreatureReadyAttackCreatureInfo{{own->NetId, enemy->NetId}});
    Play(OnCreatureAttackCreatureInfo{{own->NetId, enemy->NetId}});
    EXPECT_EQ(enemy->AttackNum->ShownText(), "0");
    EXPECT_EQ(enemy->HealthNum->ShownText(), "-1");
    EXPECT_EQ(own->Health(), 5);
    // After the blow the attacker is still away from its cell. It goes home only with the
    // attack-back message below.
    EXPECT_GT(own->PosTF->Position().y, home.y);

    Receive(OnCreatureAttackBackCreatureInfo{{own->NetId, enemy->NetId}});
    Play(OnCreatureDeadInfo{enemy->NetId});
    Wait(1);
    // Only x and y are compared, since the conversion drops the height.
    EXPECT_EQ(Vec2(own->PosTF->Position()), Vec2(home));
    EXPECT_FALSE(enemy->ShockEffectPos->IsActive());
    // A dead piece must still be found by its id, so the message of its death alone does not
    // remove it from the client.
    EXPECT_EQ(Local().FindPiece(enemy->NetId), enemy);
}

TEST_F(Playback, KeepsTheIconOfAttachedEffectsAndSpendsARevealedSecret) {
    // Gives null while the icon is hidden, so a texture left on a hidden icon does not count as
    // shown.
    auto icon = [&] {
        return own->SkillIconObj->IsActive() ? own->SkillIconImg->OwnMaterial()->MainTexture() : nullptr;
    };
    // The icon follows the number and kind of attached effects: c_038 alone shows the secret's
    // picture, and c_015 on top of it the one for several.
    Play(OnMonsterAppendEffectInfo{By(""), own->NetId, 0, 0, "c_038"});
    EXPECT_EQ(icon(), own->SecreteTexture);
    Play(OnMonsterAppendEffectInfo{By(""), own->NetId, 1, 0, "c_015"});
    EXPECT_EQ(icon(), own->MultieffectTexture);

    // Revealing the secret uses it up and leaves only c_015, so the icon changes to that of a
    // plain attached effect. Removing that one too hides the icon.
    Receive(OnCreatureTriggerEffectInfo{.TargetCreatureId = own->NetId, .Condition = 1, .SecretEffectID = "c_038"});
    Wait(1);
    // The card's name is looked for while it is on show, one second in. The icon is checked after
    // three more.
    Expect("\"Spike Trap\"");
    Wait(3);
    EXPECT_EQ(icon(), own->AppendeffectTexture);
    Play(OnMonsterRemoveAppendEffectInfo{By(""), own->NetId, 1, 1});
    EXPECT_EQ(icon(), nullptr);
}

TEST_F(Playback, ACellHoldsOneMarkerWhichExplainsItself) {
    const Ref<DeskControl> cell = DeskManager::Instance->CellAt(1, 2);
    // Two markers go to the same cell, and the second has to replace the first, not join it.
    Receive(OnFieldEffectInfo{By(""), 0, 1, 2, "field_001", "field_001"});
    Play(OnFieldEffectInfo{By(""), 0, 1, 2, "field_002", "field_002"});
    EXPECT_EQ(cell->Owner().GetAllInChildren<ClientFieldControl>().size(), 1u);

    // Row 1, column 2 is cell 1 * 4 + 2 = 6, the one that was marked.
    Press(Hand.PointOfCell(6));
    Wait(0.5f);
    Expect("\"Burning Ground\"");
    // Takes the marker away while the finger is still down, so the explanation has to close
    // without a release.
    Play(OnFieldEffectInfo{By(""), 1, 1, 2});
    EXPECT_FALSE(cell->FieldEffectObject);
    ExpectNo("\"Burning Ground\"");
}

TEST_F(Playback, AFatalDrawEndsTheDeal) {
    // The last list runs 1, 0, -1, and the life must stop at 0: the second draw is fatal, so the
    // third is not played.
    Play(OnOpponentDrawCardInfo{0, 3, {2, 2, 2}, {2, 2, 2}, {1, 1, 1}, {1, 0, -1}});
    EXPECT_EQ(Panel(Side::Top).LifeText->GetText(), "0");
}

TEST_F(Playback, ShowsWhatOnlyARemoteServerSends) {
    Receive(OnCreatureNoiesInfo{own->NetId});
    Receive(OnHeroNoiesInfo{0});
    Receive(OnHeroShuffleCardInfo{});
    Receive(OnHeroCardStatusChangeInfo{});
    Receive(OnCreatureShowNumberInfo{own->NetId, "+71"});
    Play(OnHeroShowNumberInfo{1, "-72"});
    // Looks through all the numbers on the board. The odd values +71 and -72 keep other numbers
    // from being taken for these.
    for (const char* text : {"+71", "-72"})
        EXPECT_GE(std::ranges::count(Scenes::FindAll<NumberAct>(), text, &NumberAct::ShownText), 1);
}

TEST_F(Playback, NothingFollowsTheOpponentsDisconnection) {
    // The end of the match comes right behind the disconnection and must not be played, so the
    // match is not marked as finished. The only way on is the button of the box, which leads to
    // Index.
    Receive(OnEnemyDisconnectedInfo{});
    Receive(OnEndGameInfo{});
    Wait(2);
    EXPECT_FALSE(Local().gameFinish);
    Click("\"" + UiText("Button_UI_01") + "\"");
    WaitForScreen("Index");
}

TEST_F(Playback, AnOfflineWinSendsNoReport) {
    // Waits long enough for a report to start. No waiting dialog may be open and the log may not
    // mention one, yet the way out still leads on to the chapter's conversation.
    Receive(OnEndGameInfo{0});
    Wait(5);
    EXPECT_TRUE(WindowUtils::OpenWaitingDialogIDList().empty());
    EXPECT_FALSE(log.Contains("SetPassChapter"));
    Hand.Leave();
    WaitForScreen("ChapterConversation");
}

TEST_F(Playback, TheArenaTimerEndsTheTurnOnceEvenWithTheButton) {
    // Arena mode is on only while the countdown starts. The match then goes on in journey mode
    // with the timer running.
    MySingleton::Instance().GameMode = GameMode::Arena;
    Local().CountDownStart();
    MySingleton::Instance().GameMode = GameMode::JourneyMode;
    const Ref<Image> line = Panel(Side::Bottom).CountdownLineRTF->Get<Image>();
    // The line is still white at 30.5 seconds. At 52.5 it runs at speed 30 and has shrunk to less
    // than a quarter.
    Wait(30.5f);
    EXPECT_EQ(line->Tint, Engine::kWhite);
    Wait(22);
    EXPECT_EQ(line->OwnMaterial()->GetFloat("_Speed"), 30);
    EXPECT_LT(line->Owner().LocalScale().x, 0.25f);

    const int turn = Local().TurnNum;
    // Gives the timer 8 more seconds, so it has to end the turn by about 60.5.
    WaitUntil([&] { return log.Contains("change Turn"); }, "the timer", 8);
    // Ends the turn by hand just after the timer did. The second request must have no effect.
    Local().StopTurn();
    Step(2);
    Hand.WaitForMove();
    const auto lines = log.Texts(Log::Level::Info);
    // One line for the player's turn and one for the opponent's make two. A third would mean that
    // the turn was ended twice.
    EXPECT_EQ(std::ranges::count(lines, "PlayerA 收到回合結束的訊息囉!!"), 2) << "one for each side";
    EXPECT_EQ(Local().TurnNum, turn + 2);
}

}  // namespace
