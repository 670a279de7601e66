// The shipped cards with the more intricate scripts do what their texts say.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "core/random.h"
#include "support/rules/duel.h"

namespace {

using Testing::Duel;

// Each test here builds a fresh duel, adds the shipped tables to the duel's own, plays or creates
// one card and compares the result with expected values. Most of the work is table driven: a row
// lists what lies on the board or in the piles, the play, and how many turns then end, and the
// expected result is one string. PlayOut serves both board tables, once with the duel's own seed
// and once over a range of seeds; the pile table has its own loop because it sets hand, deck and
// mana itself. The last two tests create a creature directly, without playing it from the hand.
// The random generator is shared state, so tests that vary chance reseed it after the duel has
// started.
template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// The shipped entries are appended and replace nothing, because the rows mix shipped ids such as
// c_034 with the duel's own grunt, wall and archer. Start comes last, so the match begins with
// both sets in its tables.
void StartWithShippedCards(Duel& duel) {
    const Testing::Tables& shipped = *Testing::ShippedTables();
    Append(duel.Config->CardCollection.CardList, shipped.CardCollection.CardList);
    Append(duel.Config->EffectCollection.EffectList, shipped.EffectCollection.EffectList);
    Append(duel.Config->AppendEffectCollection.EffectList, shipped.AppendEffectCollection.EffectList);
    Append(duel.Config->FieldEffectCollection.EffectList, shipped.FieldEffectCollection.EffectList);
    Append(duel.Config->CardAssignCollection.AssignList, shipped.CardAssignCollection.AssignList);
    duel.Start();
}

struct Piece {
    std::string Card;
    int Field;  // -1: in the graveyard
    // The owner, 0 or 1. Seat 0 is always the one that plays the tested card, so a piece of seat 1
    // is an enemy piece.
    int Seat;
};

struct Case {
    std::string Card;
    // The target handed to Play. A creature or building ends up standing there, as c_002 does at
    // 13; other cards are aimed at it, as c_300 at 1 takes the grunt there from 2/3 to 2/1.
    int Field;
    // Set out in this order before the card is played. The expected board goes by field number
    // instead: the c_124 row lists fields 0, 12 and 3 and reads back 0, 3, 12.
    std::vector<Piece> Pieces;
    // With 0 the board is read straight after the play. With 3, seat 0, seat 1 and seat 0 again
    // end their turns.
    int TurnsEnded;
    std::string Outcome;  // the board, then each seat's life, hand size and graveyard size
};

// Rows for the same card differ in one condition, so keep them together. For c_065 an empty
// graveyard gives a c_060; one archer comes back and leaves the graveyard at 0; a c_005 does not
// qualify and stays, so the count is 1; of two archers one returns and one remains. For c_067 at
// 12, a free field 8 in front takes the new creature, while a wall there sends it to 13, the one
// free side at the edge of the row. That keeps these rows free of chance; rows with several
// allowed outcomes belong in kRandomCases.
const Case kCases[] = {
    // The Forge on the board, first with a creature and then with a building.
    {"c_002", 13, {{"c_034", 12, 0}}, 0, "@c_034 0/5 at 12, @c_002 2/3 at 13 | 20 2 0 | 20 2 0"},
    {"c_007", 13, {{"c_034", 12, 0}}, 0, "@c_034 0/5 at 12, @c_007 1/6 at 13 | 20 2 0 | 20 2 0"},
    {"c_011", 12, {{"wall", 8, 1}}, 1, "@wall 1/3 at 8 | 20 2 1 | 19 2 0"},  // rolls 1 under the duel's seed
    {"c_014",
     13,
     {{"wall", 1, 1}, {"wall", 2, 1}, {"wall", 9, 0}},
     1,
     "@wall 1/4 at 1, @wall 1/5 at 2, @wall 1/5 at 9, @c_014 0/5 at 13 | 20 2 0 | 20 2 0"},
    // The Candle Wraith, given +2/+2, attacks the hero twice.
    {"c_015", 4, {{"c_062", 4, 0}, {"c_005", 9, 1}}, 3, "@c_062 4/5 at 4, @c_005 6/7 at 9 | 18 2 0 | 12 2 0"},
    {"c_016", 9, {{"grunt", 9, 1}}, 0, "@grunt 2/3 at 5 | 20 3 0 | 20 2 0"},
    {"c_036",
     5,
     {{"wall", 1, 1}, {"grunt", 5, 1}, {"grunt", 6, 1}, {"grunt", 9, 0}},
     0,
     "@wall 1/1 at 1, @grunt 2/3 at 6, @grunt 2/3 at 9 | 20 2 0 | 20 2 1"},
    {"c_038", 8, {{"wall", 8, 0}, {"grunt", 4, 1}}, 2, "@wall 1/5 at 8 | 20 2 0 | 20 2 1"},
    {"c_053",
     13,
     {{"wall", 1, 1}, {"grunt", 8, 1}, {"grunt", 12, 0}},
     0,
     "@wall 1/3 at 1, @grunt 2/1 at 8, @grunt 2/3 at 12, @c_053 7/10 at 13 | 20 2 0 | 20 2 0"},
    {"c_061", 12, {{"c_005", 8, 1}}, 1, "@c_005 6/5 at 8, @c_060 2/1 at 12 | 20 2 1 | 20 2 0"},
    {"c_063", 12, {{"grunt", 4, 0}, {"archer", 0, 1}}, 1, "@c_063 3/3 at 8 | 20 2 1 | 20 2 1"},
    {"c_065", 12, {}, 0, "@c_060 2/1 at 12 | 20 2 0 | 20 2 0"},
    {"c_065", 12, {{"archer", -1, 0}}, 0, "@archer 3/2 at 12 | 20 2 0 | 20 2 0"},
    {"c_065", 12, {{"c_005", -1, 0}}, 0, "@c_060 2/1 at 12 | 20 2 1 | 20 2 0"},
    {"c_065", 12, {{"c_093", -1, 0}}, 0, "@c_093 3/7 at 12 | 20 2 0 | 20 2 0"},  // costs 5, has 7 health
    {"c_065", 12, {{"archer", -1, 0}, {"archer", -1, 0}}, 0, "@archer 3/2 at 12 | 20 2 1 | 20 2 0"},
    {"c_066", 8, {{"wall", 8, 0}, {"c_005", 4, 1}}, 2, "@wall 1/4 at 8 | 20 2 0 | 20 2 0"},
    {"c_067", 12, {}, 1, "@c_060 2/1 at 8, @c_067 0/4 at 12 | 20 2 0 | 20 2 0"},
    {"c_067", 12, {{"wall", 8, 0}}, 1, "@wall 1/5 at 8, @c_067 0/4 at 12, @c_060 2/1 at 13 | 20 2 0 | 20 2 0"},
    {"c_068",
     13,
     {{"wall", 8, 1}, {"wall", 9, 1}, {"wall", 10, 0}},
     1,
     "@wall 1/2 at 8, @wall 1/5 at 10, @c_068 6/6 at 13 | 20 2 0 | 20 2 0"},
    {"c_068",
     13,
     {{"wall", 5, 1}, {"wall", 9, 1}, {"wall", 1, 1}},
     1,
     "@wall 1/5 at 1, @wall 1/2 at 5, @c_068 6/6 at 13 | 20 2 0 | 20 2 0"},
    {"c_069", 12, {}, 0, "@c_069 3/3 at 12 | 20 2 0 | 20 1 0"},
    {"c_094",
     12,
     {{"grunt", 7, 1}, {"grunt", 10, 0}},
     2,
     "@grunt 2/3 at 6, @c_094 3/4 at 8, @grunt 2/1 at 11 | 20 2 0 | 20 2 0"},
    {"c_096", 12, {{"grunt", 12, 0}, {"wall", 4, 1}}, 1, "@wall 1/2 at 4, @grunt 3/3 at 12 | 20 2 0 | 20 2 0"},
    {"c_107",
     12,
     {{"grunt", 0, 1}, {"archer", 1, 1}, {"c_005", 13, 0}},
     0,
     "@grunt 2/3 at 0, @c_107 4/3 at 12, @c_005 6/7 at 13 | 20 2 0 | 20 2 1"},
    {"c_123", 12, {}, 1, "@c_123 3/1 at 8 | 20 2 0 | 20 2 0"},
    {"c_124",
     0,
     {{"wall", 0, 1}, {"c_121", 12, 0}, {"c_121", 3, 1}},
     0,
     "@wall 1/1 at 0, @c_121 2/4 at 3, @c_121 2/4 at 12 | 20 2 0 | 18 2 0"},
    {"c_126", 4, {{"grunt", 0, 1}}, 2, "@grunt 2/1 at 4 | 20 2 0 | 20 2 0"},
    {"c_127", 4, {{"grunt", 4, 0}}, 1, "@grunt 4/3 at 4 | 20 2 0 | 15 2 0"},
    {"c_128", 12, {{"archer", 11, 1}}, 2, "@c_128 0/4 at 12 | 20 2 0 | 20 2 1"},
    {"c_184", 12, {{"archer", 8, 1}}, 1, "@c_184 4/4 at 12 | 20 2 0 | 19 2 1"},
    {"c_195", 13, {{"wall", 12, 0}}, 0, "@wall 1/5 at 12, @c_195 5/8 at 13, @c_092 3/3 at 14 | 20 2 0 | 20 2 0"},
    {"c_203", 12, {{"c_005", 8, 1}}, 1, "@c_005 6/2 at 8 | 20 2 0 | 20 2 0"},
    {"c_400", 12, {{"archer", 2, 1}, {"archer", 13, 0}}, 0, "@c_400 2/3 at 12, @archer 3/2 at 13 | 20 2 0 | 20 2 1"},
    {"c_400", 12, {{"grunt", 1, 1}}, 0, "@grunt 2/3 at 1, @c_400 2/3 at 12 | 20 2 0 | 20 2 0"},
    {"c_300",
     1,
     {{"grunt", 1, 1}, {"wall", 6, 1}, {"grunt", 12, 0}},
     0,
     "@grunt 2/1 at 1, @wall 1/3 at 6, @grunt 2/3 at 12 | 20 2 0 | 20 2 0"},
    {"c_300", 1, {{"grunt", 1, 1}, {"grunt", 12, 0}}, 0, "@grunt 2/1 at 1, @grunt 2/3 at 12 | 20 2 0 | 20 2 0"},
};

// Sets out the pieces, plays the card for seat 0 and lets turns end; reads the board, then each seat's life, hand size
// and graveyard size.
std::string PlayOut(const std::string& played, int target, const std::vector<Piece>& pieces, int turns_ended,
                    std::optional<std::uint64_t> seed = std::nullopt) {
    Duel duel;
    StartWithShippedCards(duel);
    // Reseeding after the start means that the rolls depend on this seed and on what follows, not
    // on how many numbers the start drew. Without a seed the generator keeps the state the duel
    // left it in, and the c_011 row in kCases counts on that.
    if (seed) Kyth::RulesRandom().Seed(*seed);
    for (const auto& [card, field, seat] : pieces) {
        // Graveyard pieces go in as card ids and never become creatures, so no summon happens for
        // them.
        if (field < 0) {
            duel.Player(seat).DeadAdd(card);
        } else {
            duel.Server.CreateCreature(card, field, 0, duel.Player(seat), 0, "Null");
        }
    }
    // Set after the start, so the mana for the play is 10 in each row. The outcome string leaves
    // mana out; kPileCases is where costs are checked.
    duel.Player(0).SetMana(10);
    // The card is made and put in hand first because Play takes it from there by id. The hand is
    // thus back at its earlier size unless an effect changes it: 2 in most rows, 3 where c_016 is
    // played.
    duel.Server.GainCardToPlayer(duel.Player(0), duel.Server.CreateCard(played, duel.Player(0)));
    duel.Play(0, played, target);
    // Seat 0 has just played, so it ends the first turn and the seats alternate from there.
    for (int turn = 0; turn < turns_ended; ++turn) duel.EndTurn(turn % 2);

    std::string outcome = duel.Board();
    for (const auto* player : duel.Server.Players) {
        outcome += fmt::format(" | {} {} {}", player->Life(), player->UniqueCardInHand.size(), player->Dead.size());
    }
    return outcome;
}

TEST(ShippedCards, DoWhatTheirTextsSay) {
    // PlayOut builds a new duel for each row, so rows cannot affect each other, and EXPECT_EQ lets
    // the loop go on after a mismatch. The card's name is printed to tell which row failed.
    for (const Case& test : kCases) {
        EXPECT_EQ(PlayOut(test.Card, test.Field, test.Pieces, test.TurnsEnded), test.Outcome)
            << Testing::ShippedTables()->CardCollection.At(test.Card).Name;
    }
}

// Cards that choose at random: over many seeds, every outcome that the text allows comes, and no other.
struct RandomCase {
    std::string Card;
    int Field;
    std::vector<Piece> Pieces;
    int TurnsEnded;
    // Complete strings in the format of Case::Outcome, one for each allowed result.
    std::set<std::string> Outcomes;
};

const RandomCase kRandomCases[] = {
    // The Gravedigger buries one of the two frail archers, never the grunt.
    {"c_400",
     12,
     {{"grunt", 1, 1}, {"archer", 2, 1}, {"archer", 3, 1}},
     0,
     {"@grunt 2/3 at 1, @archer 3/2 at 2, @c_400 2/3 at 12 | 20 2 0 | 20 2 1",
      "@grunt 2/3 at 1, @archer 3/2 at 3, @c_400 2/3 at 12 | 20 2 0 | 20 2 1"}},
    // The Leaping Flame strikes the grunt it is aimed at and one of the two others.
    {"c_300",
     1,
     {{"grunt", 1, 1}, {"archer", 2, 1}, {"wall", 6, 1}},
     0,
     {"@grunt 2/1 at 1, @archer 3/2 at 2, @wall 1/3 at 6 | 20 2 0 | 20 2 0",
      "@grunt 2/1 at 1, @wall 1/5 at 6 | 20 2 0 | 20 2 1"}},
    // The Whispering Crypt, whose front is taken, summons on one side or the other.
    {"c_067",
     13,
     {{"wall", 9, 0}},
     1,
     {"@wall 1/5 at 9, @c_060 2/1 at 12, @c_067 0/4 at 13 | 20 2 0 | 20 2 0",
      "@wall 1/5 at 9, @c_067 0/4 at 13, @c_060 2/1 at 14 | 20 2 0 | 20 2 0"}},
};

TEST(ShippedCards, ThatChooseAtRandomChooseOnlyWhatTheirTextsAllow) {
    for (const RandomCase& test : kRandomCases) {
        std::set<std::string> outcomes;
        // The seeds are fixed, so a run gives the same outcomes each time. A new row needs
        // outcomes likely enough for each to turn up within 20 seeds, or the comparison of the
        // sets fails for a missing one.
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            outcomes.insert(PlayOut(test.Card, test.Field, test.Pieces, test.TurnsEnded, seed));
        }
        EXPECT_EQ(outcomes, test.Outcomes) << Testing::ShippedTables()->CardCollection.At(test.Card).Name;
    }
}

// Seat 0 holds the hand, draws from the deck (top first) and has the mana; the outcome is its piles and mana.
struct PileCase {
    std::string Card;
    int Field;
    std::vector<std::string> Hand;
    std::vector<std::string> Deck;
    // Mana before the tested card is paid for, so a row with 0 turns ended also pins the cost:
    // c_030 takes 10 to 8, c_032 takes it to 6.
    int Mana;
    int TurnsEnded;
    std::string Outcome;
};

// Rows vary which card is on top and what lies below. c_030 and c_032 take the top card or
// nothing: a c_031 or c_005 in second place stays in the deck. c_008 searches deeper, takes the
// first c_012 and leaves a second one, and falls back to the top card if there is none. c_013
// draws two, and a third if a c_005 or c_062 was among them. For c_019 the hand and the starting
// mana both matter: 4 becomes 5 with a c_005 in hand but stays 4 with a grunt, and 6 stays 6.
const PileCase kPileCases[] = {
    {"c_030", 12, {}, {"c_031", "grunt"}, 10, 0, "hand c_031 | deck grunt | dead | mana 8"},
    {"c_030", 12, {}, {"grunt", "c_031"}, 10, 0, "hand | deck grunt c_031 | dead | mana 8"},
    {"c_030", 12, {}, {}, 10, 0, "hand | deck | dead | mana 8"},
    {"c_032", 12, {}, {"c_005", "grunt"}, 10, 0, "hand c_005 | deck grunt | dead | mana 6"},
    {"c_032", 12, {}, {"archer", "c_005"}, 10, 0, "hand | deck archer c_005 | dead | mana 6"},
    {"c_032", 12, {}, {"c_203", "grunt"}, 10, 0, "hand c_203 | deck grunt | dead | mana 6"},  // costs 5, has 4 health
    {"c_032", 12, {}, {"c_062", "grunt"}, 10, 0, "hand | deck c_062 grunt | dead | mana 6"},  // costs 4
    {"c_008", 12, {}, {"grunt", "c_012", "archer"}, 10, 0, "hand c_012 | deck grunt archer | dead | mana 7"},
    {"c_008", 12, {}, {"c_012", "grunt", "c_012"}, 10, 0, "hand c_012 | deck grunt c_012 | dead | mana 7"},
    {"c_008", 12, {}, {"grunt", "archer"}, 10, 0, "hand grunt | deck archer | dead | mana 7"},
    {"c_010", 12, {}, {"c_012", "archer", "wall"}, 10, 3, "hand c_012 archer | deck wall | dead | mana 10"},
    {"c_010", 12, {}, {"archer", "c_012"}, 10, 3, "hand archer | deck c_012 | dead | mana 10"},
    {"c_013", 0, {}, {"c_005", "grunt", "archer"}, 10, 0, "hand c_005 grunt archer | deck | dead | mana 7"},
    {"c_013", 0, {}, {"grunt", "grunt", "archer"}, 10, 0, "hand grunt grunt | deck archer | dead | mana 7"},
    {"c_013", 0, {}, {"grunt", "c_062", "archer"}, 10, 0, "hand grunt c_062 archer | deck | dead | mana 7"},
    {"c_019", 12, {"c_005"}, {}, 4, 2, "hand c_005 | deck | dead | mana 5"},
    {"c_019", 12, {"c_005"}, {}, 6, 2, "hand c_005 | deck | dead | mana 6"},
    {"c_019", 12, {"grunt"}, {}, 4, 2, "hand grunt | deck | dead | mana 4"},
};

TEST(ShippedCards, ThatLookIntoPilesDoWhatTheirTextsSay) {
    for (const PileCase& test : kPileCases) {
        Duel duel;
        StartWithShippedCards(duel);
        KythServer::Core::PlayerState& me = duel.Player(0);
        // The cards dealt at the start have to go, since the outcome lists the whole hand by id.
        me.UniqueCardInHand.clear();
        for (const std::string& card : test.Hand) duel.Server.GainCardToPlayer(me, duel.Server.CreateCard(card, me));
        me.Deck.assign(test.Deck.begin(), test.Deck.end());
        me.SetMana(test.Mana);
        // Added after the row's own hand and played at once, so it does not show up in the
        // expected hand.
        duel.Server.GainCardToPlayer(me, duel.Server.CreateCard(test.Card, me));
        duel.Play(0, test.Card, test.Field);
        for (int turn = 0; turn < test.TurnsEnded; ++turn) duel.EndTurn(turn % 2);
        // Piles gives hand, deck and graveyard; the mana is appended here to complete the format
        // used in the table.
        EXPECT_EQ(duel.Piles(0) + fmt::format(" | mana {}", me.Mana()), test.Outcome)
            << duel.Config->CardCollection.At(test.Card).Name;
    }
}

TEST(ShippedCards, ThePowderGoblinDealsOneToThreeDamage) {
    std::set<int> damages;
    for (int seed = 0; seed < 30; ++seed) {
        Duel duel;
        StartWithShippedCards(duel);
        Kyth::RulesRandom().Seed(seed);
        // The goblin is created and destroyed directly, which sets off its death effect with no
        // battle or turn in between. Nothing else was put on the board, so the damage lands on the
        // hero of seat 1.
        duel.Server.DestroyCreature(*duel.Server.CreateCreature("c_011", 12, 0, duel.Player(0), 0, "Null"));
        // The hero starts at 20, so a life of 18 records a 2. The set is ordered and drops
        // repeats, which is why the check below can name 1, 2, 3 in sequence.
        damages.insert(20 - duel.Player(1).Life());
    }
    EXPECT_THAT(damages, testing::ElementsAre(1, 2, 3));
}

TEST(ShippedCards, TheNightImpCanTakeEveryCard) {
    for (const KythCore::Card& card : Testing::ShippedTables()->CardCollection.CardList) {
        Duel duel;
        StartWithShippedCards(duel);
        // The hand holds net ids, so the server has to make the card first. With this one card as
        // the whole hand there is no choice to make, and each shipped card is taken in its own
        // duel.
        duel.Player(1).UniqueCardInHand = {duel.Server.CreateCard(card.Id, duel.Player(1)).NetId};
        // Creating the creature is enough to set off its effect; it need not be played from a
        // hand.
        duel.Server.CreateCreature("c_069", 12, 0, duel.Player(0), 0, "Null");
        EXPECT_THAT(duel.Player(1).UniqueCardInHand, testing::IsEmpty()) << card.Id;
    }
}

}  // namespace
