// Seats, the start of a match, turns, plays and the end, with the exact messages that the players get.

#include <gmock/gmock.h>

#include "battle_server/battle_api.h"
#include "support/rules/duel.h"

namespace {

using namespace MessageProtocol;
using testing::Contains;
using Testing::Duel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Take shows these state messages by bare name, while the lists from TakeEvents hold only the
// events between them. The fields of a state message are therefore checked through LastOf.
constexpr auto kCard = "OnUpdateUniqueCardAttributes";
constexpr auto kOwnState = "OnUpdatePlayerAttributes";
constexpr auto kOtherState = "OnUpdateOpponentAttributes";
constexpr auto kBoard = "OnUpdateBoard";
constexpr auto kOffer = "OnHowUseCard";

// Gives the newest record of this type that the seat has received and leaves the inbox as it is.
// Without such a message the result is a default record, so a missing message shows up as wrong
// values and not as a crash.
template <class Info>
Info LastOf(const Duel& duel, int seat) {
    Info last;
    for (const ClientMessage& message : duel.Inbox[seat]) {
        if (const Info* record = message.As<Info>()) last = *record;
    }
    return last;
}

// Parsing and printing again takes the sender's spacing out of the comparison.
std::string BodyOf(const Net::HttpRequest& request) { return Kyth::PrintJson(Kyth::ParseJson(request.Body)); }

// Fields are numbered 0 to 15, row times 4 plus column, and the seats see the board turned round:
// field f of one is 15 - f of the other. Stage lists and plays count from their own seat's view.
// In the expected lines a field that is zero or empty is left out, @ marks a creature's id and #
// the id of a card in hand.
TEST(MatchStart, TheSecondPlayerGetsTheBonusAndStageCreaturesComeBeforeAnyCard) {
    Duel duel;
    duel.Source->Files["stage/setboard/one"] =
        R"({"InitBoardList": [{"ID": "one", "List": [{"BoardID": 2, "CardID": "wall"}]}]})";
    // Field 13 of seat 1 is field 2 of seat 0, where the wall already stands (15 - 2 = 13), so the
    // second grunt is not summoned. Owner 1 hands the archer to the opponent of the list's own
    // seat, hence its message shows no CardOwnerIndex, which means seat 0.
    duel.Source->Files["stage/setboard/two"] = R"({"InitBoardList": [{"ID": "two", "List": [
        {"BoardID": 12, "CardID": "grunt"}, {"BoardID": 13, "CardID": "grunt"}, {"BoardID": 0, "CardID": "archer", "Owner": 1}]}]})";
    duel.Source->Files["stage/setgraveyard/old"] =
        R"({"InitGraveyardList": [{"ID": "old", "List": [{"ID": "archer", "Count": 2}]}]})";
    KythCore::StageContent& stage = duel.Stage();
    stage.P1SetBoard = "one";
    stage.P2SetBoard = "two";
    stage.P1Graveyard = "old";
    stage.P1SetSkill = "empty";
    // RCondition 1 lets seat 1 begin, which makes seat 0 the second player, the one with the extra
    // card and crystal. The stage has to be complete before the second registration, since that
    // one starts the match.
    stage.RCondition = stage.CardBouns = stage.CrystalBouns = 1;
    duel.Register(0);
    duel.Register(1);

    EXPECT_THAT(
        duel.TakeEvents(1),
        ElementsAre(
            "OnStartGame TurnDuration=60 HintName=none PlayerIsSpSkill=1 IsDeffence=1 PlayerIndex=1 PlayerNames=Player "
            "OpponentNames=Player OpponentGameIndex=1 PlayerSkill=poke OpponentSkill=empty "
            "PlayerChooseHero=hero_012 OpponentChooseHero=hero_012",
            "OnSummonCreature CurrentPlayerIndex=1 CardNetId=@wall CardId=wall DefaultId=wall BoardX=3 BoardY=1",
            "OnSummonCreature CurrentPlayerIndex=1 CardOwnerIndex=1 CardNetId=@grunt CardId=grunt DefaultId=grunt "
            "CardIndex=1 BoardX=3",
            "OnSummonCreature CurrentPlayerIndex=1 CardNetId=@archer CardId=archer DefaultId=archer",
            "OnStartGameDrawCard PlayerInitialHand=[#grunt,#spark] OpponentInitialHand=2",
            "OnStartGameDrawCardConfirm PlayerInitialHand=[#grunt,#spark] OpponentInitialHand=2",
            StartsWith("OnOpponentDrawCard HandCount=3 DealtCardCount=1"), StartsWith("OnHeroManaChange"),
            "OnStartTurn IsRecipientTheActivePlayer=true Turn=1 Life=20 Mana=7", StartsWith("OnDrawCard"),
            "OnPlayCardToClient CurrentPlayerIndex=1"));
    // The default deck is grunt, spark, archer, wall, trap, grunt, in that order. Two cards make
    // the first hand and the bonus adds the archer. The dead archers come from the stage's
    // graveyard.
    EXPECT_EQ(duel.Piles(0), "hand grunt spark archer | deck wall trap grunt | dead archer archer");
    // Seat 0 has had no turn yet: 5 crystals to start with and 1 as the bonus. Seat 1 shows 7
    // because its turn has already added 2 to its 5.
    EXPECT_EQ(duel.Player(0).Mana(), 6);
}

TEST(MatchStart, RefusedRegistrationsChangeNothing) {
    Duel duel;
    duel.Register(0);
    // This id already has a seat, so asking again, even with other arguments, must not fill the
    // second one.
    duel.Register(0, "", true);
    EXPECT_THAT(duel.Server.Players, SizeIs(1));
    duel.Register(1);
    duel.Forget();
    // Once the match runs, neither a stranger nor a seated player can register. A registration
    // that got through would show as new messages to seat 0 or as a changed hand.
    duel.Server.InvokeMethod(Kyth::Guid::New(), OnRegisterPlayerInfo{});
    duel.Register(1);
    EXPECT_THAT(duel.Take(0), IsEmpty());
    EXPECT_THAT(duel.Player(0).UniqueCardInHand, SizeIs(2));
}

TEST(MatchStart, TheMulliganTakesOneAnswerFromEachSeatAndNoOther) {
    Duel duel;
    duel.Stage().IsMulligan = 1;
    duel.Register(0);
    duel.Send(0, OnCheckStartGameDrawCardInfo{0});  // too early to count
    duel.Register(1);
    duel.Forget();
    // A copy, since the exchange below changes the player's own list.
    const auto first_hand = duel.Player(0).UniqueCardInHand;

    duel.Server.InvokeMethod(Kyth::Guid::New(), OnCheckStartGameDrawCardInfo{0});
    // The first answer of a seat stands: seat 1 says 2 and then 1, and the confirmation further
    // down still has DrawStatus=2. Nothing is sent until seat 0 has answered too, so seat 1 has no
    // message yet.
    duel.Send(1, OnCheckStartGameDrawCardInfo{2});
    duel.Send(1, OnCheckStartGameDrawCardInfo{1});
    EXPECT_THAT(duel.Take(1), IsEmpty());
    duel.Send(0, OnCheckStartGameDrawCardInfo{1});
    EXPECT_THAT(
        duel.TakeEvents(1),
        Contains("OnStartGameDrawCardConfirm DrawStatus=2 PlayerInitialHand=[#grunt,#spark] OpponentInitialHand=2"));
    // Answer 1 swaps the hand for other cards and puts the old ones back: 6 cards less 2 in hand
    // leave 4 in the deck, where a plain discard would leave 2.
    EXPECT_THAT(duel.Player(0).UniqueCardInHand, testing::AllOf(SizeIs(2), testing::Not(Contains(first_hand[0]))));
    EXPECT_THAT(duel.Player(0).Deck, SizeIs(4));

    Duel without_mulligan;
    without_mulligan.Start();
    // On a stage without a mulligan the same answer is ignored, and hand and deck keep the order
    // of the deck list.
    without_mulligan.Send(0, OnCheckStartGameDrawCardInfo{1});
    EXPECT_EQ(without_mulligan.Piles(0), "hand grunt spark | deck archer wall trap grunt | dead");
}

TEST(ChosenDeck, IsFetchedWithTheTokenOrOfflineTakenFromTheBuiltInOnes) {
    Duel online(GameMode::JourneyMode);
    // With IsSelectDeck the chosen deck replaces the stage's for seat 0 alone. Three archers make
    // a hand of two and a deck of one, while seat 1 still draws from the stage's list.
    online.Stage().IsSelectDeck = 1;
    online.Answers = {
        R"({"result": 1, "data": {"hero_id": "hero_012", "deck_content": [{"id": "archer", "card_count": 3}]}})"};
    online.Register(0, "ticket", true);
    ASSERT_THAT(online.Requests, SizeIs(1));
    EXPECT_EQ(online.Requests[0].Url, "http://api.test:7876/api/Card/GetMyDeck");
    EXPECT_LE(online.Requests[0].Timeout, std::chrono::seconds(5)) << "the match stands still while it waits";
    EXPECT_EQ(BodyOf(online.Requests[0]), R"({"deck_id":"0","user_token_id":"ticket"})");
    EXPECT_EQ(online.Piles(0), "hand archer archer | deck archer | dead");
    EXPECT_THAT(online.Piles(1), StartsWith("hand grunt spark |"));

    // The second argument makes the match offline: no request goes out, and the cards come from a
    // built-in deck of three walls.
    Duel offline(GameMode::JourneyMode, true);
    offline.Stage().IsSelectDeck = 1;
    offline.Register(0, "", true);
    EXPECT_THAT(offline.Requests, IsEmpty());
    EXPECT_EQ(offline.Piles(0), "hand wall wall | deck wall | dead");
}

// The match then does not start, and nothing faults: the player has only chosen a deck that cannot be played.
TEST(ChosenDeck, ADeckThatCannotBeHadRefusesTheRegistration) {
    // The count is passed as text and goes into the JSON without quotes, so that -1 and 2000000000
    // arrive as numbers.
    const auto deck = [](std::string hero, std::string card, std::string count) {
        return R"({"result": 1, "data": {"hero_id": ")" + hero + R"(", "deck_content": [{"id": ")" + card +
               R"(", "card_count": )" + count + "}]}}";
    };
    // A case pairs the answers of the service with a text that the log must contain. The empty
    // list is a request that gets no answer, and the next answer is not JSON. Results 0 and -1 are
    // logged in different words. The others are well-formed decks with an unknown hero, an unknown
    // card or a count out of range.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "APIGetMyDeckResponse: Card/GetMyDeck"},
        {{"<html>"}, "APIGetMyDeckResponse: "},
        {{R"({"result": 0, "result_msg": "No such deck."})"}, "APIGetMyDeckResponse 失敗: No such deck."},
        {{R"({"result": -1, "result_msg": "Down."})"}, "APIGetMyDeckResponse 系統錯誤: Down."},
        {{deck("nobody", "grunt", "1")}, "there is no hero nobody"},
        {{deck("hero_012", "unknown", "1")}, "there is no card unknown"},
        {{deck("hero_012", "grunt", "-1")}, "absurd"},
        {{deck("hero_012", "grunt", "2000000000")}, "absurd"}};
    for (const auto& [answers, reason] : cases) {
        SCOPED_TRACE(reason);
        // The capture has to exist before the registration whose log lines it is to hold.
        const Kyth::Log::Capture log;
        Duel duel(GameMode::JourneyMode);
        duel.Stage().IsSelectDeck = 1;
        duel.Answers = answers;
        duel.Register(0, "ticket", true);
        EXPECT_THAT(duel.Server.Players, IsEmpty());
        EXPECT_THAT(duel.Take(0), IsEmpty());
        EXPECT_TRUE(log.Contains(reason));
        EXPECT_THAT(Kyth::Log::TakeFaults(), IsEmpty());
    }

    const Kyth::Log::Capture log;
    Duel offline(GameMode::JourneyMode, true);
    offline.Stage().IsSelectDeck = 1;
    // The message is written out in full here to name a deck that the built-in ones lack.
    offline.Send(0, OnRegisterPlayerInfo{"Player", true, true, "vs_stage", "nothing", ""});
    EXPECT_THAT(offline.Server.Players, IsEmpty());
    EXPECT_TRUE(log.Contains("沒有這副內建牌組: nothing"));
    EXPECT_THAT(Kyth::Log::TakeFaults(), IsEmpty());
}

TEST(Turn, StartsWithTheseMessagesInThisOrder) {
    Duel duel;
    // Gives seat 1 a draw at the start of its turn, so its hand grows from 2 to 3 with the archer,
    // the third card of the deck.
    duel.Stage().P2EachTurnDraw = 1;
    duel.Start();
    duel.Summon("@a", "wall", 1, 1);
    duel.Send(0, OnBattleTurnEndInfo{});

    // The wall stands on field 1 for seat 0, which is 15 - 1 = 14 for seat 1: row 3, column 2, as
    // the last two values of the creature's record say.
    EXPECT_EQ(LastOf<OnUpdateBoardInfo>(duel, 1).MainBoard[14], duel.Player(1).Board[0]);
    EXPECT_THAT(
        LastOf<OnUpdateCreatureAttributesInfo>(duel, 1),
        testing::FieldsAre(duel.Ids[1], duel.Player(1).Board[0], "wall", true, 1, 5, 1, 2, "Building", 0, "", 1, 3, 2));
    // Seat 1 may place the card on its own nearest row, 12 to 15, except on 14 where the wall
    // stands.
    EXPECT_THAT(*LastOf<OnHowUseCardInfo>(duel, 1).FieldAssignResult, ElementsAre(12, 13, 15));
    // Of the other seat, seat 0 learns numbers only: here 7 crystals, 3 cards in hand and 3 left
    // in the deck.
    EXPECT_THAT(LastOf<OnUpdateOpponentAttributesInfo>(duel, 0),
                testing::FieldsAre(duel.Ids[0], 20, 20, 10, 7, 3, 3, 0));
    constexpr auto kManaGain =
        "OnHeroManaChange TriggerPlayerIndex=1 EffectId=UIGetCrystalEffect TargetPlayerIndex=1 ManaChangeValue=2";
    // Seat 0 is waiting, so it gets no offers, and it sees that one card was dealt but not which.
    EXPECT_THAT(duel.Take(0), ElementsAre("OnUpdateCreatureAttributes", kManaGain, kBoard, kCard, kCard, kOwnState,
                                          "OnStartTurn Turn=2 Life=20 Mana=7", kBoard, kOtherState, kBoard, kOtherState,
                                          "OnOpponentDrawCard HandCount=3 DealtCardCount=1 DealtSource=[0] "
                                          "DealtStatus=[0] DealtDeadCount=[0] LifeChange=[20]",
                                          "OnPlayCardToClient CurrentPlayerIndex=1"));
    // The seat whose turn it is gets one offer more than it has cards: 3 cards, 4 offers. They
    // follow the attributes of the cards, and only this seat's OnDrawCard names the card drawn.
    EXPECT_EQ(
        duel.Take(1),
        (Duel::Lines{"OnUpdateCreatureAttributes",
                     kManaGain,
                     kBoard,
                     kOtherState,
                     kBoard,
                     kCard,
                     kCard,
                     kOwnState,
                     "OnStartTurn IsRecipientTheActivePlayer=true Turn=2 Life=20 Mana=7",
                     kBoard,
                     kCard,
                     kCard,
                     kCard,
                     kOwnState,
                     kOffer,
                     kOffer,
                     kOffer,
                     kOffer,
                     kCard,
                     kCard,
                     kCard,
                     kCard,
                     "OnDrawCard IsStartTurnDeal=true Hand=[#grunt,#spark,#archer] DealtSource=[0] DealtStatus=[0] "
                     "DealtDeadCount=[0] DealtCards=[#archer] LifeChange=[20]",
                     "OnPlayCardToClient CurrentPlayerIndex=1"}));
}

TEST(Turn, OnlyTheActivePlayerEndsItAndStancesFollowTheStage) {
    for (const int is_defence_allowed : {0, 1}) {
        Duel duel;
        duel.Stage().IsDeffence = is_defence_allowed;
        duel.Start();
        // These references are read after later summons, so they depend on the server leaving its
        // creatures in place as more are added.
        auto &grunt = duel.Summon("@a", "grunt", 12, 0), &wall = duel.Summon("@w", "wall", 13, 0),
             &unlisted = duel.Summon("@b", "grunt", 14, 0);
        duel.EndTurn(1);
        EXPECT_THAT(duel.Take(0), IsEmpty());
        // Ids and stances pair up by position: the unknown id takes the first 0, the grunt 1, the
        // wall 0, and for the last grunt no stance is left. An unknown id must not shift the
        // others. The grunt's 1 counts only where the stage allows it, the wall keeps 2 whatever
        // is asked, and the last grunt stays at 0.
        duel.Send(0, OnStopTurnInfo{{Kyth::Guid::New(), grunt.NetId, wall.NetId, unlisted.NetId}, {0, 1, 0}});
        EXPECT_EQ(std::tuple(grunt.Status, wall.Status, unlisted.Status), std::tuple(is_defence_allowed, 2, 0));
    }
}

TEST(Turn, TheStageBringsFieldsAndHintsAtTheirTime) {
    Duel duel;
    // BoardIDMax is not part of the range: 4 to 6 means fields 4 and 5, 1 to 2 means field 1 alone
    // despite Count 2, and 9 to 8 places nothing. No range holds more fields than its Count, so
    // chance has no say in the outcome. The entry without a Round is placed at the start, which
    // gives the two effects counted below.
    duel.Source->Files["stage/setfield/none"] = R"({"SetFieldEffectList": [{"ID": "none", "List": [
        {"FieldType": 1, "BoardIDMin": 4, "BoardIDMax": 6, "Count": 2, "FieldEffectID": "other"},
        {"Round": 2, "BoardIDMin": 1, "BoardIDMax": 2, "Count": 2, "FieldEffectID": "mark", "IconID": "icon"},
        {"Round": 2, "BoardIDMin": 9, "BoardIDMax": 8, "Count": 1}]}]})";
    // Both hints have the same trigger, so the round alone decides that the second stays away.
    duel.Source->Files["stage/sethint/none"] = R"({"InitHintList": [{"ID": "none", "List": [
        {"Trigger": "OnStartTurn", "Round": 2, "Word": "now"}, {"Trigger": "OnStartTurn", "Round": 3, "Word": "later"}]}]})";
    duel.Start();
    EXPECT_THAT(duel.Server.ServerMainBoard.GetAllServerHaveEffectField(), SizeIs(2));

    // With their effects gone, fields 4 and 5 are open to the first entry again. The wall blocks
    // 4, so the next turn renews only 5, which seat 1 sees as 15 - 5 = 10, row 2 and column 2. The
    // mark on field 1 appears to it at 14, row 3 and column 2.
    for (int field : {4, 5}) duel.Server.ServerMainBoard.GetServerField(field).Effect = nullptr;
    duel.Summon("@w", "wall", 4, 0);
    duel.Send(0, OnBattleTurnEndInfo{});
    EXPECT_THAT(duel.TakeEvents(1), ElementsAre(StartsWith("OnHeroManaChange"), StartsWith("OnStartTurn"),
                                                "OnFieldEffect FieldX=3 FieldY=2 AppendEffectId=mark IconID=icon",
                                                "OnFieldEffect FieldX=2 FieldY=2 AppendEffectId=other",
                                                "OnTriggerHint TriggerName=OnStartTurn TriggerRound=2 Word=now",
                                                StartsWith("OnDrawCard"), StartsWith("OnPlayCardToClient")));
}

TEST(Play, ACreatureOfSeatOneIsPaidAnnouncedAndSummonedInEachView) {
    Duel duel;
    duel.Stage().RCondition = 1;
    duel.Start();
    duel.Play(1, "grunt", 13);

    // Board counts from seat 0, so the field 13 that seat 1 chose is 15 - 13 = 2. The grunt costs
    // 2 of the 7 crystals.
    EXPECT_EQ(duel.Board(), "@grunt 2/3 at 2");
    EXPECT_EQ(duel.Player(1).Mana(), 5);
    constexpr auto kHistory = "OnHistory ShowInHistory=1 OwnerIndex=1 CardId=grunt";
    const std::string summon =
        "OnSummonCreature CurrentPlayerIndex=1 CardOwnerIndex=1 CardNetId=@grunt CardId=grunt DefaultId=grunt "
        "CardIndex=1 ";
    // Seat 0 gets the card's attributes first, because the card was hidden in the other hand until
    // now and the next message refers to it by id. Row 0, column 2 here and row 3, column 1 below
    // are the same field.
    EXPECT_THAT(duel.Take(0), ElementsAre(kCard, "OnOpponentPlayCard PlayCardNetId=#grunt HandCount=1", kHistory,
                                          kOtherState, kBoard, summon + "BoardY=2 EffectID=SummonA", kOtherState,
                                          "OnPlayCardToClient CurrentPlayerIndex=1"));
    EXPECT_THAT(duel.Take(1),
                ElementsAre(kHistory, kCard, kOwnState, kBoard, summon + "BoardX=3 BoardY=1 EffectID=SummonA", kCard,
                            kOwnState, kOffer, kOffer, "OnPlayCardToClient CurrentPlayerIndex=1"));
}

TEST(Play, TheOpponentNeverLearnsWhichSecretItWas) {
    Duel duel;
    // The trap is the fifth card of the deck, so only a first hand of five holds it.
    duel.Stage().P1StartHandDraw = 5;
    duel.Start();
    duel.Play(0, "trap", 12);
    EXPECT_EQ(LastOf<OnUpdateUniqueCardAttributesInfo>(duel, 1).CardId, "");
    // For seat 1 the word secret stands in place of the card's name, and the play carries no
    // PlayCardNetId by which the card could be known later. The owner's history does say trap.
    EXPECT_THAT(duel.TakeEvents(1),
                ElementsAre("OnOpponentPlayCard HandCount=4 ExtraCardId=secret",
                            "OnHistory ShowInHistory=1 HistoryType=1 CardId=secret IsSecret=1", "OnPlayCardToClient"));
    EXPECT_THAT(duel.TakeEvents(0), Contains("OnHistory ShowInHistory=1 HistoryType=1 CardId=trap IsSecret=1"));
}

TEST(Play, TheSkillWorksOnceInATurn) {
    Duel duel;
    duel.Start();
    // This is not the skill of the hero, and the request is dropped without a reply.
    duel.Send(0, OnPlayHeroEffectInfo{"empty"});
    EXPECT_THAT(duel.Take(0), IsEmpty());
    duel.Send(0, OnPlayHeroEffectInfo{"poke"});
    EXPECT_THAT(duel.TakeEvents(1),
                ElementsAre("OnOpponentPlayHeroSkill PlayEffectId=poke",
                            "OnHistory ShowInHistory=1 HistoryType=2 CardId=poke", "OnPlayCardToClient"));
    // The second use is refused, so 7 - 2 = 5 crystals remain. After both turns the gain of 2
    // makes 7 again, and the third use brings that down to 5, which shows that the skill was ready
    // once more.
    duel.Send(0, OnPlayHeroEffectInfo{"poke"});
    EXPECT_EQ(duel.Player(0).Mana(), 5);
    duel.EndTurn(0);
    duel.EndTurn(1);
    duel.Send(0, OnPlayHeroEffectInfo{"poke"});
    EXPECT_EQ(duel.Player(0).Mana(), 5);
}

TEST(Play, ARefusalCostsNothingAndResendsTheState) {
    // An attempt gets a fresh match, so none can hide the effect of another. Fields 16 and -1 are
    // the nearest numbers outside the board on either side.
    const std::map<std::string, std::function<void(Duel&)>> refusals = {
        {"the waiting player's card", [](Duel& duel) { duel.Play(1, "spark", 12); }},
        {"the waiting player's skill", [](Duel& duel) { duel.Send(1, OnPlayHeroEffectInfo{"poke"}); }},
        {"a card of the other hand",
         [](Duel& duel) { duel.Send(0, OnPlayCardInfo{duel.Player(1).UniqueCardInHand[1]}); }},
        {"a dear card", [](Duel& duel) { duel.Play(0, "grunt", 12); }},
        {"a dear skill", [](Duel& duel) { duel.Send(0, OnPlayHeroEffectInfo{"poke"}); }},
        {"another hero's skill", [](Duel& duel) { duel.Send(0, OnPlayHeroEffectInfo{"prod"}); }},
        {"field 16", [](Duel& duel) { duel.Play(0, "spark", 16); }},
        {"field -1", [](Duel& duel) { duel.Play(0, "spark", -1); }},
    };
    for (const auto& [name, attempt] : refusals) {
        SCOPED_TRACE(name);
        Duel duel;
        duel.Start();
        // One crystal is less than the 2 that the grunt and the skill cost, which makes both too
        // dear.
        duel.Player(0).SetMana(1);
        attempt(duel);
        // The reply does not depend on the attempt, nor on which seat made it. Both seats get the
        // state again, and seat 0, whose turn it is, also gets its offers: 2 cards and one more
        // make 3.
        EXPECT_THAT(duel.Take(0),
                    ElementsAre(kOffer, kOffer, kOffer, kCard, kCard, kOwnState, kOtherState, "OnPlayCardToClient"));
        EXPECT_THAT(duel.Take(1), ElementsAre(kOtherState, kCard, kCard, kOwnState, "OnPlayCardToClient"));
        EXPECT_EQ(duel.Player(0).Mana(), 1);
        // A refused play must not move a counter, because the counters are posted when the match
        // ends.
        EXPECT_THAT(duel.Player(0).RecordCollection.recordlist, IsEmpty());
    }
}

TEST(MatchEnd, HappensOnceAndPostsEachPlayersCountersEvenWhenOnePostFails) {
    Duel duel;
    // Seat 0's post comes first and gets an answer that is not JSON. Seat 1's post must go out all
    // the same.
    duel.Answers = {"not json", R"({"result": 1})"};
    duel.Register(0, "zero");
    duel.Register(1, "one");
    duel.Play(0, "grunt", 12);
    duel.Send(0, OnPlayHeroEffectInfo{"poke"});
    duel.Forget();
    const Kyth::Log::Capture log;
    // Life stops at 20, so 25 changes nothing and the fall to -2 is one of 22, the value of seat
    // 0's counter 001. That fall ends the match. Seat 0's own loss of life and its turn end come
    // too late to matter, hence the single OnEndGame.
    duel.Player(1).SetLife(25);
    duel.Player(1).SetLife(-2);
    duel.Player(0).SetLife(0);
    duel.Send(0, OnBattleTurnEndInfo{});
    duel.Send(1, OnRegisterPlayerDisconnectInfo{});

    EXPECT_THAT(duel.Take(0), ElementsAre("OnEndGame", "OnEnemyDisconnected TargetPlayerIndex=1"));
    ASSERT_THAT(duel.Requests, SizeIs(2));
    EXPECT_EQ(duel.Requests[0].Url, "http://api.test:7876/api/Mission/SetRecordlistCountAll");
    EXPECT_LE(duel.Requests[0].Timeout, std::chrono::seconds(5));
    EXPECT_THAT(Kyth::FromJson<KythCore::SetRecordlistCountAllAsk>(duel.Requests[0].Body).recordlist,
                testing::ResultOf(
                    [](const auto& counters) {
                        std::string text;
                        // Cutting seven characters removes the common prefix, so record_024
                        // becomes 024.
                        for (const auto& [id, count] : counters)
                            text += id.substr(7) + "=" + std::to_string(count) + " ";
                        return text;
                    },
                    "024=4 014=1 002=1 025=1 001=22 026=1 049=1 027=1 029=1 "));
    EXPECT_EQ(
        BodyOf(duel.Requests[1]),
        R"({"user_token_id":"one","recordlist":[{"record_id":"record_026","count":1},{"record_id":"record_049","count":1}]})");
    EXPECT_FALSE(log.Contains("zero")) << "the token stays out of the log";
}

TEST(MatchEnd, AStoryMatchPostsOnlyWhatWasPlayedAndNothingWithoutAToken) {
    // The computer's seat makes no post of its own: one request with a token, none without.
    for (const std::string token : {"ticket", ""}) {
        Duel duel(GameMode::JourneyMode);
        duel.Register(0, token, true);
        duel.Player(1).SetLife(0);
        ASSERT_THAT(duel.Requests, SizeIs(token.empty() ? 0 : 1));
        for (const auto& request : duel.Requests) {
            // The opening bracket of the list belongs to the expected ending, so this counter is
            // the only one. Its 20 is the life that seat 1 lost.
            EXPECT_THAT(BodyOf(request), testing::EndsWith(R"([{"record_id":"record_001","count":20}]})"));
        }
    }
}

TEST(MatchEnd, ADisconnectionFinishesTheMatchForGood) {
    Duel duel;
    duel.Register(0, "zero");
    duel.Register(1, "one");
    duel.Forget();
    // A stranger's disconnection must not end the match. Seat 0's does, and after it the
    // registration, the skill and the second disconnection have no effect.
    duel.Server.InvokeMethod(Kyth::Guid::New(), OnRegisterPlayerDisconnectInfo{});
    duel.Send(0, OnRegisterPlayerDisconnectInfo{});
    duel.Register(0);
    duel.Send(1, OnPlayHeroEffectInfo{"poke"});
    duel.Send(1, OnRegisterPlayerDisconnectInfo{});

    EXPECT_TRUE(duel.Server.GameFinished);
    EXPECT_THAT(duel.Take(1), ElementsAre("OnEnemyDisconnected"));
    // The post is for the player who stayed; the one who left gets none.
    ASSERT_THAT(duel.Requests, SizeIs(1));
    EXPECT_THAT(BodyOf(duel.Requests[0]), testing::AllOf(HasSubstr(R"("one")"), HasSubstr("record_027")));
}

TEST(MatchEnd, AMatchThatNeverBeganPostsNothingWhenAPlayerLeaves) {
    // There are two ways not to begin: seat 1 is still free, or both seats are taken but the stage
    // names a hint list that does not exist.
    for (const bool has_hints : {true, false}) {
        SCOPED_TRACE(has_hints ? "the other seat is still free" : "the stage lacks its hints");
        Duel duel;
        if (!has_hints) duel.Stage().SetHint = "missing";
        duel.Register(0, "zero");
        if (!has_hints) duel.Register(1, "one");
        duel.Send(0, OnRegisterPlayerDisconnectInfo{});

        EXPECT_FALSE(duel.Server.GameStarted);
        EXPECT_FALSE(duel.Server.GameFinished);
        EXPECT_THAT(duel.Requests, IsEmpty());
        // Clears what the failed start may have left, so that it does not turn up where no faults
        // are expected.
        Kyth::Log::TakeFaults();
    }
}

TEST(MatchEnd, APostRunsTheActionOfItsResult) {
    Duel duel;
    duel.Answers = {R"({"result": 1})", R"({"result": 0, "result_msg": "no"})", R"({"result": -1})",
                    R"({"result": 5})"};
    std::string outcomes;
    const Kyth::Log::Capture log;
    // Result 1 runs the first action, 0 and -1 the second, and 5 neither, so four posts give three
    // signs. The loop bound holds because used answers stay in the list.
    for (std::size_t i = 0; i < duel.Answers.size(); ++i) {
        KythServer::BattleApi::SendSetRecordlistCount(duel.Server.Environment, "t", "record_001", 2,
                                                      {[&] { outcomes += '+'; }, [&] { outcomes += '-'; }});
    }
    EXPECT_EQ(outcomes, "+--");
    EXPECT_TRUE(log.Contains("SendSetRecordlistCount 失敗: no"));
    EXPECT_EQ(BodyOf(duel.Requests[0]), R"({"user_token_id":"t","record_id":"record_001","count":2})");
}

TEST(Dispatch, AnUnknownOrFailingOperationIsLoggedAndTheNextIsHandled) {
    Duel duel;
    const Kyth::Log::Capture log;
    // The unknown name gives the first error line. The Name of the wrong type gives the other two,
    // and together the calls leave one fault. The failed registration takes no seat, so the same
    // player can still register below.
    duel.Server.InvokeMethod("OnCheat", duel.Ids[0], "{}");
    duel.Server.InvokeMethod("OnRegisterPlayer", duel.Ids[0], R"({"Name": 5})");
    EXPECT_THAT(log.Texts(Kyth::Log::Level::Error),
                ElementsAre("找不到: OnCheat 的方法，請檢查", "OnRegisterPlayer", "ServerManager InvokeMethod"));
    EXPECT_THAT(Kyth::Log::TakeFaults(), SizeIs(1));
    duel.Server.InvokeMethod("OnRegisterPlayer", duel.Ids[0], R"({"Name": "Wren"})");
    EXPECT_EQ(duel.Player(0).Name, "Wren");
}

TEST(Computer, PlaysWhatItCanAffordThenItsSkillAndHandsTheTurnBack) {
    for (const auto& [skill, mana_left] : {std::pair{"null", 2}, {"empty", 4}, {"Empty", 4}, {"unknown", 4}}) {
        SCOPED_TRACE(skill);
        Duel duel(GameMode::JourneyMode);
        duel.Stage().P2SetSkill = skill;
        // The computer begins here. It needs no mulligan answer from outside, so that of seat 0 is
        // enough to start the match.
        duel.Stage().RCondition = duel.Stage().IsMulligan = 1;
        duel.Register(0, "", true);
        duel.Send(0, OnCheckStartGameDrawCardInfo{0});
        EXPECT_EQ(duel.Server.CurrentTurn, 2);
        // The grunt costs 2 and the spark 1 of its 7 crystals, which leaves 4. With "null" it has
        // a skill to use for 2 more; the other three names leave it without one.
        EXPECT_EQ(duel.Player(1).Mana(), mana_left);
        // The computer places its cards on fields 0 to 3 in this numbering, so the grunt has
        // already gone one row forward. The column is left open.
        EXPECT_THAT(duel.Board(), testing::MatchesRegex("@grunt 2/3 at [4-7]"));
        EXPECT_THAT(duel.Inbox[1], IsEmpty());
    }
}

TEST(Computer, KeepsCardsForWhichItIsOfferedNoFieldOrNoAnswer) {
    for (const bool is_answered : {true, false}) {
        Duel duel(GameMode::JourneyMode);
        // One case empties the start node of the first assign rule, which leaves the computer
        // without an answer. The other fills the four fields on which it could place a card.
        if (!is_answered) duel.Config->CardAssignCollection.AssignList[0].StartNode->clear();
        duel.Register(0, "", true);
        for (int field = 0; is_answered && field < 4; ++field) duel.Summon("@w", "wall", field, 1);
        duel.EndTurn(0);
        EXPECT_EQ(duel.Server.CurrentTurn, 3);
        // Its 5 crystals and the gain of 2 are all still there, so neither a card nor the skill
        // was paid for.
        EXPECT_EQ(duel.Player(1).Mana(), 7);
    }
}

}  // namespace
