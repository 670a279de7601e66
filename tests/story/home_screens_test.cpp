// The home screens take whatever the server sends: numbers out of range, pictures that cannot be had, odd links.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/url.h"
#include "story/home/news_ctrl.h"
#include "story/league/league_rewards.h"
#include "story/missions/mission_rows.h"
#include "story/raid/raid_page.h"
#include "support/game/card_screens.h"
#include "support/game/shell_game.h"

using namespace Testing;

namespace {

// Nothing listens there, so a fetch fails at once.
constexpr char kNowhere[] = "http://127.0.34.254:9/news.png";

// Takes connections and never answers, so a fetch from it lasts until it is given up.
class SilentServer {
public:
    // The kernel completes connections for a listening socket even though nothing accepts them, so
    // a client connects and then waits for an answer. Address reuse lets a new run bind the port
    // soon after the last one.
    SilentServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(kPort)};
        inet_pton(AF_INET, kAddress, &address.sin_addr);
        const int yes = 1;
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket_, 4) != 0)
            throw std::runtime_error("cannot listen");
    }
    ~SilentServer() { close(socket_); }
    static std::string Url() { return fmt::format("http://{}:{}/news.png", kAddress, kPort); }

private:
    static constexpr const char* kAddress = "127.0.34.253";
    static constexpr std::uint16_t kPort = 7881;
    // Opened before the constructor body runs. If that fails the value is -1, bind fails too, and
    // the constructor throws.
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(Missions, ProgressAndRewardTypesOutOfRangeShowAnEmptyOrFullBarAndNoIcon) {
    ShellGame game;
    // The missions go straight into the configuration, before the screen that reads them opens.
    AppConfig().ServerMissionListArray.data.list = {
        {.id = "a", .is_ok = 0, .data = "none to do", .reward_type = 7, .rate_max = 0, .rate_now = 3},
        {.id = "b", .is_ok = 1, .data = "overdone", .reward_type = -1, .rate_max = 4, .rate_now = 9},
        {.id = "c", .is_ok = 0, .data = "half", .reward_type = 0, .rate_max = 4, .rate_now = 2}};
    ShowScreen(game, "Mission");
    auto rows = Scenes::FindAll<MissionCtrl>();  // with the empty slots after them
    // Without this check the resize could add null references, and the loop would follow them.
    ASSERT_GE(rows.size(), 3u);
    rows.resize(3);
    // 3 of 0 counts as empty instead of dividing by zero, 9 of 4 is held at full, and 2 of 4 is
    // half. Of the reward types only 0 has an icon here; 7 and -1 show none.
    const std::vector<std::pair<float, bool>> expected{{0.0f, false}, {1.0f, false}, {0.5f, true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->MissionData.id);
        EXPECT_FLOAT_EQ(rows[i]->Bar->LocalScale().x, expected[i].first);
        EXPECT_EQ(rows[i]->CoinIcon->IsEnabled(), expected[i].second);
    }
    // The label limits progress to the maximum as the bar does, so 3 of 0 reads "0 / 0" and 9 of 4
    // reads "4 / 4".
    EXPECT_EQ(rows[0]->barText->GetText(), "0 / 0");
    EXPECT_EQ(rows[1]->barText->GetText(), "4 / 4");
}

TEST(LeagueRewards, IndicesOutOfRangeFallWithinTheLists) {
    for (const int start : {-3, 0, 9}) {
        SCOPED_TRACE(start);
        ShellGame game;
        JsonCollection::BattleReward& reward = AppConfig().BattleReward.data;
        // With two leagues or more, the first and last are different entries and can hold a level
        // that is too low and one that is too high.
        ASSERT_GE(reward.alliance.size(), 2u);
        reward.start_alliance = start;
        reward.alliance.front().alliance_level = -5;
        reward.alliance.back().alliance_level = 40;
        for (auto& league : reward.alliance) {
            for (auto& rank : league.rank) rank.coin_type = 12;
        }
        ShowScreen(game, "BattleRewardScene");
        const auto shown = Scenes::FindFirst<BattleRewardCtrl>();
        // -3 leads to the first league, and 9 to the last one if the list is shorter than ten.
        const int expected = start < 0 ? 0 : std::min<int>(start, std::ssize(reward.alliance) - 1);
        game.Expect("\"" + reward.alliance.at(expected).alliance_name + "\"");
        ASSERT_TRUE(shown);
    }
}

TEST(News, AMissingPictureShowsThePlaceholderAndTheNewsGoesOn) {
    ShellGame game;
    // The first link is no web address, so clicking it must not reach the browser. Only the second
    // may turn up in the list of opened links.
    AppConfig().News.news.news_array = {{.news_url = "javascript:alert(1)", .news_image = kNowhere},
                                        {.news_url = "https://example.com/", .news_image = kNowhere}};
    std::vector<std::string> opened;
    Net::SetBrowser([&](const std::string& url) { opened.push_back(url); });
    ShowScreen(game, "News");
    const auto news = Scenes::FindFirst<NewsCtrl>();
    // The click blocker stays up while a picture is being fetched, so its going away marks the end
    // of the attempt.
    game.WaitUntil([&] { return !news->NoClick->IsActive(); }, "the failed fetch");
    EXPECT_EQ(news->NewRawImage->Picture, news->Placeholder);
    EXPECT_FALSE(news->LoadingIcon->IsActive());
    game.Click("Link");
    game.Tap("Picture");
    // The order alone is not enough, because it can change while the second picture is still being
    // fetched.
    game.WaitUntil([&] { return news->newsOrder == 1 && !news->NoClick->IsActive(); }, "the second entry");
    game.Click("Link");
    // The handler refers to the local list, so it has to be removed before the test ends.
    Net::SetBrowser(nullptr);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/"));
}

TEST(News, ASkipWhileAPictureLoadsEndsTheNewsForGood) {
    ShellGame game;
    SilentServer server;
    AppConfig().News.news.news_array = {{.news_url = "https://example.com/", .news_image = SilentServer::Url()}};
    ShowScreen(game, "News");
    const auto news = Scenes::FindFirst<NewsCtrl>();
    // The server never answers, so the skip is certain to fall into the middle of the fetch.
    ASSERT_TRUE(news->LoadingIcon->IsActive());
    game.Tap("Skip");
    // Leaves time for an abandoned fetch to come back and act on the screen.
    game.Wait(2);
    // These are the things a failed fetch changes in the test above: it lifts the blocker and sets
    // the placeholder. After a skip neither may happen.
    EXPECT_TRUE(news->NoClick->IsActive());
    EXPECT_NE(news->NewRawImage->Picture, news->Placeholder);
    EXPECT_FALSE(news->LinkButton->IsActive());
}

TEST(Raid, PressingBackTwiceLeavesTheMainListCentred) {
    ShellGame game;
    ShowScreen(game, "Raid");
    const auto title =
        AppConfig().RaidUnitWord.GetRaidUnitWord(AppConfig().ServerRaid.raid.main_unit_array.at(0).main_raid_id);
    ASSERT_TRUE(title);
    game.Click("\"" + title->Title + "\"");
    game.Wait(1);
    // The point is taken once, before the first press, so the second press lands on the same spot
    // even if the button has moved with its list.
    const Vec2 back = game.PointOf("ToMainUnits");
    for (int press = 0; press < 2; ++press) game.Hold(back, 0);
    game.Wait(1);
    const auto raid = Scenes::FindFirst<ServerAllUnitCtrl>();
    // A second press during the slide must not move the list further or leave both lists active.
    EXPECT_FLOAT_EQ(raid->MainUnit->Owner().LocalPosition().x, 0);
    EXPECT_FALSE(raid->SubUnit->Owner().IsActive());
    // Opening the sub-list again shows that the double press left nothing behind to disturb the
    // next slide.
    game.Click("\"" + title->Title + "\"");
    game.Wait(1);
    EXPECT_FLOAT_EQ(raid->SubUnit->Owner().LocalPosition().x, 0);
    EXPECT_FALSE(raid->MainUnit->Owner().IsActive());
}

}  // namespace
