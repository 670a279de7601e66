#pragma once

#include <string_view>

#include "shell/application/application_manager.h"

// A stage's texts in the current language; blank ones for a stage that has none.
inline JsonCollection::StoryData StoryTextsOf(std::string_view chapter_id) {
    const JsonCollection::StoryData* texts = AppConfig().StoryData.GetStoryData(chapter_id);
    return texts ? *texts : JsonCollection::StoryData{};
}
