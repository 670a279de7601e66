/*
 * Plays a match in one loop without threads or waiting of its own. The server hands outgoing
 * messages to Deliver, which passes them to the addressed random player, and Step carries one
 * player's owed operation back to the server. The delivery callback captures this object, so it
 * must stay where it was built. One generator supplies the other seeds and the deck choices, so
 * the order of draws is part of what a seed means.
 */
#include "support/rules/random_match.h"

#include "support/rules/shipped_tables.h"

namespace Testing {

using namespace MessageProtocol;

// Members initialise in declaration order, and Server is declared before stage_, so the mode is
// read from stage before it is moved away.
RandomMatch::RandomMatch(std::string stage, std::uint64_t seed)
    : Server({
          .Config = ShippedTables(),
          .Mode = stage == "vs_stage" ? GameMode::Arena : GameMode::JourneyMode,
          .IsOffline = true,
          .Deliver = [this](Kyth::Guid player, ClientMessage message) { Deliver(player, message); },
      }),
      stage_(std::move(stage)),
      random_(seed) {
    Kyth::RulesRandom().Seed(random_.NextBits());
    const int humans = Server.Environment.Mode == GameMode::Arena ? 2 : 1;
    for (int seat = 0; seat < humans; ++seat) {
        Seats.push_back({Kyth::Guid::New(), RandomPlayer(Server.Config().SkillCollection, random_.NextBits())});
    }
    Server.OnCallServerStart();
}

void RandomMatch::Register() {
    const auto& decks = Server.Config().UserDeck.UserDeck;
    for (const Seat& seat : Seats) {
        Server.InvokeMethod(seat.Id, OnRegisterPlayerInfo{
                                         .Name = "Random",
                                         .IsBattleAI = Seats.size() == 1,
                                         .IsHuman = true,
                                         .FullStageID = stage_,
                                         .SelectDeckID = decks[random_.Below(std::ssize(decks))].DeckId,
                                     });
    }
}

// At most one operation is sent per call, because its messages may change what either player owes.
bool RandomMatch::Step() {
    for (Seat& seat : Seats) {
        if (const auto operation = seat.Player.NextOperation()) {
            Server.InvokeMethod(seat.Id, *operation);
            return true;
        }
    }
    return false;
}

void RandomMatch::Play() {
    Register();
    while (Step()) {
    }
}

void RandomMatch::Deliver(Kyth::Guid player, const ClientMessage& message) {
    for (int seat = 0; seat < std::ssize(Seats); ++seat) {
        if (Seats[seat].Id != player) continue;
        if (Observer) Observer(seat, message);
        Seats[seat].Player.Receive(message);
    }
}

}  // namespace Testing
