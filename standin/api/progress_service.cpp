#include "standin/api/progress_service.h"

#include <algorithm>

#include "standin/api/refusal.h"

namespace StandIn {
namespace {

using namespace JsonCollection;
using namespace WebSocketMessageProtocol;
using Mission = Catalog::Mission;

enum Difficulty { kEasy, kNormal, kDifficult };
enum Standing { kUnderWay, kCollectable, kCollected };  // the values of `is_ok`

bool IsRecordId(std::string_view id) {
    constexpr std::string_view kPrefix = "record_";
    constexpr std::size_t kDigits = 3;
    return id.size() == kPrefix.size() + kDigits && id.starts_with(kPrefix) &&
           id.find_first_not_of("0123456789", kPrefix.size()) == std::string_view::npos;
}

bool IsListed(const Account& account, const Mission& mission) {
    return account.StateOf(mission.Id) != MissionState::Dropped;
}

Standing StandingOf(const Account& account, const Mission& mission) {
    if (account.StateOf(mission.Id) == MissionState::Collected) return kCollected;
    return account.Counter(mission.Record) >= mission.Goal ? kCollectable : kUnderWay;
}

const Mission& FindListed(const Account& account, const std::vector<Mission>& missions, const std::string& id) {
    const auto found = std::ranges::find(missions, id, &Mission::Id);
    if (found == missions.end() || !IsListed(account, *found)) throw Refusal("There is no such mission.");
    return *found;
}

ServerMissionListClass List(const Account& account, const std::vector<Mission>& missions) {
    ServerMissionListClass result;
    result.mission_receive_count_max = result.mission_field_count_max = static_cast<int>(missions.size());
    for (const Mission& mission : missions) {
        if (!IsListed(account, mission)) continue;
        result.list.push_back({.id = mission.Id,
                               .is_ok = StandingOf(account, mission),
                               .data = InLanguage(mission.Text, account.Language()),
                               .reward_type = static_cast<int>(mission.PaidIn),
                               .reward_amount = mission.Reward,
                               .rate_max = mission.Goal,
                               .rate_now = std::min(account.Counter(mission.Record), mission.Goal)});
        if (result.list.back().is_ok == kCollected) ++result.mission_receive_count_now;
    }
    return result;
}

void Collect(Account& account, const Mission& mission, ProgressService::Rewards& rewards) {
    account.SetState(mission.Id, MissionState::Collected);
    account.Pay(mission.PaidIn, mission.Reward);
    rewards.idlist.push_back({mission.Id});
    rewards.rewardlist.push_back({static_cast<int>(mission.PaidIn), mission.Reward});
}

}  // namespace

ServerChapterSectionCollection ProgressService::MapChapter(Account& account) const {
    return {{static_cast<int>(facts_.Chapters.size()), Progress(account, kEasy), Progress(account, kNormal),
             Progress(account, kDifficult)}};
}

void ProgressService::SetPassChapter(Account& account, const SetPassChapterAskContent& pass) const {
    if (pass.type != "story" || !IsOpen(account, pass.difficulty)) throw Refusal("This difficulty is not open.");
    const std::vector<std::string> stages = StagesOf(pass.difficulty);
    const auto stage = std::ranges::find(stages, pass.chapter_id);
    const auto order = stage - stages.begin();
    const int passed = account.StagesPassed(pass.difficulty);
    if (stage == stages.end() || order > passed) throw Refusal("This stage is not open.");
    if (order == passed) account.SetStagesPassed(pass.difficulty, passed + 1);
}

void ProgressService::AddRecordCount(Account& account, const std::string& record_id, int count) const {
    if (!IsRecordId(record_id) || count < 0) throw Refusal("The record is malformed.");
    account.AddToCounter(record_id, count);
}

ServerMissionListClass ProgressService::GetMission(Account& account) const { return List(account, catalog_.Missions); }

ServerMissionListClass ProgressService::GetAchievement(Account& account) const {
    return List(account, catalog_.Achievements);
}

ProgressService::Rewards ProgressService::GetReward(Account& account, const RewardAsk& ask) const {
    const Mission& mission = FindListed(account, MissionsOf(ask.receive_type), ask.id.value_or(""));
    const Standing standing = StandingOf(account, mission);
    if (standing == kUnderWay) throw Refusal("The goal has not been reached.", Result::kGoalNotReached);
    if (standing == kCollected) throw Refusal("The reward has been collected.", Result::kAlreadyCollected);
    Rewards rewards{.receive_type = ask.receive_type};
    Collect(account, mission, rewards);
    return rewards;
}

ProgressService::Rewards ProgressService::GetRewardAll(Account& account, const RewardAsk& ask) const {
    Rewards rewards{.receive_type = ask.receive_type};
    for (const Mission& mission : MissionsOf(ask.receive_type)) {
        if (IsListed(account, mission) && StandingOf(account, mission) == kCollectable) {
            Collect(account, mission, rewards);
        }
    }
    if (rewards.idlist.empty()) throw Refusal("There is nothing to collect.", Result::kNothingToCollect);
    return rewards;
}

void ProgressService::DeleteMission(Account& account, const DeleteMissionAskContent& ask) const {
    const Mission& mission = FindListed(account, catalog_.Missions, ask.mission_id);
    if (StandingOf(account, mission) != kUnderWay) throw Refusal("A finished mission cannot be dropped.");
    account.SetState(mission.Id, MissionState::Dropped);
}

// Only easy has the practice chapter.
std::span<const std::vector<std::string>> ProgressService::ChaptersOf(int difficulty) const {
    return std::span(facts_.Chapters).subspan(difficulty == kEasy || facts_.Chapters.empty() ? 0 : 1);
}

std::vector<std::string> ProgressService::StagesOf(int difficulty) const {
    std::vector<std::string> stages;
    for (const auto& chapter : ChaptersOf(difficulty)) stages.insert(stages.end(), chapter.begin(), chapter.end());
    return stages;
}

bool ProgressService::IsOpen(const Account& account, int difficulty) const {
    if (difficulty < kEasy || difficulty > kDifficult || StagesOf(difficulty).empty()) return false;
    return difficulty == kEasy || account.StagesPassed(difficulty - 1) >= std::ssize(StagesOf(difficulty - 1));
}

DegreeClass ProgressService::Progress(const Account& account, int difficulty) const {
    if (!IsOpen(account, difficulty)) return {.next_order = -1};
    const int passed = account.StagesPassed(difficulty);
    // The map needs `next_order` to name a listed stage, so it stays on the last one.
    DegreeClass progress{.next_order = std::min(passed, static_cast<int>(StagesOf(difficulty).size()) - 1)};
    int order = 0;
    for (const auto& chapter : ChaptersOf(difficulty)) {
        if (order > progress.next_order) break;
        auto& sections = progress.chapter_section_array.emplace_back();
        for (const std::string& stage : chapter) {
            sections.push_back({order <= progress.next_order ? 1 : 0, order < passed ? 1 : 0, order, stage});
            ++order;
        }
    }
    return progress;
}

const std::vector<Mission>& ProgressService::MissionsOf(int receive_type) const {
    if (receive_type != 0 && receive_type != 1) throw Refusal("There is no such list.");
    return receive_type == 0 ? catalog_.Missions : catalog_.Achievements;
}

}  // namespace StandIn
