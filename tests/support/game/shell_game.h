#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/game.h"
#include "support/game/driven_game.h"

namespace Testing {

// A game in a home of its own that notes the sounds it plays, and whose resource files a test may replace.
class ShellGame : private TempFolder, public DrivenGame {
public:
    struct Setup {
        std::string Scene;
        std::string Language = "en";
        glm::ivec2 Size{576, 1024};
        std::map<std::string, std::optional<std::string>> Files;  // by the end of the path; nothing hides the file
        std::set<std::string> EmptyScenes;                        // neighbours that a test only needs to arrive at
    };

    explicit ShellGame(const Setup& setup);
    ShellGame() : ShellGame(Setup{}) {}

    // The names of the clips started since the last call.
    std::vector<std::string> TakeSounds() { return std::exchange(*sounds_, {}); }

private:
    std::shared_ptr<std::vector<std::string>> sounds_ = std::make_shared<std::vector<std::string>>();
};

// Makes the stage of that order the next on easy. Below 3 the player is still in practice.
inline void SetNextOrder(int order) { AppConfig().ServerChapterSection.chapter_section.easy.next_order = order; }

}  // namespace Testing
