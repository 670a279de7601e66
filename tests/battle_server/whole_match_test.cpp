// Whole matches on the shipped tables, played by random players and by hostile ones.

#include <gmock/gmock.h>

#include <set>

#include "support/rules/random_match.h"
#include "support/rules/shipped_tables.h"

namespace {

using namespace KythServer;
using namespace MessageProtocol;
using Testing::RandomMatch;

// The board, the creatures and the players' lists tell one story, and no pile holds what it may not.
void ExpectConsistent(const ServerManager& server) {
    std::size_t living = 0;
    for (const Core::CreatureState& creature : server.AllCreature) {
        living += creature.IsAlive;
        // A living creature must be found on its field and exactly once in its owner's list; a
        // dead one must be in neither place. The failed assertion leaves only this function, so
        // callers have to look at HasFailure themselves.
        ASSERT_EQ(server.GetCreatureId(creature.BoardX, creature.BoardY) == creature.NetId, creature.IsAlive);
        ASSERT_EQ(std::ranges::count(creature.ownerPlayerState->Board, creature.NetId), creature.IsAlive);
        ASSERT_TRUE(!creature.IsAlive || (creature.Health() > 0 && !creature.NearDeath)) << creature.CardId;
    }
    const auto grid = server.ServerMainBoard.GetPlayerMainBoardToArray(Core::PlayerIndexDefinition::One);
    // Free fields hold the empty id. With 16 fields and 13 of them free, 3 creatures must be
    // alive, so the grid cannot name one that the server does not know.
    ASSERT_EQ(grid.size() - std::ranges::count(grid, Kyth::Guid()), living);
    for (const Core::PlayerState* player : server.Players) {
        const std::set<Kyth::Guid> hand(player->UniqueCardInHand.begin(), player->UniqueCardInHand.end());
        // The set drops duplicates, so equal sizes prove that no card is in the hand twice.
        ASSERT_EQ(hand.size(), player->UniqueCardInHand.size());
        ASSERT_LE(std::ssize(hand), server.GameProperty.MaxHandSize);
        for (Kyth::Guid card : hand) ASSERT_EQ(server.GetUniqueCardInAllCard(card).ownerPlayerState, player);
        for (const std::string& card : player->Dead)
            ASSERT_EQ(server.Config().CardCollection.At(card).DetailType, "Creature");
    }
}

// Rebuilds one seat's board from the event messages alone, as the battle client must, and watches what it is shown.
class Spectator : public SelectiveClient {
public:
    // The server is kept by reference and has to outlive the spectator.
    Spectator(const ServerManager& server, int seat) : server_(server), seat_(seat) {}

    void ExpectSameBoardAsServer() const {
        EXPECT_EQ(board_, server_.ServerMainBoard.GetPlayerMainBoardToArray(Core::PlayerIndexDefinition{seat_}));
        // Catches a creature that reached the board without a summon message.
        for (const auto* creature : server_.GetAllPlayerCreatureList())
            EXPECT_TRUE(summoned_.contains(creature->NetId));
    }

    // No field of any message names a card in the other seat's hand.
    void ExpectNothingOfTheOtherHand(const ClientMessage& message) const {
        // Searches the whole text of the message, so a new field is covered without a change here.
        // The hand is read at the moment of the check: a played card has to leave the hand before
        // a message to the other seat may name it.
        const std::string text = ToJson(message);
        for (Kyth::Guid card : server_.PlayerAt(1 - seat_).UniqueCardInHand)
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(card.ToString()))) << message.Name();
    }

    int Endings = 0;

private:
    // Rows and columns are those of this seat's own view, as the messages give them. An index past
    // the end throws.
    Kyth::Guid& At(int row, int column) { return board_.at(row * 4 + column); }

    void OnSummonCreature(const OnSummonCreatureInfo& message) override {
        // The field has to be free first, otherwise the summon would silently overwrite a creature
        // whose death was never announced.
        EXPECT_TRUE(At(message.BoardX, message.BoardY).IsEmpty());
        At(message.BoardX, message.BoardY) = message.CardNetId;
        summoned_.insert(message.CardNetId);
    }
    void OnCreatureMove(const OnCreatureMoveInfo& message) override {
        // A swap serves for a plain move too: the target holds the empty id, which then goes to
        // the old field.
        std::swap(At(message.BoardOldX, message.BoardOldY), At(message.BoardNewX, message.BoardNewY));
    }
    void OnMoveMonsterField(const OnMoveMonsterFieldInfo& message) override {
        std::swap(At(message.CreatureOneX, message.CreatureOneY), At(message.CreatureTwoX, message.CreatureTwoY));
    }
    void OnCreatureDead(const OnCreatureDeadInfo& message) override {
        // Fails on a second death message for the same creature, since the first has already
        // removed its id.
        EXPECT_THAT(board_, testing::Contains(message.TargetCreatureId));
        std::ranges::replace(board_, message.TargetCreatureId, Kyth::Guid());
    }
    void OnEndGame(const OnEndGameInfo&) override { ++Endings; }

    const ServerManager& server_;
    int seat_;
    MainBoardClass::Grid board_;
    std::set<Kyth::Guid> summoned_;
};

// Gives the winner.
int PlayWatched(const std::string& stage, int seed) {
    SCOPED_TRACE(stage + ", seed " + std::to_string(seed));
    RandomMatch match(stage, seed);
    // The spectators have to be listening before the registration, because a stage may summon
    // creatures as the match starts.
    Spectator spectators[] = {{match.Server, 0}, {match.Server, 1}};
    match.Observer = [&](int seat, const ClientMessage& message) {
        if (seed % 5 == 0) spectators[seat].ExpectNothingOfTheOtherHand(message);  // slow: one match in five
        Dispatch(message, spectators[seat]);
    };
    match.Register();
    // HasFailure looks at the whole running test, so the first broken rule also stops the matches
    // that would follow.
    while (match.Step() && !testing::Test::HasFailure()) {
        ExpectConsistent(match.Server);
        for (std::size_t seat = 0; seat < match.Seats.size(); ++seat) spectators[seat].ExpectSameBoardAsServer();
    }
    EXPECT_EQ(spectators[0].Endings, 1);
    EXPECT_FALSE(match.Seats[0].Player.WasStuck());
    EXPECT_THAT(Kyth::Log::TakeFaults(), testing::IsEmpty());
    // A match without a winner gives -1, which is counted as no win for seat 0.
    return match.Seats[0].Player.Winner().value_or(-1);
}

TEST(WholeMatch, EveryShippedStageIsPlayedToItsEndAndCanBeWon) {
    for (const KythCore::StageContent& stage : Testing::ShippedTables()->StageCollection.StageList) {
        const int matches = stage.ID == "vs_stage" ? 200 : 40;
        int wins = 0;
        for (int seed = 0; seed < matches && !HasFailure(); ++seed) wins += PlayWatched(stage.ID, seed) == 0;
        // Stages whose name ends in _h only have to reach their end; the others must be won by
        // seat 0 at least once.
        if (!stage.ID.ends_with("_h")) {
            EXPECT_GT(wins, 0) << stage.ID;
        }
    }
}

TEST(WholeMatch, TheSeedDecidesTheMatch) {
    const auto transcript = [](int seed) {
        std::vector<OperationToClient> codes;
        RandomMatch match("chapter1.2_n", seed);
        match.Observer = [&](int, const ClientMessage& message) { codes.push_back(message.Code()); };
        match.Play();
        return codes;
    };
    // The same seed has to repeat the match message by message, or a failing seed reported by the
    // other tests could not be played again. Only the codes are compared, not the contents.
    EXPECT_EQ(transcript(7), transcript(7));
    EXPECT_NE(transcript(7), transcript(8));
}

// Bodies that name real fields of the operations, with values that are often of the match and often absurd.
class Vandal {
public:
    Vandal(RandomMatch& match, int seed) : match_(match), random_(seed) {}

    void Strike() {
        // The operations to the server are numbered 0 to 6.
        const auto code = static_cast<OperationToServer>(random_.Below(7));
        // A disconnection ends the fun, so most are left out.
        if (code == OperationToServer::OnRegisterPlayerDisconnect && random_.Below(10) != 0) return;
        // A number past the seats stands for a stranger with a new id: one strike in three with
        // two seats, two in three with one.
        const std::size_t seat = random_.Below(3);
        match_.Server.InvokeMethod(NameOf(code), seat < match_.Seats.size() ? match_.Seats[seat].Id : Kyth::Guid::New(),
                                   Body());
    }

private:
    // The choices are worked out before one is taken, so Number uses up both of its random fields
    // whatever it returns. Adding a choice therefore changes what a seed produces.
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[random_.Below(choices.size())];
    }

    // Before there is any object to name, the empty id is used.
    template <class Objects>
    std::string AnyId(const Objects& objects) {
        return (objects.empty() ? Kyth::Guid() : objects[random_.Below(objects.size())].NetId).ToString();
    }

    // Four of the nine choices lie outside the board, at its very edges and at the limits of int.
    int Number() { return Pick({0, 1, 2, random_.Below(16), random_.Below(16), -1, 16, INT32_MAX, INT32_MIN}); }

    // Any JSON value at all, nested a little.
    Kyth::JsonValue Anything(int depth = 0) {
        // Arrays and objects are cases 6 and 7 and can come up only at depth 0 and 1, which bounds
        // the recursion.
        switch (random_.Below(depth < 2 ? 8 : 6)) {
            case 0:
                return nullptr;
            case 1:
                return random_.Below(2) == 0;
            case 2:
                return Number();
            case 3:
                return Pick({-1e99, 0.5, 1e19, -0.0});
            case 4:
                return Pick({"", "x", "00000000-0000-0000-0000-000000000000", "\u00ff\n"});
            case 5:
                return Kyth::JsonValue(std::string_view(AnyId(match_.Server.AllCreature)));
            case 6:
                // Up to three copies of one value, not three different ones.
                return Kyth::JsonArray(random_.Below(4), Anything(depth + 1));
            default:
                return Kyth::JsonObject{{"MapIndex", Anything(depth + 1)}, {"", Anything(depth + 1)}};
        }
    }

    std::string Body() {
        // One body in eight is broken as a whole. Of the rest a third are spoiled field by field,
        // so most strikes get past the reading and reach the rules.
        if (random_.Below(8) == 0)
            return Pick({"", "null", "[]", "{", "7", R"({"MapIndex": 1e99})", R"({"CardNetId": 3})", "{}"});
        Kyth::JsonObject body = Fields();
        if (random_.Below(3) == 0) {
            for (auto& [key, value] : body) {
                if (random_.Below(3) == 0) value = Anything();
            }
        }
        return Kyth::PrintJson(body);
    }

    // One object serves for all operations, since a reader ignores the keys that it does not know.
    // The third creature id is really that of a card, and the stances may be fewer or more than
    // the ids.
    Kyth::JsonObject Fields() {
        const ServerManager& server = match_.Server;
        return Kyth::JsonObject{
            {"IsBattleAI", random_.Below(2) == 0},
            {"IsHuman", random_.Below(4) != 0},
            {"FullStageID", Pick({"chapter1.3_h", "chapter0.1_e", "../stagelist", ""})},
            {"SelectDeckID", Pick({"0", "2", "nope"})},
            {"CheckStatus", Number()},
            {"CardNetId", AnyId(server.AllUniqueCard)},
            {"SkillId", Pick({"skill_002", "skill_007", "skill_012", "skill_013", "empty", "secret", ""})},
            {"MapIndex", Number()},
            {"CreatureId",
             Kyth::JsonArray{AnyId(server.AllCreature), AnyId(server.AllCreature), AnyId(server.AllUniqueCard)}},
            {"CreatureStatus", Kyth::JsonArray(random_.Below(5), Number())},
        };
    }

    RandomMatch& match_;
    Kyth::Random random_;
};

TEST(WholeMatch, AnyOperationInAnyPhaseLeavesTheMatchSound) {
    for (int seed = 0; seed < 150 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        RandomMatch match(seed % 2 == 0 ? "vs_stage" : "chapter1.3_h", seed);
        Vandal vandal(match, seed);
        // Up to four strikes come before the registration, when there may be no players and no
        // board yet.
        for (int i = 0; i < seed % 5; ++i) vandal.Strike();
        match.Register();
        for (int i = 0; i < 150; ++i) {
            // A strike can fall in any phase, and the random player's step then has to cope with
            // what it left. The outcome of the match is not checked, as a disconnection may have
            // ended it.
            vandal.Strike();
            match.Step();
            ExpectConsistent(match.Server);
        }
        Kyth::Log::TakeFaults();  // of unreadable bodies and failed registrations
    }
}

}  // namespace
