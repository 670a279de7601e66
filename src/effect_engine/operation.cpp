/*
 * Merges the families of nodes and actions into two lookup tables and runs single operations from
 * them. Call lets Check compare the script's values with the parameters before Invoke, which reads
 * them by position and does not count them itself.
 */
#include "effect_engine/operation.h"

#include <fmt/core.h>

namespace KythServer::ServerEffectParser {
namespace {

OperationTable Join(std::initializer_list<OperationTable> families) {
    OperationTable all;
    // insert keeps an entry that is already there, so if two families used one name, the earlier
    // family in the list would win.
    for (const OperationTable& family : families) all.insert(family.begin(), family.end());
    return all;
}

}  // namespace

void Operation::Check(std::span<const Value> inputs) const {
    if (inputs.size() != Inputs.size()) {
        throw std::invalid_argument(fmt::format("takes {} inputs, not {}", Inputs.size(), inputs.size()));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Kind kind = KindOf(inputs[i]);
        if (kind != Kind::None && kind != Inputs[i])
            throw std::invalid_argument(fmt::format("input {} is of the wrong kind", i + 1));
    }
}

void Operation::Call(ServerManager& server, const ScriptCall& call) const {
    Check(call.Inputs);
    Run run{server, call.Context, call.OutputId};
    Invoke(run, call.Inputs);
}

const OperationTable& Nodes() {
    // Built on the first call and kept, so the returned reference stays good.
    static const OperationTable table = Join({QueryNodes(), GeometryNodes(), FilterNodes(), ValueNodes()});
    return table;
}

const OperationTable& Actions() {
    static const OperationTable table =
        Join({AssignActions(), VisualActions(), StatActions(), PileActions(), BoardActions(), ScriptActions()});
    return table;
}

}  // namespace KythServer::ServerEffectParser
