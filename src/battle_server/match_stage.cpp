// What a stage brings in as the turns pass, field effects and hints, and the history of plays.

#include "battle_server/server_manager.h"
#include "data/copy_and_shuffle.h"

namespace KythServer {

using namespace Core;
using namespace MessageProtocol;
using KythCore::SetFieldContent;

namespace {

// An entry of the first kind acts only in the turn that equals its Round. One of the second kind
// acts in each call of SendFiled, whatever its Round.
constexpr int kInOneTurn = 0, kEveryTurn = 1;  // FieldType

// Equal bounds pass. A range with min 7 and max 3 is logged and only that entry is skipped, so the
// rest of the schedule still runs.
bool HasValidRange(const SetFieldContent& entry) {
    if (entry.BoardIDMax >= entry.BoardIDMin) return true;
    DebugManager::LogError("SendField 亂數的最小值大於最大值，請檢查: min: {}  max: {}", entry.BoardIDMin,
                           entry.BoardIDMax);
    return false;
}

// The fields of the entry's range that it may take, and how many it may not because they carry an effect.
std::pair<std::vector<FieldState*>, int> OpenFields(MainBoardClass& board, const SetFieldContent& entry) {
    std::vector<FieldState*> fields = board.GetServerFieldRange(entry.BoardIDMin, entry.BoardIDMax);
    // With Status 0, a field that already carries an effect is dropped and counted: of 4 fields
    // with 1 effect among them, 3 stay open and the count is 1. With another Status nothing is
    // dropped, the count is 0, and a placement may replace an effect.
    const auto taken =
        std::erase_if(fields, [&](const FieldState* field) { return entry.Status == 0 && field->Effect; });
    return {std::move(fields), static_cast<int>(taken)};
}

}  // namespace

// The entries for this one turn go first, so the effects they place already count as taken when
// the repeating entries are topped up.
void ServerManager::SendFiled(int turn) {
    const std::string& id = StageContent.BoardEffecdID;
    const KythCore::SetField schedule = Required(Config().LoadGameInitField(id), "field schedule", id);
    for (const SetFieldContent& entry : schedule.List) {
        if (entry.FieldType != kInOneTurn || entry.Round != turn || !HasValidRange(entry)) continue;
        for (int i = 0; i < entry.Count; ++i) {
            DebugManager::LogError("i: {}", i);
            // The candidates are collected anew for each placement. With Status 0 this keeps the
            // field that was filled a moment ago from being drawn again.
            PlaceScheduledField(entry, OpenFields(ServerMainBoard, entry).first);
        }
    }
    for (const SetFieldContent& entry : schedule.List) {
        if (entry.FieldType != kEveryTurn || !HasValidRange(entry)) continue;
        for (int i = 0; i < entry.Count; ++i) {
            auto [open, taken] = OpenFields(ServerMainBoard, entry);
            // Count is a ceiling on the effects standing in the range, not a number to add. With
            // Status 0, Count 2 and one effect standing, the first round places one, and the
            // second finds taken at 2 and stops.
            if (taken >= entry.Count) break;
            PlaceScheduledField(entry, FilterEmptyCreatureFieldStateWithFieldState(std::move(open)));
        }
    }
}

// Does nothing when no candidate is left, which also keeps front() valid. Taking the first field
// after a shuffle is the random choice.
void ServerManager::PlaceScheduledField(const SetFieldContent& entry, std::vector<FieldState*> candidates) {
    if (candidates.empty()) return;
    ExpandTools::Tools::Shuffle(candidates);
    FieldState& field = *candidates.front();
    field.Effect = Config().FieldEffectCollection.GetTarget(entry.FieldEffectID);

    OnFieldEffectInfo message;
    message.AppendEffectId = entry.FieldEffectID;
    message.EffectId = entry.EffectID;
    message.IconID = entry.IconID;
    message.AppearEffectId = entry.AppearEffectId;
    SendFieldEffect(field, std::move(message));
}

void ServerManager::SendFieldEffect(const FieldState& field, OnFieldEffectInfo message) const {
    SendToEach([&](const PlayerState& viewer) {
        // Each viewer's cell is worked out from the field's own coordinates, so one viewer's
        // rotation never builds on the previous one.
        const Cell cell =
            GameReadOnlySetting::BattleBoardRotateConvert(viewer.IndexNum, Cell{field.BoardX, field.BoardY});
        message.FieldX = cell.X;
        message.FieldY = cell.Y;
        return message;
    });
}

void ServerManager::SendHint(std::string_view moment, int turn) const {
    for (const PlayerState* player : Players) {
        for (const KythCore::InitHintContent& hint : hints_.List) {
            // Both the moment and the turn must match. Several hints may match, and they go out in
            // list order.
            if (hint.Trigger != moment || hint.Round != turn) continue;
            SendTo(*player, OnTriggerHintInfo{
                                .TriggerName = hint.Trigger,
                                .TriggerRound = turn,
                                .Type = hint.Type,
                                .Word = hint.Word,
                                .WordSize = hint.WordSize,
                                .WordWidth = hint.WordWidth,
                                .WordDirection = hint.WordDirection,
                                .CircularPosX = hint.CircularPosX,
                                .CircularPosY = hint.CircularPosY,
                                .CircularSizeX = hint.CircularSizeX,
                                .CircularSizeY = hint.CircularSizeY,
                                .Alignment = hint.Alignment,
                                .ClickSet = hint.ClickSet,
                                .HeadImgID = hint.HeadImgID,
                            });
        }
    }
}

void ServerManager::SendHistory(const OnHistoryInfo& entry) const {
    SendToEach([&](const PlayerState& viewer) {
        OnHistoryInfo seen = entry;
        // Only the copy for this viewer is masked. The owner still gets the real id, and the other
        // player still learns from the remaining fields that a secret was played.
        if (entry.IsSecret == 1 && entry.OwnerIndex != viewer.IndexNum) seen.CardId = KythCore::kSecretId;
        return seen;
    });
}

}  // namespace KythServer
