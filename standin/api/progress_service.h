/*
 * Declares the operations that read and change one player's progress. The service keeps no
 * progress of its own: each public call gets the account to work on, and all of them are const
 * because they can change that account but neither the catalog nor the facts.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/api/websocket_messages.h"
#include "standin/api/account_store.h"
#include "standin/api/catalog.h"

namespace StandIn {

// What a player has achieved: the story's stages, and the match counters that drive missions and achievements.
class ProgressService {
public:
    using RewardAsk = WebSocketMessageProtocol::MissionGetRewardAllAskContent;
    using Rewards = WebSocketMessageProtocol::MissionGetRewardAllResponseContent;

    // Both arguments are kept as references, so they must outlive the service.
    ProgressService(const Catalog& catalog, const GameFacts& facts) : catalog_(catalog), facts_(facts) {}

    // Each difficulty opens when the one before it has been finished.
    JsonCollection::ServerChapterSectionCollection MapChapter(Account& account) const;
    void SetPassChapter(Account& account, const WebSocketMessageProtocol::SetPassChapterAskContent& pass) const;

    void AddRecordCount(Account& account, const std::string& record_id, int count) const;

    JsonCollection::ServerMissionListClass GetMission(Account& account) const;
    JsonCollection::ServerMissionListClass GetAchievement(Account& account) const;
    Rewards GetReward(Account& account, const RewardAsk& ask) const;
    Rewards GetRewardAll(Account& account, const RewardAsk& ask) const;
    void DeleteMission(Account& account, const WebSocketMessageProtocol::DeleteMissionAskContent& ask) const;

private:
    // The span owns nothing and is valid only as long as the vectors it views, while StagesOf
    // returns strings of its own.
    std::span<const std::vector<std::string>> ChaptersOf(int difficulty) const;
    std::vector<std::string> StagesOf(int difficulty) const;
    bool IsOpen(const Account& account, int difficulty) const;
    JsonCollection::DegreeClass Progress(const Account& account, int difficulty) const;
    const std::vector<Catalog::Mission>& MissionsOf(int receive_type) const;

    const Catalog& catalog_;
    const GameFacts& facts_;
};

}  // namespace StandIn
