#pragma once

// Records by ids that a server chose. One that the tables lack is logged, and a blank stands in for it.

#include <string>

#include "shell/application/application_manager.h"

inline KythCore::Card CardOrBlank(const std::string& id) {
    if (const KythCore::Card* card = BattleConfig().CardCollection.Find(id)) return *card;
    Log::Error("there is no card \"{}\"", id);
    return {.Id = id};
}

inline KythCore::Skill SkillOrBlank(const std::string& id) {
    if (const KythCore::Skill* skill = BattleConfig().SkillCollection.Find(id)) return *skill;
    Log::Error("there is no skill \"{}\"", id);
    return {.Id = id};
}
