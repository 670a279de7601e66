/*
 * Readies script data for a run: it reads lists from JSON, picks the value that a literal step
 * stores and finds scripts by id. Both lookups hand out copies, so a holder's firing counts never
 * reach the collection.
 */
#include "effect_engine/effect_script.h"

#include "core/json.h"
#include "core/log.h"
#include "data/tables/table.h"

namespace KythServer::ServerEffectParser {

template <class List>
void ReadJson(const Kyth::JsonValue& value, ListLiteral<List>& literal) {
    Kyth::FromJsonValue(value, literal.Items);
}
// The header only declares the template, so other files depend on these instances to link. A new
// kind of list needs its own line here.
template void ReadJson(const Kyth::JsonValue&, ListLiteral<Ints>&);
template void ReadJson(const Kyth::JsonValue&, ListLiteral<Texts>&);
template void ReadJson(const Kyth::JsonValue&, ListLiteral<Guids>&);

std::optional<Value> ServerEffectParserNodeClass::Literal() const {
    if (Type == "IntValue") return ToValue(IntValue);
    if (Type == "StringValue") return ToValue(StringValue);
    if (Type == "GuidValue") return ToValue(GuidValue);
    if (Type == "IntArray") return ToValue(IntArray.Items);
    if (Type == "StringArray") return ToValue(StringArray.Items);
    if (Type == "GuidArray") return ToValue(GuidArray.Items);
    return std::nullopt;
}

std::shared_ptr<EffectClass> EffectCollection::GetTarget(std::string_view id) const {
    if (const auto* script = KythCore::FindBy(EffectList, &EffectClass::Id, id)) {
        // The copy reaches down to the literals, whose copy constructor duplicates their lists, so
        // a run that alters a list leaves the collection's own untouched.
        return std::make_shared<EffectClass>(*script);
    }
    Kyth::Log::Error("_id: {}", id);
    Kyth::Log::Error("EffectList.count: {}", EffectList.size());
    for (const EffectClass& script : EffectList) Kyth::Log::Error(script.Id);
    Kyth::Log::Error("效果清單找不到對應ID,請確認錯誤: {}", id);
    return nullptr;
}

std::shared_ptr<CardAssignClass> CardAssignCollection::GetTarget(std::string_view id) const {
    if (const auto* script = KythCore::FindBy(AssignList, &CardAssignClass::Id, id)) {
        return std::make_shared<CardAssignClass>(*script);
    }
    Kyth::Log::Error("卡片出牌指定清單找不到對應ID,請確認錯誤 : {}", id);
    return nullptr;
}

}  // namespace KythServer::ServerEffectParser
