/*
 * Runs the rules server on a tiny set of tables held in memory and prints what happens as short
 * text. SmallTables supplies the files, Load turns them into tables, and the constructor connects
 * the server to two inboxes and to prepared web answers. Tests act through messages or run effect
 * steps directly; Nodes translates those steps into the server's script nodes. Nicknames replace
 * random ids in both directions: WithIds puts ids into the input, and NameOf turns them back into
 * names for the output.
 */
#include "support/rules/duel.h"

#include <fmt/format.h>

#include "core/random.h"
#include "core/text.h"
#include "effect_engine/operation.h"

namespace Testing {

using namespace KythServer;
using namespace KythServer::ServerEffectParser;
using namespace MessageProtocol;

namespace {

// Only what differs between the cards is written here; AddCards fills in the rest. A card without
// a DetailType becomes a spell, so spark and trap are spells and the others creatures.
constexpr auto kCards = R"({"CardDataList": [
  {"ID": "grunt", "Attack": 2, "Health": 3, "Cost": 2, "DetailType": "Creature", "Race": "Goblin"},
  {"ID": "archer", "Attack": 3, "Health": 2, "Cost": 3, "DetailType": "Creature", "Race": "Elf",
   "AttackType": "IgnoreDistance", "AttackEffectID": "Arrow"},
  {"ID": "wall", "Attack": 1, "Health": 5, "Cost": 1, "DetailType": "Build", "Race": "Building"},
  {"ID": "ghost", "Attack": 1, "DetailType": "Creature", "Race": "Goblin"},
  {"ID": "spark", "Cost": 1, "Race": "Sorcery"},
  {"ID": "trap", "Cost": 1, "Race": "Secret", "HaveAppendEffect": 1}]})";

// A step stores its result under its OutputID, and a later step names it in Import. The last one
// therefore gets the card, the chosen cell and the same "zero" twice.
constexpr auto kSummonBlock = R"({"Triggering": "OnUseCard", "TriggerNode": [], "StartNode": [
  {"Type": "Node", "NodeID": "GetActivateEffectCard", "OutputID": "card"},
  {"Type": "Node", "NodeID": "GetAssignField", "OutputID": "cell"},
  {"Type": "IntValue", "OutputID": "zero"},
  {"Type": "Node", "NodeID": "SummonMonsterWithUniqueCard", "Import": ["card", "cell", "zero", "zero"]}]})";

// The rule by which a card may be placed: it takes a row for the acting player, keeps the empty
// cells of it and offers these as single targets.
constexpr auto kHomeRow = R"({"Id": "home", "StartNode": [
  {"Type": "Node", "NodeID": "GetComputeAssignPlayerIndex", "OutputID": "me"},
  {"Type": "IntValue", "OutputID": "homeRow", "IntValue": 4},
  {"Type": "Node", "NodeID": "GetFieldWithPlayer", "Import": ["me", "homeRow"], "OutputID": "row"},
  {"Type": "Node", "NodeID": "FilterEmptyFieldWithField", "Import": ["row"], "OutputID": "free"},
  {"Type": "Node", "NodeID": "SingleFieldAssign", "Import": ["free"]}]})";

// Both sides have the same values, so a difference between the seats comes from the rules and not
// from the stage. Each "none" refers to an entry that SmallTables provides.
constexpr auto kStage =
    R"({"StageList": [{"ID": "vs_stage", "SetHint": "none", "BoardEffecdID": "none", "IsDeffence": 1,
  "P1DeckID": "deck", "P1Graveyard": "none", "P1SetBoard": "none", "P1SetSkill": "null", "P1StartLife": 20,
  "P1TotalLife": 20, "P1StartMana": 5, "P1AddMana": 2, "P1TotalMana": 10, "P1StartHandDraw": 2, "P1ShuffleNumber": 6,
  "P2DeckID": "deck", "P2Graveyard": "none", "P2SetBoard": "none", "P2SetSkill": "null", "P2StartLife": 20,
  "P2TotalLife": 20, "P2StartMana": 5, "P2AddMana": 2, "P2TotalMana": 10, "P2StartHandDraw": 2, "P2ShuffleNumber": 6}]})";

// Holds six cards, with the grunt in two entries of one copy each.
constexpr auto kDeck = R"({"UserDeck": [{"DeckId": "deck", "DeckHeroId": "hero_012", "DeckContent": [
  {"ID": "grunt", "CardCount": 1}, {"ID": "spark", "CardCount": 1}, {"ID": "archer", "CardCount": 1},
  {"ID": "wall", "CardCount": 1}, {"ID": "trap", "CardCount": 1}, {"ID": "grunt", "CardCount": 1}]}]})";

// Derives the remaining fields, the texts and one effect script for each card. A creature's script
// holds the summoning block; a spell's is empty, so spark gets {"Id": "spark", "StartAdd": []}.
void AddCards(std::map<std::string, std::string>& files) {
    auto cards = Kyth::FromJson<KythCore::CardDataCollection>(kCards);
    KythCore::CardLanguageCollection texts;
    KythCore::CardRacialLanguageCollection races;
    for (KythCore::CardData& card : cards.CardDataList) {
        const bool is_spell = card.DetailType.empty();
        card.DefultID = card.ID;
        card.Type = is_spell ? "Spell" : "Creature";
        card.OutTheCardType = "home";
        texts.CardLanguageList.push_back({card.ID, "The " + card.ID});
        races.CardRacialLanguageList.push_back({card.Race, "Kin of " + card.Race});
        // The doubled braces print as single ones. The block is passed as an argument, so its own
        // braces are not read as placeholders.
        files["card/cardeffect/" + card.ID] =
            fmt::format(R"({{"Id": "{}", "StartAdd": [{}]}})", card.ID, is_spell ? "" : kSummonBlock);
    }
    // Must come after the loop, which completes the cards in place.
    files["card/cardlist"] = Kyth::ToJson(cards);
    files["card/language/en/cardwordlist"] = Kyth::ToJson(texts);
    files["card/language/en/racialwordlist"] = Kyth::ToJson(races);
}

std::shared_ptr<Tables> Load(std::shared_ptr<MemoryTables> source) {
    auto tables = std::make_shared<Tables>(std::move(source), ResourcesLoadPathManager("en"));
    tables->LoadGameConfigurationAtRuntime();
    // Adds two effects that have nothing but an id, "mark" and "other", so that a test can attach
    // and recognise them without any script running.
    for (EffectCollection* scripts : {&tables->AppendEffectCollection, &tables->AppendSkillPlayEffectCollection,
                                      &tables->FieldEffectCollection, &tables->AppendFieldEffectCollection}) {
        scripts->EffectList.push_back({"mark"});
        scripts->EffectList.push_back({"other"});
    }
    return tables;
}

// These messages repeat the current state and are long, so Describe prints just their name and
// TakeEvents drops them.
bool IsStateUpdate(const ClientMessage& message) {
    return message.Name().starts_with("OnUpdate") || message.Code() == OperationToClient::OnHowUseCard;
}

// Wraps a plain value in a node that stores it under the given name. The JSON type decides for
// numbers and for most strings, while the expected kind is needed to tell an id from text and to
// type an array. The number 3 named in0 becomes {"Type": "IntValue", "OutputID": "in0",
// "IntValue": 3}.
ServerEffectParserNodeClass LiteralNode(const std::string& name, const Kyth::JsonValue& value, Kind expected) {
    // Indexed by Kind, so the order must follow that enum. Each name serves both as the node's
    // type and as the key of its value.
    constexpr std::array kTypes = {"", "IntValue", "StringValue", "GuidValue", "IntArray", "StringArray", "GuidArray"};
    Kind kind = expected;
    if (value.is_number()) kind = Kind::Int;
    if (value.is_string() && expected != Kind::Guid) kind = Kind::Text;
    const char* type = kTypes[static_cast<int>(kind)];
    return Kyth::FromJsonValue<ServerEffectParserNodeClass>(
        Kyth::JsonObject{{"Type", type}, {"OutputID", name}, {type, value}});
}

Kind ExpectedKind(const std::string& node, std::size_t input) {
    for (const OperationTable* table : {&Nodes(), &Actions()}) {
        const auto found = table->find(node);
        if (found != table->end() && input < found->second.Inputs.size()) return found->second.Inputs[input];
    }
    // Reached for an unknown operation or a surplus input. It matters mainly for arrays, as
    // LiteralNode types numbers and text by themselves.
    return Kind::IntList;
}

}  // namespace

// The keys in Files leave out the common head of the resource path, so its length is cut off
// before the search.
std::optional<std::string> MemoryTables::ReadBuiltIn(const std::string& path) const {
    const auto file = Files.find(path.substr(ResourcesLoadPathManager::JsonResourceHeadPath.size()));
    return file == Files.end() ? std::nullopt : std::optional(file->second);
}

std::shared_ptr<MemoryTables> SmallTables() {
    auto source = std::make_shared<MemoryTables>();
    source->Files = {
        {"card/cardappendeffect/trap_append", R"({"Id": "trap"})"},
        {"assign/assignlist", R"({"AssignList": [{"Id": "home"}]})"},
        {"assign/allassign/home", kHomeRow},
        {"character/characterlist", R"({"HeroList": [{"ID": "hero_012", "SpSkillID": "poke"}]})"},
        {"skill/skilllist",
         R"({"SkillList": [{"Id": "poke", "Cost": 2, "OutTheCardID": "home"}, {"Id": "empty", "OutTheCardID": "home"}]})"},
        {"skill/allskill/poke", R"({"Id": "poke"})"},
        {"skill/allskill/empty", R"({"Id": "empty"})"},
        {"field/fieldlist", "{}"},
        {"gameSet/gameproperties", R"({"MaxPlayers": 2, "TurnDuration": 60, "MaxHandSize": 4})"},
        {"gameSet/userdeck",
         R"({"UserDeck": [{"DeckId": "0", "DeckHeroId": "hero_012", "DeckContent": [{"ID": "wall", "CardCount": 3}]}]})"},
        {"stage/stagelist", kStage},
        {"stage/defaultdeck/deck", kDeck},
        {"stage/setboard/none", R"({"InitBoardList": [{"ID": "none"}]})"},
        {"stage/setfield/none", R"({"SetFieldEffectList": [{"ID": "none"}]})"},
        {"stage/setgraveyard/none", R"({"InitGraveyardList": [{"ID": "none"}]})"},
        {"stage/sethint/none", R"({"InitHintList": [{"ID": "none"}]})"},
        {"stage/language/en/sethint/none", R"({"InitHintList": [{"ID": "none"}]})"},
    };
    // Must follow the assignment above, which replaces the whole map and would drop the cards.
    AddCards(source->Files);
    return source;
}

// The callbacks hold this object's address, so a Duel has to stay where it was built.
Duel::Duel(GameMode mode, bool is_offline)
    : Config(Load(Source)),
      Server({
          .Config = Config,
          .Mode = mode,
          .IsOffline = is_offline,
          .ApiServerIP = "api.test",
          .Deliver = [this](Kyth::Guid player,
                            ClientMessage message) { Inbox[player == Ids[1]].push_back(std::move(message)); },
          .Fetch = [this](const Net::HttpRequest& request) { return Answer(request); },
      }) {
    // Seeded before the server starts, so that draws and shuffles repeat from test to test.
    Kyth::RulesRandom().Seed(1);
    Nickname(Ids[0], "@seat0");
    Nickname(Ids[1], "@seat1");
    // An id that belongs to no player, for trying out what the rules do with a stranger.
    Nickname(Kyth::Guid::New(), "@nobody");
    Server.OnCallServerStart();
}

// The first request gets the first answer, the second the second, and so on. With one answer
// prepared, the second request fails as if no server were there. Requests are recorded either way.
Net::HttpResponse Duel::Answer(const Net::HttpRequest& request) {
    Requests.push_back(request);
    if (Requests.size() > Answers.size()) return {.Error = "connection refused"};
    return {.Status = 200, .Body = Answers[Requests.size() - 1]};
}

void Duel::Register(int seat, std::string token, bool against_computer) {
    Send(seat, OnRegisterPlayerInfo{"Player", against_computer, true, "vs_stage", "0", std::move(token)});
}

// Drops the messages of the start, so a test sees only what it causes itself.
void Duel::Start() {
    Register(0);
    Register(1);
    Forget();
}

// Plays the first copy in the hand. It returns right after sending, because the play can change
// the very list that the loop walks through.
void Duel::Play(int seat, const std::string& card, int field) {
    for (Kyth::Guid id : Player(seat).UniqueCardInHand) {
        if (Server.GetUniqueCardInAllCard(id).CardId == card)
            return Send(seat, OnPlayCardInfo{.CardNetId = id, .MapIndex = field});
    }
    throw std::logic_error(card + " is not in that hand");
}

void Duel::EndTurn(int seat) {
    Send(seat, OnStopTurnInfo{});
    Send(seat, OnBattleTurnEndInfo{});
}

// Puts the creature on the board directly, without a card or a cost. It empties both inboxes, so
// messages that a test still needs must be taken before.
Core::CreatureState& Duel::Summon(const std::string& nickname, const std::string& card, int field, int seat) {
    Core::CreatureState& creature = *Server.CreateCreature(card, field, 0, Player(seat), 0, "Null");
    Nickname(creature.NetId, nickname);
    Forget();
    return creature;
}

// The quotes are part of the search, so only a whole string is replaced: "@seat1" does not touch
// "@seat10".
std::string Duel::WithIds(std::string json) const {
    for (const auto& [nickname, id] : nicknames_)
        json = Kyth::ReplaceAll(json, '"' + nickname + '"', '"' + id.ToString() + '"');
    return json;
}

// Turns each step into a call, preceded by nodes for its literal inputs. The inputs ["$cell", 3,
// null] give the imports "cell", "in1" and "never stored", with a literal node for in1 placed
// before the call. Names such as in0 return in later steps, so the nodes must run in order.
std::vector<ServerEffectParserNodeClass> Duel::Nodes(const std::vector<Step>& steps) const {
    std::vector<ServerEffectParserNodeClass> nodes;
    for (const Step& step : steps) {
        ServerEffectParserNodeClass call{.Type = "Node", .NodeID = step.Node, .OutputID = step.Output};
        const Kyth::JsonValue inputs = Kyth::ParseJson(WithIds(step.Inputs));
        for (const Kyth::JsonValue& input : Kyth::AsArray(inputs)) {
            std::string name = fmt::format("in{}", call.Import.size());
            if (input.is_null()) {
                // Stands for a missing input: the call asks for a name under which no step is
                // meant to store anything.
                name = "never stored";
            } else if (input.is_string() && Kyth::AsText(input).starts_with('$')) {
                name = Kyth::AsText(input).substr(1);
            } else {
                nodes.push_back(LiteralNode(name, input, ExpectedKind(step.Node, call.Import.size())));
            }
            call.Import.push_back(name);
        }
        nodes.push_back(std::move(call));
    }
    return nodes;
}

std::shared_ptr<Duel::Script> Duel::MakeScript(const std::string& trigger, const std::vector<Step>& effects,
                                               const std::vector<Step>& conditions) const {
    const StartAddClass block{
        .IsContinue = 1, .Triggering = trigger, .TriggerNode = Nodes(conditions), .StartNode = Nodes(effects)};
    return std::make_shared<Script>(Script{"made", {block}});
}

// Executes the steps at once, without a trigger or conditions. The results stay in the caller's
// context, where a test can read them or a later run can use them.
void Duel::Run(const std::vector<Step>& steps, ServerEffectCacheClass& context) {
    for (const ServerEffectParserNodeClass& node : Nodes(steps)) node.Load(Server, context);
}

// Tries a nickname first, then a creature as "@" and its card id, and last a card as "#" and its
// card id. An empty id gives "-", which Describe leaves out.
std::string Duel::NameOf(Kyth::Guid id) const {
    for (const auto& [nickname, known] : nicknames_) {
        if (known == id) return nickname;
    }
    if (const Core::CreatureState* creature = Server.GetCreatureInAllCreature(id)) return "@" + creature->CardId;
    return id.IsEmpty() ? "-" : "#" + Server.GetUniqueCardInAllCard(id).CardId;
}

// Text that parses as an id is shown by name, other text as it stands. Arrays are handled item by
// item, so a list of two ids may read [@seat0,#grunt].
std::string Duel::Show(const Kyth::JsonValue& value) const {
    if (value.is_string()) {
        const auto id = Kyth::Guid::Parse(Kyth::AsText(value));
        return id ? NameOf(*id) : std::string(Kyth::AsText(value));
    }
    if (!value.is_array()) return Kyth::PrintJson(value);
    Lines items;
    for (const Kyth::JsonValue& item : value.get_array()) items.push_back(Show(item));
    return fmt::format("[{}]", fmt::join(items, ","));
}

// Goes through JSON, so that ids held in a value get their names in the same way as those in
// messages.
std::string Duel::Show(const Value& value) const {
    return std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string("nothing");
            } else {
                return Show(Kyth::ToJsonValue(held));
            }
        },
        value);
}

// Prints the name and the fields that are not zero or empty: a field X holding 2 adds " X=2", one
// holding 0 adds nothing. A field missing from the line therefore has its zero value.
std::string Duel::Describe(const ClientMessage& message) const {
    std::string text(message.Name());
    if (IsStateUpdate(message)) return text;
    const Kyth::JsonValue record = Kyth::ParseJson(ToJson(message));
    for (const auto& [key, value] : Kyth::AsObject(record)) {
        const std::string shown = Show(value);
        const bool is_zero = shown.empty() || shown == "0" || shown == "0.0" || shown == "-" || shown == "[]" ||
                             shown == "false" || shown == "null";
        if (!is_zero) text += fmt::format(" {}={}", std::string_view(key), shown);
    }
    return text;
}

Duel::Lines Duel::Take(int seat) {
    Lines lines;
    // The exchange empties the inbox while reading it, so a message is reported once.
    for (const ClientMessage& message : std::exchange(Inbox[seat], {})) lines.push_back(Describe(message));
    return lines;
}

Duel::Lines Duel::TakeEvents(int seat) {
    // The state updates are removed for good; a later Take does not bring them back.
    std::erase_if(Inbox[seat], IsStateUpdate);
    return Take(seat);
}

void Duel::Forget() {
    Inbox[0].clear();
    Inbox[1].clear();
}

// Walks the fields in rising order, so the text does not depend on the order of summoning. The
// field is looked up again from the creature's id, so a mismatch between the two lookups shows in
// the text. A grunt on field 5 reads "@grunt 2/3 at 5".
std::string Duel::Board() const {
    Lines creatures;
    for (int field = 0; field < GameReadOnlySetting::kFieldCount; ++field) {
        if (const Core::CreatureState* creature = Server.GetCreatureInAllCreature(Server.GetCreatureId(field))) {
            creatures.push_back(fmt::format("{} {}/{} at {}", NameOf(creature->NetId), creature->Attack(),
                                            creature->Health(), Server.GetFieldId(creature->NetId)));
        }
    }
    return fmt::format("{}", fmt::join(creatures, ", "));
}

// An empty pile leaves just its word, as in "hand grunt | deck | dead". The cards keep the order
// in which the server holds them.
std::string Duel::Piles(int seat) {
    std::string text = "hand";
    for (Kyth::Guid card : Player(seat).UniqueCardInHand) text += " " + Server.GetUniqueCardInAllCard(card).CardId;
    text += " | deck";
    for (const std::string& card : Player(seat).Deck) text += " " + card;
    text += " | dead";
    for (const std::string& card : Player(seat).Dead) text += " " + card;
    return text;
}

}  // namespace Testing
