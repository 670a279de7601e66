// A signed-in player, and one offline, go round the home screens: the bottom menu, the missions, the player's panel
// and the news.

#include <gmock/gmock.h>

#include "core/text.h"
#include "data/api/websocket_messages.h"
#include "shell/game.h"
#include "story/home/main_menu.h"
#include "story/home/news_ctrl.h"
#include "story/home/user_info_ctrl.h"
#include "story/missions/mission_rows.h"
#include "support/game/card_screens.h"
#include "support/game/online_game.h"
#include "support/game/shell_game.h"
#include "support/standin/socket_api.h"

using namespace Testing;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Each tab, the screen it leads to, and the tab lit there.
struct Tab {
    const char* Button;
    const char* Screen;
    // Differs from Button for the arena, which has no lit state of its own: it leads to "Index",
    // where the home tab is lit.
    const char* Lit;
};
// Walked in order, each step starting from the screen the one before it reached. Some tabs come
// twice so that they are pressed from different screens, such as the store from the cards and from
// home.
const std::vector<Tab> kTabs{{"MissionTab", "Mission", "MissionTab"}, {"CardsTab", "DeckBtns", "CardsTab"},
                             {"StoreTab", "StoreScene", "StoreTab"},  {"HomeTab", "Index", "HomeTab"},
                             {"StoreTab", "StoreScene", "StoreTab"},  {"ArenaTab", "Index", "HomeTab"},
                             {"MissionTab", "Mission", "MissionTab"}, {"HomeTab", "Index", "HomeTab"}};

// The tabs whose icon and caption both have the lit colour.
std::vector<std::string> LitTabs() {
    const auto menu = Scenes::FindFirst<MainmenuUI>();
    std::vector<std::string> lit;
    // The order here is the order of the result; a correct menu yields exactly one name.
    for (const char* tab : {"MissionTab", "ArenaTab", "HomeTab", "CardsTab", "StoreTab"}) {
        const Ref<Object> button = Scenes::Find(tab);
        const bool icon = button->Find("Icon")->Get<Image>()->Tint == menu->White;
        const bool label = button->Find("Label")->Get<Text>()->Tint == menu->White;
        // A tab with only its icon or only its caption lit is returned as, say, "HomeTab in part",
        // so the comparison fails and names the culprit.
        if (icon || label) lit.push_back(icon && label ? tab : std::string(tab) + " in part");
    }
    return lit;
}

// Shared by the online and the offline test. The menu is a scene of its own, so it is waited for
// separately from the screen, at the start and after each tab, before its colours are read.
void GoRoundTheMenu(DrivenGame& game) {
    game.WaitForScreen("Index");
    game.WaitForScene("MainMenu");
    EXPECT_THAT(LitTabs(), ElementsAre("HomeTab"));
    for (const Tab& tab : kTabs) {
        SCOPED_TRACE(tab.Button);
        game.Click(tab.Button);
        game.WaitForScreen(tab.Screen);
        game.WaitForScene("MainMenu");
        // Checked half a second after arrival, so that a late change of screen or colour is caught
        // as well.
        game.Wait(0.5f);
        EXPECT_EQ(Scenes::ActiveName(), tab.Screen);
        EXPECT_THAT(LitTabs(), ElementsAre(tab.Lit));
    }
}

TEST(BottomMenu, EveryTabLeadsToItsScreenAndLightsOnline) {
    OnlineGame online;
    online.Servers.PassStages(online.Account, 3);
    GoRoundTheMenu(online.Start("Index"));
}

TEST(BottomMenu, EveryTabLeadsToItsScreenAndLightsOffline) {
    ShellGame game({.Scene = "Index"});
    GoRoundTheMenu(game);
    // Still offline after the whole round: no tab may have switched the mode.
    EXPECT_TRUE(MySingleton::Instance().IsNetAPIOfflineMode);
}

// The rows on screen that hold a record, and the empty slots after them.
std::vector<Ref<AchieveCtrl>> FilledRows() {
    std::vector<Ref<AchieveCtrl>> rows;
    for (const auto& row : Scenes::FindAll<AchieveCtrl>()) {
        // Every slot has an AchieveCtrl; an active inData marks the ones that show a record.
        if (row->inData->IsActive()) rows.push_back(row);
    }
    return rows;
}
// Counts the slots left over once the filled rows are taken away.
int EmptySlots() { return std::ssize(Scenes::FindAll<AchieveCtrl>()) - std::ssize(FilledRows()); }

// Looks the row up afresh on each call, because the list is rebuilt after an answer and a row kept
// from before may be gone. Throws when the id is not shown, which ends the test unless the call is
// wrapped.
Ref<AchieveCtrl> RowOf(const std::string& id) {
    for (const auto& row : FilledRows()) {
        if (row->MissionData.id == id) return row;
    }
    throw Drive::Failure("no row shows " + id);
}

// "id state", in the order shown.
std::vector<std::string> ShownStates() {
    // The state is is_ok: 0 is under way, 1 is ready to collect and 2 is collected, so
    // "mission_001 1" becomes "mission_001 2" once its reward is taken.
    std::vector<std::string> states;
    for (const auto& row : FilledRows())
        states.push_back(fmt::format("{} {}", row->MissionData.id, row->MissionData.is_ok));
    return states;
}

class MissionJourney : public testing::Test {
protected:
    MissionJourney() {
        online_.Servers.PassStages(online_.Account, 3);
        // Recorded before the game starts, so the first list it fetches already holds three
        // missions ready to collect, two still under way, and achievements to collect.
        for (const auto& [record, count] : std::vector<std::pair<std::string, int>>{
                 {"record_002", 5}, {"record_026", 1}, {"record_025", 3}, {"record_049", 10}, {"record_027", 1}}) {
            online_.Servers.AddRecord(online_.Account, record, count);
        }
    }

    // As the server holds it now.
    std::vector<std::string> ServerStates(const std::string& api) {
        // Asks over a socket of its own with the account's token, so the answer does not depend on
        // what the game has stored or shown.
        SocketApi socket(online_.Servers.Settings(), online_.Account.Token);
        const auto answer = Kyth::FromJsonValue<WebSocketMessageProtocol::GetMissionResponse>(socket.Ask(api));
        std::vector<std::string> states;
        for (const auto& mission : answer.data.list) states.push_back(fmt::format("{} {}", mission.id, mission.is_ok));
        return states;
    }

    // Until the answers are in and the rebuilt list has come out from under its cover.
    static void Settle(DrivenGame& game) {
        WaitForAnswers(game);
        game.Wait(0.5f);
    }

    // Takes the object and not a name, since the rows have buttons with the same names and a name
    // alone would not tell them apart.
    static void Press(DrivenGame& game, const Ref<Object>& button) {
        game.Tap(game.PointOf(button));
        game.Wait(0.3f);
    }

    // Checks the sum before accepting and settles afterwards, so callers can read the list and the
    // gold straight away. The sum adds gold and diamonds together.
    static void AcceptBonus(DrivenGame& game, int amount) {
        game.WaitFor("BounsAlertDialogControl/Reward/Accept");
        EXPECT_EQ(TextOf("Prize/Amount"), std::to_string(amount));
        game.Click("BounsAlertDialogControl/Reward/Accept");
        Settle(game);
    }

    // The text carries markup around the number, so callers look for the number between brackets,
    // as in ">1<". It counts the collected missions.
    static std::string HeaderCount() { return TextOf("Header/Count"); }

    OnlineGame online_;
};

TEST_F(MissionJourney, CollectingOneOrAllAndAbandoningReachTheServerAndTheListAndTheGoldFollow) {
    DrivenGame& game = online_.Start("Index");
    game.Click("MissionTab");
    game.WaitForScreen("Mission");
    Settle(game);
    const auto shown = ShownStates();
    EXPECT_THAT(shown,
                ElementsAre("mission_001 1", "mission_002 0", "mission_003 0", "mission_004 1", "mission_005 1"));
    EXPECT_EQ(shown, ServerStates("Mission.GetMission"));
    EXPECT_THAT(HeaderCount(), testing::HasSubstr(">0<"));
    MySingleton& user = MySingleton::Instance();
    // Kept as the base for all later sums, which are running totals: 60 gold after the first
    // reward, 180 after the tab, 480 after the achievements.
    const int gold = user.user_gold(), diamonds = user.user_diamond();

    // One reward: 60 gold.
    Press(game, RowOf("mission_001")->ReceiveButton->Owner());
    AcceptBonus(game, 60);
    EXPECT_THAT(ShownStates(),
                ElementsAre("mission_001 2", "mission_002 0", "mission_003 0", "mission_004 1", "mission_005 1"));
    EXPECT_TRUE(RowOf("mission_001")->CompleteText->Owner().IsActiveInHierarchy());
    EXPECT_THAT(HeaderCount(), testing::HasSubstr(">1<"));
    EXPECT_EQ(user.user_gold(), gold + 60);

    // The rest of the tab: 20 diamonds and 120 gold, shown as one sum.
    Press(game, Scenes::Find("Header/CollectAll"));
    // 20 diamonds and 120 gold make 140; with the 60 collected before, gold stands at 180 above
    // the start.
    AcceptBonus(game, 140);
    EXPECT_THAT(ShownStates(),
                ElementsAre("mission_001 2", "mission_002 0", "mission_003 0", "mission_004 2", "mission_005 2"));
    EXPECT_THAT(HeaderCount(), testing::HasSubstr(">3<"));
    // With nothing left in state 1 the button must go dead, though two missions are still under
    // way.
    EXPECT_FALSE(Scenes::Find("Header/CollectAll")->Get<Button>()->Interactable);
    EXPECT_EQ(user.user_gold(), gold + 180);
    EXPECT_EQ(user.user_diamond(), diamonds + 20);

    // Abandoning asks first; the mission's place becomes an empty slot.
    EXPECT_EQ(EmptySlots(), 0);
    Press(game, RowOf("mission_003")->Owner().Find("Content/Abandon"));
    game.Click("Confirmation/Frame/Cancel");
    Settle(game);
    // RowOf throws for a missing row, so this proves that cancelling kept the mission.
    EXPECT_NO_THROW(RowOf("mission_003"));
    Press(game, RowOf("mission_003")->Owner().Find("Content/Abandon"));
    game.Click("Confirmation/Frame/Accept");
    Settle(game);
    EXPECT_THAT(ShownStates(), ElementsAre("mission_001 2", "mission_002 0", "mission_004 2", "mission_005 2"));
    EXPECT_EQ(EmptySlots(), 1);
    EXPECT_EQ(ShownStates(), ServerStates("Mission.GetMission"));

    // The achievements: 300 gold and 50 diamonds.
    game.Click("AchievementsTab");
    Settle(game);
    EXPECT_EQ(ShownStates(), ServerStates("Mission.GetAchievement"));
    // The mission counter has no meaning for achievements and must be hidden on their tab.
    EXPECT_FALSE(Scenes::FindFirst<NumberOfMissionCtrl>()->numberText->Owner().IsActive());
    Press(game, Scenes::Find("Header/CollectAll"));
    // 300 gold and 50 diamonds make 350, which brings the totals to 480 gold and 70 diamonds above
    // the start.
    AcceptBonus(game, 350);
    EXPECT_EQ(RowOf("achievement_006")->MissionData.is_ok, 2);
    EXPECT_EQ(RowOf("achievement_007")->MissionData.is_ok, 2);
    EXPECT_EQ(ShownStates(), ServerStates("Mission.GetAchievement"));
    EXPECT_EQ(user.user_gold(), gold + 480);
    EXPECT_EQ(user.user_diamond(), diamonds + 70);

    // Home again, the title bar shows the new sums.
    game.Click("HomeTab");
    game.WaitForScreen("Index");
    game.Wait(0.5f);
    // Compared as numbers, so that the way the title bar formats the amount does not matter.
    EXPECT_EQ(Kyth::ParseInt(TextOf("Gold/Amount")), gold + 480);
    EXPECT_EQ(Kyth::ParseInt(TextOf("Diamonds/Amount")), diamonds + 70);
}

TEST(MissionsOffline, TheStoredListsShowAndNothingThatIsPressedChangesThem) {
    ShellGame game({.Scene = "Index"});
    game.WaitForScreen("Index");
    game.Click("MissionTab");
    game.WaitForScreen("Mission");
    game.Wait(0.5f);
    const auto& stored = AppConfig().ServerMissionListArray.data;
    // A copy made before anything is pressed; comparing with the live list later would hide a
    // change to both the list and the screen.
    std::vector<std::string> expected;
    for (const auto& mission : stored.list) expected.push_back(fmt::format("{} {}", mission.id, mission.is_ok));
    ASSERT_THAT(ShownStates(), ElementsAreArray(expected));
    // The stored maximum sets the number of slots, and those without a mission are shown empty.
    EXPECT_EQ(EmptySlots(), stored.mission_field_count_max - std::ssize(stored.list));
    const int gold = MySingleton::Instance().user_gold();

    // One mission of each kind is needed for the presses below. The assertions stop the test if
    // either is missing, as the end iterator must not be dereferenced.
    const auto ready = std::ranges::find(stored.list, 1, &JsonCollection::MissionClass::is_ok);
    const auto under_way = std::ranges::find(stored.list, 0, &JsonCollection::MissionClass::is_ok);
    ASSERT_NE(ready, stored.list.end());
    ASSERT_NE(under_way, stored.list.end());
    game.Tap(game.PointOf(RowOf(ready->id)->ReceiveButton->Owner()));
    game.WaitFor("BounsAlertDialogControl/Reward/Accept");
    EXPECT_EQ(TextOf("Prize/Amount"), "1000");
    game.Click("BounsAlertDialogControl/Reward/Accept");
    game.Click("Header/CollectAll");
    game.WaitFor("BounsAlertDialogControl/Reward/Accept");
    // The same 1000 is offered again, because accepting it offline did not mark the mission as
    // collected.
    EXPECT_EQ(TextOf("Prize/Amount"), "1000");
    game.Click("BounsAlertDialogControl/Reward/Accept");
    game.Tap(game.PointOf(RowOf(under_way->id)->Owner().Find("Content/Abandon")));
    game.Wait(0.5f);
    // Offline, abandoning does not even ask, whereas online it opens the confirmation.
    EXPECT_FALSE(Scenes::IsLoaded("ConfirmationDialog"));

    EXPECT_THAT(ShownStates(), ElementsAreArray(expected));
    EXPECT_EQ(MySingleton::Instance().user_gold(), gold);
    game.Click("AchievementsTab");
    game.Wait(0.5f);
    EXPECT_EQ(std::ssize(FilledRows()), std::ssize(AppConfig().ServerAchievementListArray.data.list));
}

TEST(HomePanels, ThePlayersPanelAndTheNewsOpenFromTheHomeScreenOnline) {
    OnlineGame online;
    online.Servers.PassStages(online.Account, 3);
    DrivenGame& game = online.Start("Index");
    // A reference into the configuration that the game filled at sign-in, so the panel is compared
    // with the player's own data.
    const auto& player = AppConfig().ServerTitleInfoArray.title_info;

    game.Click("ToProfile");
    game.Wait(1);
    const auto panel = Scenes::FindFirst<UserInfoCtrl>();
    EXPECT_TRUE(panel->Owner().IsActive());
    EXPECT_EQ(TextOf("UserName"), player.user_name);
    EXPECT_EQ(TextOf("UserId"), "USER ID : " + player.community_id);
    EXPECT_TRUE(panel->AllianceIcon->IsEnabled());
    EXPECT_EQ(panel->Info->SizeDelta().y, 400);
    game.Click("Portrait/Ring");
    game.Wait(1);
    // The picker must offer one button for each head the player has.
    EXPECT_EQ(std::ssize(panel->InHeadButton->Children()), std::ssize(player.Heads));
    // Each button bears the name of its head. The second is chosen, and at() throws if the player
    // has fewer than two.
    game.Click(player.Heads.at(1));
    game.Wait(1);
    // Choosing a head must also lead back from the picker to the player's data.
    EXPECT_TRUE(panel->InfoData->IsActive());
    EXPECT_TRUE(panel->HeadImg->IsEnabled());
    EXPECT_EQ(panel->HeadImg->Picture, Assets::SpeakerHead.Find(player.Heads.at(1)));
    game.Click("Info/Close");
    EXPECT_FALSE(panel->Owner().IsActive());

    // The pictures come from the resource server, whatever address it has.
    game.Click("ToNews");
    game.WaitForScreen("News");
    const auto news = Scenes::FindFirst<NewsCtrl>();
    const auto& entries = AppConfig().News.news.news_array;
    // With a single entry the step from one picture to the next would go untested.
    ASSERT_GE(entries.size(), 2u);
    for (int entry = 0; entry < std::ssize(entries); ++entry) {
        SCOPED_TRACE(entry);
        // NoClick covers the picture while it is being fetched. A tap before it goes would be
        // lost, so both the entry's number and the cover are awaited.
        game.WaitUntil([&] { return news->newsOrder == entry && !news->NoClick->IsActive(); }, "the picture");
        // The placeholder still in place would mean that the fetch had failed.
        EXPECT_NE(news->NewRawImage->Picture, news->Placeholder);
        EXPECT_GT(news->NewRawImage->Picture->PixelSize.x, 4);
        game.Wait(1);
        // Leads on to the next entry, which the next pass waits for.
        game.Tap("Picture");
    }
    // Read right after the last tap, with no wait between: the cover must be up again at once.
    EXPECT_TRUE(news->NoClick->IsActive());
    game.Click("News/Back");
    game.WaitForScreen("Index");
}

}  // namespace
