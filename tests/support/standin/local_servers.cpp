#include "support/standin/local_servers.h"

#include <fmt/core.h>

#include "core/files.h"
#include "data/api/http_messages.h"
#include "data/api/websocket_messages.h"
#include "data/tables/player_records.h"
#include "net/http_client.h"
#include "support/standin/loopback.h"
#include "support/standin/socket_api.h"

namespace Testing {
namespace {

using Kyth::FromJsonValue;
using Kyth::JsonValue;
using Kyth::ToJsonValue;

// Returns the reference it was given, so a temporary answer must be converted within the same
// expression, as the callers here do.
const JsonValue& Succeeded(const JsonValue& answer) {
    if (FromJsonValue<HttpApiResponse>(answer).result == ApiResult::kSuccess) return answer;
    throw std::runtime_error("the stand-in answered " + Kyth::PrintJson(answer));
}

}  // namespace

// A network error throws, but a refusal by the API comes back as ordinary JSON for the caller to
// judge.
JsonValue HttpApi::Post(int port, const std::string& path, const JsonValue& body) const {
    const Net::HttpResponse response = Net::Fetch(
        Net::HttpRequest::PostJson(fmt::format("http://{}:{}/api/{}", address_, port, path), Kyth::PrintJson(body)));
    if (response.IsNetworkError()) throw std::runtime_error(response.Error);
    return Kyth::ParseJson(response.Body);
}

// Registration yields the user's id, which the login then exchanges for the token that later
// requests carry.
TestAccount HttpApi::NewAccount(const std::string& language) const {
    const auto registration = FromJsonValue<GetRegisterResponse>(
        Succeeded(Post(ServerPorts::kLogin, "Login/GetRegister", ToJsonValue(GetRegisterAsk{}))));
    const GetLoginAsk ask{.user_guid = registration.user_guid, .user_language = language};
    const auto login =
        FromJsonValue<GetLoginResponse>(Succeeded(Post(ServerPorts::kLogin, "Login/GetLogin", ToJsonValue(ask))));
    return {registration.user_guid, registration.user_remember_guid, login.user_token_id};
}

void HttpApi::AddRecord(const TestAccount& account, const std::string& record_id, int count) const {
    Succeeded(Post(ServerPorts::kMatchData, "Mission/SetRecordlistCount",
                   ToJsonValue(KythCore::SetRecordlistCountAsk{account.Token, record_id, count})));
}

LocalServers::LocalServers(std::optional<std::filesystem::path> home) : HttpApi(OwnLoopbackAddress()) {
    // The tables are loaded by the first instance and shared by later ones in the process.
    static const auto tables = StandIn::Servers::LoadTables(
        std::make_shared<KythServer::KythGameManager::FolderTableSource>(Kyth::ResourceFolder()));
    Options = {.Address = Address(),
               .Home = home.value_or(temporary_home_.Path()),
               .PackFolder = StandIn::PackServer::DefaultFolder(),
               .Offer = StandIn::Catalog::Load(StandIn::Catalog::DefaultFile()),
               .Tables = tables};
    // The address has to be in the saved settings before any client starts, since ArenaClient, for
    // one, looks up its server there.
    ServerSettings settings = Settings();
    settings.UseAddress(Address());
    settings.Save(Options.Home);
    Restart();
}

// The old servers are destroyed before the new ones are built from the same options, so address
// and home folder stay as they were.
void LocalServers::Restart() { servers_.emplace(Options); }

void LocalServers::PassStages(const TestAccount& account, int count, int difficulty) const {
    SocketApi api(Settings(), account.Token);
    for (int i = 0; i < count; ++i) {
        // The map is asked for again in each round, because passing a chapter can move the next
        // one on.
        const auto map = FromJsonValue<WebSocketMessageProtocol::GetMapChapterResponse>(api.Ask("Process.MapChapter"));
        const JsonCollection::ChapterSectionClass& all = map.data.chapter_section;
        // Difficulty 0 is easy, 1 normal and 2 difficult; any other value makes at() throw.
        const JsonCollection::DegreeClass& progress =
            *std::array{&all.easy, &all.normal, &all.difficult}.at(difficulty);
        const JsonCollection::SectionArrayClass* next = progress.GetOrder(progress.next_order);
        // When no chapter is next, an empty id is sent and the server's answer decides whether
        // this throws.
        Succeeded(api.PassChapter(next != nullptr ? next->chapter_id : "", difficulty));
    }
}

void LocalServers::CutEveryDeckToOneCard(const TestAccount& account) const {
    SocketApi api(Settings(), account.Token);
    const auto list = FromJsonValue<WebSocketMessageProtocol::GetMyDeckListResponse>(api.Ask("Card.GetMyDeckList"));
    // Each deck is a copy that is changed and sent back whole. Three entries shrink to the first
    // with a count of 1, and an empty deck gains a default entry with that count.
    for (JsonCollection::GetMyDeckClass deck : list.data.my_deck_list) {
        deck.deck_content.resize(1);
        deck.deck_content.front().card_count = 1;
        Succeeded(api.Ask("Card.SetMyDeck", ToJsonValue(deck)));
    }
}

// The answer's list is read by position, which relies on it having the order of the offer's
// achievements: the third record there is read at index 2. An unknown record gives the offer's
// size as index, and at() throws if the answer is no longer than the offer.
int LocalServers::Counter(const TestAccount& account, const std::string& record_id) const {
    const auto& achievements = Options.Offer.Achievements;
    const auto index =
        std::ranges::find(achievements, record_id, &StandIn::Catalog::Mission::Record) - achievements.begin();
    const JsonValue answer = SocketApi(Settings(), account.Token).Ask("Mission.GetAchievement");
    return FromJsonValue<WebSocketMessageProtocol::GetAchievementResponse>(answer).data.list.at(index).rate_now;
}

}  // namespace Testing
