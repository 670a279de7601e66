// Checks the shipped battle tables. A broken script would otherwise only leave a line in the log.

#include <gmock/gmock.h>

#include <set>

#include "effect_engine/effect_trigger_handler.h"
#include "effect_engine/operation.h"
#include "support/rules/shipped_tables.h"

namespace {

using namespace KythCore;
using namespace KythServer::ServerEffectParser;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

const Testing::Tables& Shipped() { return *Testing::ShippedTables(); }

bool Holds(const EffectCollection& scripts, const std::string& id) {
    return FindBy(scripts.EffectList, &EffectClass::Id, id);
}

bool IsAssignScript(const std::string& id) {
    return FindBy(Shipped().CardAssignCollection.AssignList, &CardAssignClass::Id, id);
}

// Every node is known, and each input was stored before by a node that gives the kind of value that is wanted.
void CheckNodes(const NodeList& nodes, std::map<std::string, Kind>& variables) {
    // An ASSERT here leaves just this function. The caller carries on with the next list, using
    // the variables recorded so far.
    ASSERT_TRUE(nodes);
    for (const ServerEffectParserNodeClass& node : *nodes) {
        SCOPED_TRACE(node.NodeID + " -> " + node.OutputID.value_or(""));
        // For a literal the kind follows from its value. A node of type "Node" gets its kind from
        // the operation table instead.
        Kind output = KindOf(node.Literal().value_or(Value()));
        if (node.Type == "Node") {
            const OperationTable& table = Nodes().contains(node.NodeID) ? Nodes() : Actions();
            ASSERT_TRUE(table.contains(node.NodeID));
            const Operation& operation = table.at(node.NodeID);
            // Must stop on a mismatch, since the loop below indexes both lists with the same
            // counter.
            ASSERT_EQ(node.Import.size(), operation.Inputs.size());
            for (std::size_t i = 0; i < node.Import.size(); ++i)
                EXPECT_EQ(variables[node.Import[i]], operation.Inputs[i]) << node.Import[i];
            // DrawCard may be called with or without a name for its result. With one, the result
            // counts as a list of ids; without one, the table's own kind applies.
            output = node.NodeID == "DrawCard" && node.OutputID ? Kind::GuidList : operation.Output;
        } else {
            EXPECT_NE(output, Kind::None) << node.Type;
        }
        // A result must be named exactly when there is one, so neither a lost value nor a name
        // without a value gets through.
        EXPECT_EQ(node.OutputID.has_value(), output != Kind::None);
        // Recorded after the inputs were checked, so a node cannot read its own result. A name
        // that is used again takes the newer kind for the nodes that follow.
        if (node.OutputID) variables[*node.OutputID] = output;
    }
}

TEST(ShippedBattleData, ScriptsAreWellFormedAndUseEveryTriggerAndFamilyOfActions) {
    std::set<std::string_view> triggers;
    for (const EffectCollection* scripts :
         {&Shipped().EffectCollection, &Shipped().AppendEffectCollection, &Shipped().SkillPlayEffectCollection,
          &Shipped().AppendSkillPlayEffectCollection, &Shipped().FieldEffectCollection,
          &Shipped().AppendFieldEffectCollection}) {
        for (const EffectClass& script : scripts->EffectList) {
            SCOPED_TRACE(script.Id);
            // Variables are shared by the blocks of a script that have the same trigger, in the
            // order of the blocks. A value stored under one trigger does not count as known under
            // another.
            std::map<std::string, std::map<std::string, Kind>> variables_by_trigger;
            for (const StartAddClass& block : script.StartAdd) {
                auto& variables = variables_by_trigger[block.Triggering];
                // The trigger nodes are checked before the start nodes, which may therefore read
                // what the trigger nodes stored.
                CheckNodes(block.TriggerNode, variables);
                CheckNodes(block.StartNode, variables);
                triggers.insert(block.Triggering);
            }
        }
    }
    // Works in both directions: a trigger that the engine does not know fails, and so does a known
    // one that no script uses.
    EXPECT_THAT(triggers, testing::UnorderedElementsAreArray(TriggerNames()));

    for (const CardAssignClass& script : Shipped().CardAssignCollection.AssignList) {
        SCOPED_TRACE(script.Id);
        std::map<std::string, Kind> variables;
        CheckNodes(script.StartNode, variables);
        // An assign script must finish with one of the assign actions; the nodes before it may be
        // of other sorts. A script without a node list throws at value().
        EXPECT_TRUE(AssignActions().contains(script.StartNode.value().back().NodeID));
    }
    const auto calls = Testing::ShippedCalls();
    for (const OperationTable& family :
         {VisualActions(), StatActions(), PileActions(), BoardActions(), ScriptActions()}) {
        // One call is enough for a family to pass. On failure the first name in the table tells
        // which family it was.
        EXPECT_TRUE(std::ranges::any_of(calls, [&](const auto& call) { return family.contains(call.Node); }))
            << family.begin()->first;
    }
}

TEST(ShippedBattleData, ScriptsCallEveryNodeAndActionButTheLogNodes) {
    std::set<std::string, std::less<>> called;
    for (const Testing::ScriptCallSite& call : Testing::ShippedCalls()) called.insert(call.Node);
    // The nodes of the assign scripts are added from their own collection, so that a node used
    // just there counts as called.
    for (const CardAssignClass& script : Shipped().CardAssignCollection.AssignList) {
        for (const auto& node : script.StartNode.value()) called.insert(node.NodeID);
    }
    for (const OperationTable* table : {&Nodes(), &Actions()}) {
        for (const auto& [name, operation] : *table) {
            // Names that start with "Log" are excused, as the scripts need not call them.
            const bool only_logs = name.starts_with("Log");
            EXPECT_TRUE(only_logs || called.contains(name)) << name;
        }
    }
}

TEST(ShippedBattleData, ScriptsNameCardsFieldsAndScriptsThatExist) {
    // The order is part of the check: MonsterAppendEffectFix picks its collection by index, 0 for
    // cards, 1 for skills and 2 for fields. Another number throws at at().
    const std::array appended = {&Shipped().AppendEffectCollection, &Shipped().AppendSkillPlayEffectCollection,
                                 &Shipped().AppendFieldEffectCollection};
    for (const auto& [script, node, inputs] : Testing::ShippedCalls()) {
        SCOPED_TRACE(script + " " + node);
        // Throws if the input is not a literal string, so a script that computes an id where a
        // fixed one is expected fails the test.
        const auto text = [&](int i) { return std::get<std::string>(inputs.at(i)); };
        std::vector<Text> cards;
        if (node == "UntiConversion" || node == "GainCardInHand") {
            // A card id that a script works out comes from a pile, which holds only cards that exist.
            if (const auto* card = std::get_if<std::string>(&inputs.at(1))) cards.push_back(*card);
        }
        for (const Value& input : inputs) {
            // A list of texts given to an action is taken to hold card ids and is checked in full.
            // Lists given to other nodes are left alone, since they need not name cards.
            const auto* list = std::get_if<Shared<Texts>>(&input);
            if (list && Actions().contains(node)) cards = **list;
        }
        for (const Text& card : cards) EXPECT_TRUE(Shipped().CardCollection.Find(card.value())) << *card;

        // Starts as true so that calls which name no script pass.
        bool exists = true;
        if (node == "FieldEffectReplace")
            exists = Holds(Shipped().FieldEffectCollection, text(1)) && text(3) == text(1);
        // The three append actions differ in where they look: this one in the card scripts, the
        // next in the collection its number selects, and the removal in all three, since its call
        // does not say which kind is meant.
        if (node == "MonsterAppendEffect") exists = Holds(*appended[0], text(2));
        if (node == "MonsterAppendEffectFix") exists = Holds(*appended.at(std::get<int>(inputs[2])), text(3));
        if (node == "MonsterRemoveAppendEffect")
            exists = std::ranges::any_of(appended, [&](const auto* scripts) { return Holds(*scripts, text(2)); });
        EXPECT_TRUE(exists);
    }
}

TEST(ShippedBattleData, EffectsAreNamedAndEachFiveStarCardEntersWithItsOwn) {
    std::set<std::string> five_star_shows;
    for (const auto& [name, awaited, where] : Testing::ShippedEffectUses()) {
        EXPECT_NE(name, "") << where << ": no visual is \"Null\"";
        if (!name.starts_with("Star5Card_")) continue;
        EXPECT_EQ(awaited, Testing::EffectUse::Awaits::End) << where;
        // The last three characters of the effect name are the card's number: "Star5Card_003" may
        // be used only in a place whose name starts with "c_003".
        EXPECT_THAT(where, testing::StartsWith("c_" + name.substr(name.size() - 3)));
        five_star_shows.insert(name);
    }
    // The set drops repeated uses, so this compares the number of different entrance effects with
    // the number of five-star cards. A card without its own effect makes the set too small.
    EXPECT_EQ(std::ssize(five_star_shows), std::ranges::count(Shipped().CardCollection.CardList, 5, &Card::Rarity));
}

TEST(ShippedBattleData, RecordsAreCompleteAndTheirScriptsBearTheirIds) {
    std::set<std::string> ids;
    const auto calls = Testing::ShippedCalls();
    for (const Card& card : Shipped().CardCollection.CardList) {
        SCOPED_TRACE(card.Id);
        // insert reports false for an id that is already there, which exposes two records with the
        // same id.
        EXPECT_TRUE(ids.insert(card.Id).second);
        // Scripts are looked up by DefaultId, not Id, so several versions of a card can share one
        // script.
        EXPECT_TRUE(Holds(Shipped().EffectCollection, card.DefaultId));
        // Holds in both directions: a flag without a script fails, and so does a script that no
        // flag announces.
        EXPECT_EQ(Holds(Shipped().AppendEffectCollection, card.DefaultId), card.HaveAppendEffect != 0);
        EXPECT_TRUE(IsAssignScript(card.OutTheCardType));
        EXPECT_THAT(card.Rarity, AllOf(Ge(0), Le(5)));
        EXPECT_EQ(card.PorS == 1, card.Rarity == 5);
        EXPECT_EQ(card.HaveAppendEffect == 1, card.Race == "Secret");
        EXPECT_THAT(card.Type, AnyOf("Creature", "Spell"));
        // "None" is accepted for the secret card alone. For other cards the last alternative
        // repeats "Neutral" and so adds nothing.
        EXPECT_THAT(card.Heros,
                    AnyOf("Neutral", "Wart", "Shalia", "Emerald", "Ruby", card.Id == kSecretId ? "None" : "Neutral"));
        // A creature reaches the board through a call in its own script, and the prefix also
        // matches longer variants of that node's name. The comparison below fails for a creature
        // that never summons itself and for a spell that does.
        const bool summons_itself = std::ranges::any_of(calls, [&](const auto& call) {
            return call.Script == card.DefaultId && call.Node.starts_with("SummonMonsterWithUniqueCard");
        });
        EXPECT_EQ(summons_itself, card.Type == kCreature);
        EXPECT_EQ(card.Health > 0, card.Type == kCreature);
    }
    for (const Skill& skill : Shipped().SkillCollection.SkillList) {
        // A skill needs two scripts, one for its effect under its own id and one that says how it
        // is aimed, named by OutTheCardID.
        EXPECT_TRUE(Holds(Shipped().SkillPlayEffectCollection, skill.Id) && IsAssignScript(skill.OutTheCardID))
            << skill.Id;
        EXPECT_EQ(Holds(Shipped().AppendSkillPlayEffectCollection, skill.Id), skill.HaveAppendEffect != 0) << skill.Id;
    }
    for (const Field& field : Shipped().FieldCollection.FieldList) {
        EXPECT_TRUE(Holds(Shipped().FieldEffectCollection, field.Id)) << field.Id;
        EXPECT_EQ(Holds(Shipped().AppendFieldEffectCollection, field.Id), field.HaveAppendEffect != 0) << field.Id;
    }
    // A hero's special skill must be a real record. The two reserved skill ids are checked below
    // in the same way.
    for (const Hero& hero : Shipped().HeroCollection.HeroList)
        EXPECT_TRUE(Shipped().SkillCollection.Find(hero.SpSkillID)) << hero.ID;
    EXPECT_THAT(ids, Contains(kSecretId));
    EXPECT_TRUE(Shipped().SkillCollection.Find(kSecretId) && Shipped().SkillCollection.Find(kNoSkillId));
}

TEST(ShippedBattleData, BuiltInDecksCouldBeMadeInTheEditor) {
    EXPECT_TRUE(Shipped().UserDeck.Find("0"));
    for (const UserDeck& deck : Shipped().UserDeck.UserDeck) {
        SCOPED_TRACE(deck.DeckName);
        EXPECT_EQ(deck.GetSize(), 24);
        // Counted by DefaultId, so different versions of a card use up the same allowance.
        std::map<std::string, int> copies;
        for (const UserDeckContent& entry : deck.DeckContent) {
            const Card& card = Shipped().CardCollection.At(entry.ID);
            // A deck may mix neutral cards with those of its own hero's type, and no others.
            EXPECT_THAT(card.Heros,
                        AnyOf("Neutral", Shipped().HeroCollection.GetTarget(deck.DeckHeroId).value().Hero_Type));
            // The sum is raised and tested with each entry: two plain copies followed by one gold
            // copy reach 3, and that 3 is compared with the limit for the gold card's rarity.
            EXPECT_LE(copies[card.DefaultId] += entry.CardCount, kCardinDeckMaxCountForRarity.at(card.Rarity))
                << card.Id;
        }
    }
}

void CheckSeat(const std::string& deck_id, const std::string& board_id, const std::string& graveyard_id,
               const std::string& skill) {
    // An unknown deck, board or graveyard id gives an empty optional, and value() then throws,
    // which fails the stage under test.
    const UserDeck deck = Shipped().LoadGameDefaultDeck(deck_id).value();
    EXPECT_TRUE(Shipped().HeroCollection.Find(deck.DeckHeroId));
    // The computer would play even a card that may go nowhere.
    for (const auto& entry : deck.DeckContent) EXPECT_NE(Shipped().CardCollection.At(entry.ID).OutTheCardType, "never");
    const InitBoard board = Shipped().LoadGameInitBoard(board_id).value();
    for (const auto& entry : board.List) {
        EXPECT_EQ(Shipped().CardCollection.At(entry.CardID).Type, kCreature);
        // Board places run from 0 to 15, both included.
        EXPECT_THAT(entry.BoardID, AllOf(Ge(0), Le(15)));
    }
    const InitGraveyard graveyard = Shipped().LoadGameInitGraveyard(graveyard_id).value();
    // The graveyard check reads DetailType, while the board check above reads Type.
    for (const auto& entry : graveyard.List) EXPECT_EQ(Shipped().CardCollection.At(entry.ID).DetailType, kCreature);
    // The word "null" stands for no preset skill; other values must name a real one.
    EXPECT_TRUE(skill == "null" || Shipped().SkillCollection.Find(skill));
}

TEST(ShippedBattleData, StagesNameWhatExistsAndStayWithinWhatTheBattleScreenShows) {
    // Fixed here because the limits in this test belong to a particular screen. Raising the hand
    // size in the tables should make someone look at that screen too.
    EXPECT_EQ(Shipped().GameProperty.MaxHandSize, 8);
    for (const StageContent& stage : Shipped().StageCollection.StageList) {
        SCOPED_TRACE(stage.ID);
        CheckSeat(stage.P1DeckID, stage.P1SetBoard, stage.P1Graveyard, stage.P1SetSkill);
        CheckSeat(stage.P2DeckID, stage.P2SetBoard, stage.P2Graveyard, stage.P2SetSkill);
        for (int hand : {stage.P1StartHandDraw, stage.P2StartHandDraw}) EXPECT_THAT(hand, AllOf(Ge(1), Le(4)));
        for (int flag : {stage.IsMulligan, stage.IsSelectDeck, stage.IsDeffence}) EXPECT_THAT(flag, AnyOf(0, 1));
        const SetField schedule = Shipped().LoadGameInitField(stage.BoardEffecdID).value();
        for (const SetFieldContent& entry : schedule.List) {
            EXPECT_TRUE(Shipped().FieldCollection.Find(entry.FieldEffectID));
            // The icon is named separately in the table but has to carry the same id as the field
            // effect.
            EXPECT_EQ(entry.IconID, entry.FieldEffectID);
            // The bounds must differ: an entry with equal minimum and maximum is rejected.
            EXPECT_LT(entry.BoardIDMin, entry.BoardIDMax);
        }
    }
}

// The card, skill or field has a tag file, and each of its tags has texts.
void CheckTags(const Testing::Tables& tables, const std::string& id) {
    const ResourcesLoadPathManager& paths = tables.Paths;
    const auto tags = tables.LoadTable<TagCollection>(paths.TagJsonPath + paths.TagJsonListDataName);
    const auto texts =
        tables.LoadTable<TagLanguageCollection>(paths.TagLanguageJsonPath + paths.TagLanguageJsonListDataName);
    // Each record has its own file, named by its id plus "_tag", so "c_003" is read from
    // "c_003_tag". The id inside must agree with the file name.
    const auto record = tables.LoadTable<CardTag>(paths.TagJsonPath + paths.TagJsonAllFolderName + id + "_tag");
    EXPECT_EQ(record.ID, id);
    for (const auto& [tag] : record.TagList) {
        // A tag without texts becomes a blank record here, so it fails on the empty name below,
        // with the tag in the message, and does not throw.
        const TagLanguage text = texts.GetTarget(tag).value_or(TagLanguage());
        EXPECT_TRUE(tags.Find(tag) && !text.Name.empty() && !text.Describe.empty()) << tag;
    }
}

void CheckTexts(const Testing::Tables& tables, const std::string& id, const std::string& name, const std::string& text,
                const std::string& append_text, int have_append_effect) {
    SCOPED_TRACE(id);
    EXPECT_NE(name, "");
    EXPECT_NE(text, "");
    // The additional text must be present exactly when the flag is set, so a leftover text fails
    // as much as a missing one.
    EXPECT_EQ(append_text.empty(), have_append_effect == 0);
    CheckTags(tables, id);
}

TEST(ShippedBattleData, EveryTextExistsInEveryLanguage) {
    for (const char* language : {"cn", "cht", "jp", "en"}) {
        SCOPED_TRACE(language);
        // The tables are loaded anew for each language, because texts are merged into the cards
        // during the load.
        const auto tables = Testing::LoadShippedTables(language);
        const ResourcesLoadPathManager& paths = tables->Paths;
        for (const Card& card : tables->CardCollection.CardList) {
            // Card texts arrive already merged into the card, and tags are filed under DefaultId.
            // Skills and fields keep their texts in separate tables, which are loaded below.
            CheckTexts(*tables, card.DefaultId, card.Name, card.EffectDescribe, card.AppendEffectDescribe,
                       card.HaveAppendEffect);
            EXPECT_TRUE(!card.RaceName.empty() && card.NameSize > 0 && card.EffectDescribeSize > 0) << card.Id;
        }
        const auto skills = tables->LoadTable<SkillLanguageCollection>(paths.SkillLanguageJsonPath +
                                                                       paths.SkillLanguageJsonListDataName);
        for (const Skill& skill : tables->SkillCollection.SkillList) {
            // A missing translation turns into a blank record, whose empty name and text then fail
            // in CheckTexts under the skill's id.
            const SkillLanguage text = skills.GetTarget(skill.Id).value_or(SkillLanguage());
            CheckTexts(*tables, skill.Id, text.Name, text.Effect, text.AppendEffect, skill.HaveAppendEffect);
        }
        const auto fields = tables->LoadTable<FieldLanguageCollection>(paths.FieldLanguageJsonPath +
                                                                       paths.FieldLanguageJsonListDataName);
        for (const Field& field : tables->FieldCollection.FieldList) {
            const FieldLanguage text = fields.GetTarget(field.Id).value_or(FieldLanguage());
            CheckTexts(*tables, field.Id, text.Name, text.Ability, text.Appendeffect, field.HaveAppendEffect);
        }
        for (const StageContent& stage : tables->StageCollection.StageList) {
            for (const InitHintContent& hint : tables->LoadGameHint(stage.SetHint).List) {
                // The loader has already laid the language's words over the hint, so an empty word
                // here means that neither file supplied one.
                EXPECT_TRUE(!hint.Word.empty() && hint.WordSize > 0) << hint.WordID;
                // Hints are tied to these four moments; a misspelt trigger is caught here.
                EXPECT_THAT(hint.Trigger, AnyOf("InitStageSet", "OnStartTurn", "OnAfterStartTurn", "OnBattleTurn"));
            }
        }
    }
}

}  // namespace
