// The actions that end an assignment script: they say where a card or skill may be played.

#include "effect_engine/actions/action_support.h"

namespace KythServer::ServerEffectParser {
namespace {

using KythCore::CardAssignResultClass;

// UseType comes from the run's context, so the same three actions can answer for a card or a
// skill. A field list is present only with kListedFields.
void Answer(Run& run, int assign_type, std::optional<Ints> fields) {
    run.Server.HowUseCardResult({.UseType = run.Context.ComputeAssignCardUseType,
                                 .AssignType = assign_type,
                                 .FieldAssignResult = std::move(fields)},
                                run.Context);
}

// The fields are converted for the seat that the answer is computed for, not for the acting
// player. ComputeAssignPlayer must therefore be set before the script runs.
void SingleFieldAssign(Run& run, Ints fields) {
    const int seat = Required(run.Context.ComputeAssignPlayer, "player to assign for").IndexNum;
    Answer(run, CardAssignResultClass::kListedFields,
           GameReadOnlySetting::BattleBoardRotateConvert(seat, std::move(fields)));
}

// The argument has no influence on the answer, here and in NoneAssign.
void AllFieldAssign(Run& run, int /*unused*/) { Answer(run, CardAssignResultClass::kAnywhere, std::nullopt); }

void NoneAssign(Run& run, int /*unused*/) { Answer(run, CardAssignResultClass::kNowhere, std::nullopt); }

}  // namespace

OperationTable AssignActions() {
    return {KYTH_OPERATION(SingleFieldAssign), KYTH_OPERATION(AllFieldAssign), KYTH_OPERATION(NoneAssign)};
}

}  // namespace KythServer::ServerEffectParser
