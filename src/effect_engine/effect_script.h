#pragma once

// The scripts that say what cards, skills and fields do, as their files hold them. See docs/rules.md.

#include <string_view>

#include "core/describe.h"
#include "effect_engine/script_value.h"

class ServerEffectCacheClass;

namespace boost::json {
class value;
}

namespace KythServer {
class ServerManager;
}

namespace KythServer::ServerEffectParser {

// A list written in a script. A run shares it with its variables, while a copy of the script gets one of its own.
template <class List>
struct ListLiteral {
    ListLiteral() = default;
    ListLiteral(const ListLiteral& other) : Items(other.Items ? std::make_shared<List>(*other.Items) : nullptr) {}
    ListLiteral(ListLiteral&&) noexcept = default;
    ListLiteral& operator=(ListLiteral other) noexcept {
        Items = std::move(other.Items);
        return *this;
    }

    Shared<List> Items;  // null when the file gives none
};

// Defined for the three kinds of list.
template <class List>
void ReadJson(const boost::json::value& value, ListLiteral<List>& literal);

// One step of a script: it stores a literal under OutputID, or calls the node NodeID with the variables of Import.
struct ServerEffectParserNodeClass {
    std::string Type;
    std::string NodeID;
    Text OutputID;
    std::vector<std::string> Import;
    int IntValue = 0;
    ListLiteral<Ints> IntArray;
    Text StringValue;
    ListLiteral<Texts> StringArray;
    Kyth::Guid GuidValue;
    ListLiteral<Guids> GuidArray;

    // What a literal stores; nothing for a call or an unknown Type.
    std::optional<Value> Literal() const;
    void Load(ServerManager& server, ServerEffectCacheClass& context) const;
};
BOOST_DESCRIBE_STRUCT(ServerEffectParserNodeClass, (),
                      (Type, NodeID, OutputID, Import, IntValue, IntArray, StringValue, StringArray, GuidValue,
                       GuidArray))

// A run fails where it meets a list that the file left out.
using NodeList = std::optional<std::vector<ServerEffectParserNodeClass>>;

// A block: when its trigger comes and all its conditions pass, it runs its effects.
struct StartAddClass {
    int AddType = 0;     // told to the players; 1 has them reveal the creature's secret
    int IsContinue = 0;  // 0: fires once in the life of this copy
    std::string Triggering;
    NodeList TriggerNode;
    NodeList StartNode;
    int Count = 0;

    void Action(ServerManager& server, ServerEffectCacheClass& context, bool status);
};
BOOST_DESCRIBE_STRUCT(StartAddClass, (), (AddType, IsContinue, Triggering, TriggerNode, StartNode, Count))

// The script of a card, skill or field. Whoever holds a copy holds its firing counts.
struct EffectClass {
    std::string Id;
    std::vector<StartAddClass> StartAdd;
    int Count = 0;  // after a run: how often the blocks of this copy have fired

    // With `status`, a creature's remaining blocks are skipped once damage has killed it.
    void Action(ServerManager& server, ServerEffectCacheClass& context, bool status);
};
BOOST_DESCRIBE_STRUCT(EffectClass, (), (Id, StartAdd, Count))

// The script that works out where a card or skill may be played.
struct CardAssignClass {
    std::string Id;
    NodeList StartNode;

    void Action(ServerManager& server, ServerEffectCacheClass& context) const;
};
BOOST_DESCRIBE_STRUCT(CardAssignClass, (), (Id, StartNode))

// The two GetTarget give a fresh copy, or log and give null. It is shared so that a run can keep it alive.
struct EffectCollection {
    std::vector<EffectClass> EffectList;

    std::shared_ptr<EffectClass> GetTarget(std::string_view id) const;
};

struct CardAssignCollection {
    std::vector<CardAssignClass> AssignList;

    std::shared_ptr<CardAssignClass> GetTarget(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(CardAssignCollection, (), (AssignList))

}  // namespace KythServer::ServerEffectParser
