// The language is changed from the settings, and a restart keeps it.

#include <gmock/gmock.h>

#include "shell/game.h"
#include "support/game/online_game.h"

using namespace Testing;

namespace {

TEST(Settings, EachLanguageIsChosenFromTheSettingsAndOutlastsARestart) {
    OnlineGame online;
    const std::vector<std::pair<std::string, std::string>> buttons{
        {"TraditionalChinese", "cht"}, {"Japanese", "jp"}, {"SimplifiedChinese", "cn"}, {"English", "en"}};
    std::string language = "en";
    for (const auto& [button, code] : buttons) {
        SCOPED_TRACE(code);
        DrivenGame& game = online.Start("Index", language);
        game.Click("Settings");
        game.Click(button);
        // Cancel must drop the clicked choice: in the first pass "cht" has been clicked, yet the
        // language still has to read "en".
        game.Click("Cancel");
        EXPECT_EQ(ApplicationManager::Instance().Set_Language(), language);
        game.Click(button);
        game.Click("Accept");
        game.WaitForScene("EmptyBlack");
        game.WaitForScene("Loading");
        EXPECT_EQ(ApplicationManager::Instance().Set_Language(), code);

        // This launch is given an empty string, not a language code, so the check below relies on
        // what the previous run stored.
        online.Launch("ModeSelect", "default", "");
        EXPECT_EQ(ApplicationManager::Instance().Set_Language(), code);
        // The next pass starts in the language just chosen, so the button it clicks differs from
        // the current one: en, cht, jp, cn and back to en.
        language = code;
    }
}

}  // namespace
