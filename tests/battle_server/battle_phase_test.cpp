/*
 * Checks the actions that creatures take on the server when a turn is stopped, without a board on
 * screen. Each test puts pieces on numbered fields, sends the stop and compares the messages, the
 * pieces left and the lives. Fields run row by row from 0 to 15, and seat 0 advances towards 0
 * while seat 1 advances towards 15. Messages give positions as the receiving seat sees them, so
 * the same move reads differently for each.
 */
#include <gmock/gmock.h>

#include "support/rules/duel.h"

namespace {

using namespace MessageProtocol;
using Testing::Duel;
using testing::ElementsAre;

TEST(BattlePhase, SeatOneSeesItsCreaturesActFrontRowFirstInItsOwnView) {
    Duel duel;
    // Set before the start so that seat 1 has the first turn, the one it stops below.
    duel.Stage().RCondition = 1;
    duel.Start();
    // Summoned out of order on purpose. The creatures must act from the front: fields 11, 10, 5
    // and then 0, which seat 1 sees as 4, 5, 10 and 15.
    duel.Summon("@walker", "grunt", 0, 1);
    duel.Summon("@archer", "archer", 5, 1);
    duel.Summon("@raider", "grunt", 11, 1);
    duel.Summon("@fighter", "grunt", 10, 1);
    duel.Summon("@guard", "archer", 14, 0);
    duel.Send(1, OnStopTurnInfo{});

    // The walker goes from field 0 to 4. Seat 1 sees the board turned round, so row 0, column 0
    // becomes 3, 3 and row 1, column 0 becomes 2, 3. The fighter and the guard each deal enough to
    // kill the other, so both die in one exchange.
    EXPECT_EQ(duel.TakeEvents(1),
              (Duel::Lines{
                  "OnEndTurn RecipientNetId=@seat1 IsRecipientTheActivePlayer=true",
                  "OnCreatureReadyAttackHero ActiveCreatureId=@raider",
                  "OnCreatureAttackHero ActiveCreatureId=@raider",
                  "OnCreatureAttackBackHero ActiveCreatureId=@raider",
                  "OnCreatureAttackBackCreature ActiveCreatureId=@raider TargetCreatureId=@raider",
                  "OnCreatureReadyAttackCreature ActiveCreatureId=@fighter TargetCreatureId=@guard",
                  "OnCreatureAttackCreature ActiveCreatureId=@fighter TargetCreatureId=@guard",
                  "OnCreatureAttackBackCreature ActiveCreatureId=@fighter TargetCreatureId=@guard",
                  "OnCreatureDead TargetCreatureId=@guard",
                  "OnCreatureDead TargetCreatureId=@fighter",
                  "OnCreatureAttackBackCreature ActiveCreatureId=@fighter TargetCreatureId=@fighter",
                  "OnCreatureReadyAttackHero ActiveCreatureId=@archer",
                  "OnHeroHpChange TriggerPlayerIndex=1 TriggerCreatureId=@archer EffectId=Arrow HpChangeValue=-3",
                  "OnCreatureAttackBackHero ActiveCreatureId=@archer",
                  "OnCreatureAttackBackCreature ActiveCreatureId=@archer TargetCreatureId=@archer",
                  "OnCreatureMove CreatureId=@walker BoardOldX=3 BoardOldY=3 BoardNewX=2 BoardNewY=3",
                  "OnCreatureAttackBackCreature ActiveCreatureId=@walker TargetCreatureId=@walker",
                  "OnBattleTurnActionEnd CurrentPlayerIndex=1",
              }));
    // The same move as seat 0 sees it, from 0, 0 to 1, 0. Values of zero are left out of the line.
    EXPECT_THAT(duel.TakeEvents(0), testing::Contains("OnCreatureMove CreatureId=@walker BoardNewX=1"));
    // 20 less 2 from the raider and 3 from the archer.
    EXPECT_EQ(duel.Player(0).Life(), 15);
    EXPECT_THAT(duel.Player(0).Dead, ElementsAre("archer"));
    EXPECT_EQ(duel.Server.CurrentTurn, 1) << "the turn passes only with the player's answer";
}

TEST(BattlePhase, ABlowIsFollowedByBothPlayersStates) {
    Duel duel;
    duel.Start();
    for (int seat : {0, 1}) duel.Player(seat).UniqueCardInHand.clear();
    duel.Summon("@a", "archer", 12, 0);
    duel.Summon("@w", "wall", 4, 1);
    duel.Send(0, OnStopTurnInfo{});
    // Take also returns the state updates, which TakeEvents leaves out. The players' states must
    // come after the blow and before the message that closes the attacker's action.
    EXPECT_THAT(
        duel.Take(1),
        ElementsAre("OnEndTurn RecipientNetId=@seat1", "OnUpdateCreatureAttributes", "OnUpdateCreatureAttributes",
                    "OnCreatureReadyAttackCreature ActiveCreatureId=@a TargetCreatureId=@w",
                    "OnCreatureHpChange TriggerCreatureId=@a EffectId=Arrow TargetCreatureId=@w HpChangeValue=-3",
                    "OnCreatureAttackBackCreature ActiveCreatureId=@a TargetCreatureId=@w",
                    "OnUpdateOpponentAttributes", "OnUpdatePlayerAttributes",
                    "OnCreatureAttackBackCreature ActiveCreatureId=@a TargetCreatureId=@a", "OnBattleTurnActionEnd"));
}

TEST(BattlePhase, ReachBlockingAndStances) {
    struct Piece {
        std::string Card;
        int Field, Seat, Stance = 0;
    };
    struct Case {
        std::vector<Piece> Pieces;
        // One entry for each piece, as attack/health and field, in order of field.
        std::string Board;
        int EnemyLife = 20;
    };
    // Stance 0 advances or strikes, 1 and 2 hold their place, and 7 acts like 0. The front piece
    // moves first, so grunts on 8 and 12 end on 4 and 8, but a holding wall blocks the one behind
    // it. An archer shoots over its own wall, 5 - 3 = 2, and is hit back only from the next field,
    // 2 - 1 = 1. A creature that has moved does not strike in the same phase.
    const Case cases[] = {
        {{{"grunt", 8, 0}, {"grunt", 12, 0}}, "@grunt 2/3 at 4, @grunt 2/3 at 8"},
        {{{"wall", 8, 0, 2}, {"grunt", 12, 0}}, "@wall 1/5 at 8, @grunt 2/3 at 12"},
        {{{"grunt", 4, 0, 1}}, "@grunt 2/3 at 4"},
        {{{"grunt", 4, 0, 7}}, "@grunt 2/3 at 4", 18},
        {{{"wall", 1, 0, 2}, {"grunt", 5, 0}}, "@wall 1/5 at 1, @grunt 2/3 at 5", 18},
        {{{"grunt", 2, 0}}, "@grunt 2/3 at 2", 18},
        {{{"grunt", 8, 0}, {"wall", 0, 1, 2}}, "@wall 1/5 at 0, @grunt 2/3 at 4"},
        {{{"archer", 15, 0}, {"wall", 11, 0, 2}, {"wall", 7, 1, 2}},
         "@wall 1/2 at 7, @wall 1/5 at 11, @archer 3/2 at 15"},
        {{{"archer", 11, 0}, {"wall", 7, 1, 2}}, "@wall 1/2 at 7, @archer 3/1 at 11"},
        {{{"archer", 12, 0}}, "@archer 3/2 at 8"},
    };
    for (const Case& test : cases) {
        // A new match for each case, so that no pieces or lost life carry over.
        Duel duel;
        duel.Start();
        for (const Piece& piece : test.Pieces)
            duel.Server.CreateCreature(piece.Card, piece.Field, 0, duel.Player(piece.Seat), 0, "")->Status =
                piece.Stance;
        duel.Send(0, OnStopTurnInfo{});
        EXPECT_EQ(duel.Board(), test.Board);
        EXPECT_EQ(duel.Player(1).Life(), test.EnemyLife) << test.Board;
    }
}

TEST(BattlePhase, StopsAfterTheCreatureThatEndsTheMatch) {
    Duel duel;
    duel.Start();
    // A grunt deals 2, so the first blow brings the life to exactly 0 and the second grunt must
    // not act. The phase still closes with its end message.
    duel.Player(1).SetLife(2);
    duel.Summon("@a", "grunt", 4, 0);
    duel.Summon("@b", "grunt", 5, 0);
    duel.EndTurn(0);
    EXPECT_EQ(duel.Player(1).Life(), 0);
    EXPECT_EQ(duel.TakeEvents(0).back(), "OnBattleTurnActionEnd");
}

TEST(BattlePhase, AnAttackerDestroyedByAScriptDoesNotDieAgainOfTheCounterBlow) {
    Duel duel;
    duel.Start();
    auto& attacker = duel.Summon("@a", "archer", 8, 0);
    duel.Summon("@b", "grunt", 4, 1);
    // Right after its blow the script destroys the archer and puts a wall on the same field 8. The
    // counter blow is still due at that point.
    attacker.Effect = duel.MakeScript("OnCreatureAfterAttack", {{"MonsterDestroy", R"([["@a"], 0, "Null"])"},
                                                                {"SummonMonster", R"([["wall"], [8], 0, 0, 0])"}});
    duel.Send(0, OnStopTurnInfo{});
    // The wall keeps all 5 health, so the counter blow did not fall on the piece that took the
    // archer's place. The archer may be listed among the dead only once.
    EXPECT_EQ(duel.Board(), "@wall 1/5 at 8");
    EXPECT_THAT(duel.Player(0).Dead, ElementsAre("archer"));
}

}  // namespace
