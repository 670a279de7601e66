#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle_server/server_manager.h"
#include "effect_engine/run_context.h"
#include "support/rules/shipped_tables.h"

namespace Testing {

// Table files held in memory, by their path below the table folder.
struct MemoryTables : KythServer::KythGameManager::TableSource {
    std::map<std::string, std::string> Files;

    std::optional<std::string> ReadBuiltIn(const std::string& path) const override;
};

// A tiny card set that rule tests can rely on while the shipped one is rebalanced:
//
//     grunt  2/3 for 2 mana     archer  3/2 for 3, ranged     wall  1/5 for 1, a building
//     ghost  without health     spark   a spell for 1         trap  a secret for 1
//
// Both heroes have the skill "poke" (2 mana), 20 life, 5 mana and 2 more each turn, and a hand of two from the
// unshuffled deck grunt, spark, archer, wall, trap, grunt. The hand limit is 4. The scripts "mark" and "other" exist in
// every append collection and among the fields; like those of the spells and the skill, they do nothing.
std::shared_ptr<MemoryTables> SmallTables();

// A match on the small tables that is steered by hand, and whose messages and state read as short texts.
// In those texts, and in the JSON inputs of scripts, an id is written as its nickname: "@a". A creature without one
// reads as "@" and its card id, and a card instance as "#" and its card id.
class Duel {
public:
    using Script = KythServer::ServerEffectParser::EffectClass;
    using Lines = std::vector<std::string>;

    explicit Duel(GameMode mode = GameMode::Arena, bool is_offline = false);

    std::shared_ptr<MemoryTables> Source = SmallTables();
    std::shared_ptr<Tables> Config;
    KythServer::ServerManager Server;
    const Kyth::Guid Ids[2] = {Kyth::Guid::New(), Kyth::Guid::New()};

    // The API server: what it was asked, and its answers in order. Without one, it cannot be reached.
    std::vector<Net::HttpRequest> Requests;
    std::vector<std::string> Answers;

    // May be changed until the first registration.
    KythCore::StageContent& Stage() { return Config->StageCollection.StageList.front(); }

    void Register(int seat, std::string token = "", bool against_computer = false);
    // Registers both seats, and forgets what was sent meanwhile.
    void Start();
    void Send(int seat, const MessageProtocol::ServerMessage& message) { Server.InvokeMethod(Ids[seat], message); }
    // Plays the first hand card with that card id.
    void Play(int seat, const std::string& card, int field);
    void EndTurn(int seat);

    KythServer::Core::PlayerState& Player(int seat) { return Server.PlayerAt(seat); }
    // Puts a creature on the board, and forgets what was sent meanwhile.
    KythServer::Core::CreatureState& Summon(const std::string& nickname, const std::string& card, int field, int seat);
    void Nickname(Kyth::Guid id, const std::string& nickname) { nicknames_[nickname] = id; }

    // A call of a node. Its inputs are a JSON array of literals, null for no value, and "$name" for a variable.
    struct Step {
        std::string Node;
        std::string Inputs = "[]";
        std::string Output = "out";
    };
    std::vector<KythServer::ServerEffectParser::ServerEffectParserNodeClass> Nodes(
        const std::vector<Step>& steps) const;
    // A script of one block that fires every time.
    std::shared_ptr<Script> MakeScript(const std::string& trigger, const std::vector<Step>& effects,
                                       const std::vector<Step>& conditions = {}) const;
    void Run(const std::vector<Step>& steps, ServerEffectCacheClass& context);
    // The value as compact JSON without quotes.
    std::string Show(const KythServer::ServerEffectParser::Value& value) const;

    // What the seat was sent since the last call: each message's name and the fields that are not zero. State updates
    // and offers are named only.
    Lines Take(int seat);
    // The same without the state updates and offers.
    Lines TakeEvents(int seat);
    void Forget();
    std::vector<MessageProtocol::ClientMessage> Inbox[2];

    // "@a 2/3 at 12", for each living creature in field order.
    std::string Board() const;
    // "hand grunt spark | deck wall | dead"
    std::string Piles(int seat);

private:
    Net::HttpResponse Answer(const Net::HttpRequest& request);
    std::string NameOf(Kyth::Guid id) const;
    std::string Show(const Kyth::JsonValue& value) const;
    std::string Describe(const MessageProtocol::ClientMessage& message) const;
    std::string WithIds(std::string json) const;

    std::map<std::string, Kyth::Guid> nicknames_;
};

}  // namespace Testing
