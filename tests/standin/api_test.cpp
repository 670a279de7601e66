/*
 * Plays a client against locally started servers and checks their answers and what they keep.
 * Sign-in, match data and gold purchases go over HTTP, the rest of the account's calls over a
 * socket opened with its token. The helpers turn replies into typed values or a bare result code,
 * and most tests then read the account back to see whether a refused or repeated call changed
 * anything. Some restart the servers in between, which shows what outlives the process.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "core/files.h"
#include "core/log.h"
#include "core/text.h"
#include "data/api/http_messages.h"
#include "data/api/websocket_messages.h"
#include "net/http_client.h"
#include "support/standin/local_servers.h"
#include "support/standin/socket_api.h"

namespace {

using namespace WebSocketMessageProtocol;
using Deck = JsonCollection::GetMyDeckClass;
using Kyth::FromJsonValue;
using Kyth::JsonObject;
using Kyth::JsonValue;
using Kyth::ToJsonValue;
using Testing::SocketApi;

// Throws if the answer has no result, so a test using it also demands that the server replied.
int ResultOf(const JsonValue& answer) { return FromJsonValue<int>(answer.at("result")); }

// Member order matters: `catalog_` refers into `servers_`, and the account and the socket are made
// from it. Destruction runs in reverse, so the socket goes before the servers.
class Api : public testing::Test {
protected:
    // The default answer type suits calls where the result code is enough; pass a fuller type to
    // read more fields.
    template <class Answer = HttpApiResponse>
    Answer Login(const std::string& call, const auto& ask) const {
        return FromJsonValue<Answer>(servers_.Post(ServerPorts::kLogin, "Login/" + call, ToJsonValue(ask)));
    }

    GetLoginResponse SignIn(const std::string& guid) const {
        return Login<GetLoginResponse>("GetLogin", GetLoginAsk{.user_guid = guid});
    }

    // Sends no data and returns the reply's data without its result code. Use Ask when the code
    // matters.
    template <class Response>
    auto Get(const std::string& api) {
        return FromJsonValue<Response>(socket_->Ask(api)).data;
    }

    int Ask(const std::string& api, const auto& data) { return ResultOf(socket_->Ask(api, ToJsonValue(data))); }
    int Gold() { return Get<ProcessTitleInfoResponse>("Process.TitleInfo").value().user_gold; }
    std::vector<Deck> Decks() { return Get<GetMyDeckListResponse>("Card.GetMyDeckList").my_deck_list; }
    auto Story() { return Get<GetMapChapterResponse>("Process.MapChapter").chapter_section; }

    // Adds up copies, not kinds. Cards with a count of 0 are listed too and add nothing.
    int OwnedCards() {
        int total = 0;
        for (const auto& card : Get<GetMyAllCardResponse>("Card.GetMyAllCard").user_all_card) total += card.count;
        return total;
    }

    JsonValue MatchDeck(const std::string& token, const std::string& deck_id) const {
        return servers_.Post(ServerPorts::kMatchData, "Card/GetMyDeck",
                             JsonObject{{"deck_id", deck_id}, {"user_token_id", token}});
    }

    // The new socket reuses the old token, so a test that calls this also relies on sign-ins
    // outliving the servers.
    void Restart() {
        servers_.Restart();
        socket_.emplace(servers_.Settings(), account_.Token);
    }

    Testing::LocalServers servers_;
    const StandIn::Catalog& catalog_ = servers_.Options.Offer;
    const Testing::TestAccount account_ = servers_.NewAccount();
    std::optional<SocketApi> socket_{std::in_place, servers_.Settings(), account_.Token};
};

TEST_F(Api, ANewAccountCanPlayAtOnce) {
    EXPECT_EQ(Gold(), catalog_.Starter.Gold);
    const auto cards = Get<GetMyAllCardResponse>("Card.GetMyAllCard");
    // The list also has cards the player doesn't own, with a count of 0.
    EXPECT_THAT(cards.user_all_card, testing::Contains(testing::Field(&JsonCollection::MyAllCardArrayClass::count, 0)));
    EXPECT_EQ(cards.GetCard("secret"), nullptr);
    ASSERT_FALSE(Decks().empty());
    for (const Deck& deck : Decks()) {
        EXPECT_EQ(deck.GetSize(), 24);
        // The deck goes back under its own id, so this overwrites it and puts a starter deck
        // through the checks for a player's own.
        EXPECT_EQ(Ask("Card.SetMyDeck", deck), 1) << deck.deck_name << " is not a legal deck";
    }
    const GetLoginResponse again = SignIn(account_.Guid);
    EXPECT_NE(again.user_name, "");
    EXPECT_EQ(again.user_gold, catalog_.Starter.Gold);
    EXPECT_EQ(ResultOf(SocketApi(servers_.Settings(), again.user_token_id).Ask("Process.TitleInfo")), 1);
}

// The code must work as a player might type it, in lower case and without hyphens. Accounts are
// compared by `user_id`, so the restored guid need not equal the first one.
TEST_F(Api, TheRememberCodeRestoresTheAccountAndOnlyAnUnknownGuidAnswersZero) {
    std::string typed = Kyth::ToLower(account_.RememberCode);
    std::erase(typed, '-');
    const auto restored = Login<GetRegisterResponse>("GetRegisterWithRemember", GetRegisterWithRememberAsk{typed});
    EXPECT_EQ(SignIn(restored.user_guid).user_id, SignIn(account_.Guid).user_id);
    EXPECT_EQ(Login("GetRegisterWithRemember", GetRegisterWithRememberAsk{account_.Guid}).result, 0);

    for (const std::string& guid : {std::string(), account_.Token, std::string("' OR 1=1 --")}) {
        EXPECT_EQ(SignIn(guid).result, 0);
    }
    // A guid of the wrong type is a malformed request, which answers -1 where an unknown guid
    // answers 0.
    EXPECT_EQ(Login("GetLogin", JsonValue(JsonObject{{"user_guid", 5}})).result, -1);
}

TEST_F(Api, ThePublisherLoginNeedsAFreshValidSign) {
    // `age` is in seconds and moves the signed time back. The same time is sent and signed, so an
    // old request has a correct signature and can fail on its age alone. Unix seconds fit a double
    // exactly, so the conversion doesn't disturb the sign.
    const auto sign_in = [&](const std::string& user, std::int64_t age, const std::string& key) {
        const std::int64_t time = std::time(nullptr) - age;
        return Login<GetRegisterResponse>(
            "GetRegister",
            GetRegisterAsk{0, "", user, static_cast<double>(time), PayloadCipher::SignPublisherLogin(user, time, key)});
    };
    const std::string key = servers_.Settings().PublisherKey;
    const GetLoginResponse first = SignIn(sign_in("ann", 0, key).user_guid);
    EXPECT_EQ(first.user_is_device_binding, 1);
    // The same publisher name leads to the same account, even with another time and so another
    // sign.
    EXPECT_EQ(SignIn(sign_in("ann", 5, key).user_guid).user_id, first.user_id);
    EXPECT_NE(SignIn(sign_in("bob", 0, key).user_guid).user_id, first.user_id);
    EXPECT_EQ(sign_in("ann", 0, "another key").result, 0);
    // A day old, against the five seconds accepted above.
    EXPECT_EQ(sign_in("ann", 86400, key).result, 0);
}

TEST_F(Api, NamesAreFiltered) {
    // In order: empty, a space, a forbidden word inside a longer one, and 17 characters. The
    // underscore isn't what fails the last, since the accepted name below has one too.
    for (const std::string name : {"", "two words", "TheAdmin", "seventeen_letters"}) {
        EXPECT_EQ(Login("SetUserName", SetUserNameAsk{account_.Guid, name}).result, 0) << name;
    }
    EXPECT_EQ(Login("SetUserName", SetUserNameAsk{account_.Guid, "旅人_Wren-1"}).result, 1);
    EXPECT_EQ(SignIn(account_.Guid).user_name, "旅人_Wren-1");
}

TEST_F(Api, DecksAreCheckedAndLimited) {
    // The empty deck id asks for a new deck, so each accepted save adds one.
    const auto deck = [](std::vector<JsonCollection::MyDeckArrayClass> cards, std::string name = "Mine") {
        return Deck{"", std::move(name), "hero_012", "hero_012", std::move(cards)};
    };
    const std::size_t before = Decks().size();
    // Two copies of c_002 are accepted further down, so three fail on the number. The double
    // listing also adds up to two and must fail for the repetition itself.
    const std::pair<const char*, Deck> refused[] = {
        {"unknown card", deck({{"nothing", 1}})},    {"not owned", deck({{"c_021", 2}})},
        {"too many", deck({{"c_002", 3}})},          {"listed twice", deck({{"c_002", 1}, {"c_002", 1}})},
        {"negative", deck({{"c_002", -1}})},         {"another hero's card", deck({{"c_120", 1}})},
        {"unknown hero", Deck{.hero_id = "nobody"}}, {"long name", deck({}, std::string(99, 'x'))}};
    for (const auto& [reason, bad] : refused) EXPECT_EQ(Ask("Card.SetMyDeck", bad), 0) << reason;
    // A forbidden word in a deck name answers 99, unlike the overlong name above, which answers 0.
    EXPECT_EQ(Ask("Card.SetMyDeck", deck({}, "Admin's")), 99);
    ASSERT_EQ(Decks().size(), before);

    // Fills the account to its limit: with 3 decks and a limit of 5, two are added. These hold two
    // cards, so a deck may be saved unfinished. `ssize` keeps the comparison signed.
    for (auto count = std::ssize(Decks()); count < catalog_.DeckLimit; ++count) {
        ASSERT_EQ(Ask("Card.SetMyDeck", deck({{"c_002", 2}})), 1);
    }
    EXPECT_EQ(Ask("Card.SetMyDeck", deck({})), 0);
    EXPECT_EQ(Ask("Card.DeleteMyDeck", DeckIdContent{Decks().back().deck_id}), 1);
    EXPECT_EQ(Get<GetMyDeckLimitResponse>("Card.GetMyDeckLimit")->deck_now_count, catalog_.DeckLimit - 1);
}

TEST_F(Api, DeckNamesRefuseControlAndDirectionCharactersOnly) {
    // Saving under this deck's id overwrites it, so the many saves below can't run into the deck
    // limit.
    Deck deck = Decks().front();
    const std::string original = deck.deck_name;
    const auto save = [&](char32_t character) {
        // The character sits in the middle, where trimming the ends of the name couldn't remove
        // it. Building the string by count keeps NUL, which would end a C string.
        deck.deck_name = "Deck" + Kyth::EncodeUtf8(std::u32string(1, character)) + "name";
        return Ask("Card.SetMyDeck", deck);
    };
    // NUL, TAB, CR, ESC and the ends of the C0, DEL and C1 controls; the embeddings, overrides and isolates.
    for (const char32_t refused :
         {0x00, 0x09, 0x0D, 0x1B, 0x1F, 0x7F, 0x80, 0x85, 0x9F, 0x202A, 0x202C, 0x202E, 0x2066, 0x2068, 0x2069}) {
        EXPECT_EQ(save(refused), 99) << std::hex << static_cast<int>(refused);
    }
    EXPECT_EQ(Decks().front().deck_name, original);
    // Their neighbours, the marks that only hint at a direction, and what else a name may well hold.
    for (const char32_t accepted :
         {0x20, 0x7E, 0xA0, 0xE9, 0x061C, 0x200E, 0x200F, 0x2029, 0x2065, 0x206A, 0x6797, 0x1F525}) {
        EXPECT_EQ(save(accepted), 1) << std::hex << static_cast<int>(accepted);
        // Reading the name back shows that it was stored unchanged, not accepted and then
        // stripped.
        EXPECT_EQ(Decks().front().deck_name, deck.deck_name);
    }
}

TEST_F(Api, DeckZeroIsTheFirstFullDeckAndOthersDecksAreOutOfReach) {
    Deck first = Decks().front();
    // Taking out one entry leaves the first deck short, so "0" must skip it and find the second.
    first.deck_content.pop_back();
    ASSERT_EQ(Ask("Card.SetMyDeck", first), 1);
    EXPECT_EQ(FromJsonValue<Deck>(MatchDeck(account_.Token, "0").at("data")).deck_id, Decks().at(1).deck_id);

    const std::string before = Kyth::ToJson(Decks());
    const Testing::TestAccount other = servers_.NewAccount();
    SocketApi intruder(servers_.Settings(), other.Token);
    first.deck_name = "Stolen";
    // One body serves the three calls. It carries the owner's deck id but is sent with the other
    // account's token.
    for (const char* api : {"Card.GetMyDeck", "Card.SetMyDeck", "Card.DeleteMyDeck"}) {
        EXPECT_EQ(ResultOf(intruder.Ask(api, ToJsonValue(first))), 0) << api;
    }
    EXPECT_EQ(ResultOf(MatchDeck(other.Token, first.deck_id)), 0);
    EXPECT_EQ(ResultOf(MatchDeck("", first.deck_id)), 0);
    // The whole list is compared as text, so a changed name, card or order would show.
    EXPECT_EQ(Kyth::ToJson(Decks()), before);
}

TEST_F(Api, APackageGivesFourCardsUntilTheMoneyRunsOut) {
    const JsonCollection::StorePackage package = Get<GetPackageResponse>("Store.GetPackage").package_list.at(0);
    const BuyCardAskContent order{package.package_id, package.package_type};
    // The type is 0 or 1, so this asks for the same package in the other currency.
    EXPECT_EQ(Ask("Store.BuyCard", BuyCardAskContent{package.package_id, 1 - package.package_type}), 0);
    const int cards_before = OwnedCards();
    // Whole division: 1000 gold at 300 each buys 3 packages, and the remainder checked below would
    // be 100.
    const int affordable = Gold() / package.package_coin_num;
    for (int i = 0; i < affordable; ++i) {
        EXPECT_EQ(FromJsonValue<BuyCardResponse>(socket_->Ask("Store.BuyCard", ToJsonValue(order)))
                      .data.package_content.size(),
                  4u);
    }
    // Result 2 means too little money, apart from the 0 of an invalid order.
    EXPECT_EQ(Ask("Store.BuyCard", order), 2);
    EXPECT_EQ(Gold(), catalog_.Starter.Gold % package.package_coin_num);
    EXPECT_EQ(OwnedCards(), cards_before + 4 * affordable);
}

// The request carries its own id, by which the server knows it again. The first answer must be
// kept across the restart and returned word for word, with the price taken once.
TEST_F(Api, ARequestSentAgainAfterARestartIsAnsweredButNotCarriedOutTwice) {
    const StandIn::Catalog::Package& package = catalog_.Packages.at(0);
    const std::string request = Kyth::ToJson(BuyCardAsk{{"Store.BuyCard", "1342000000000000011"}, {package.Id, 1}});
    const JsonValue answer = socket_->SendText(request);
    EXPECT_EQ(answer.at("pkgid"), "1342000000000000011");
    Restart();
    EXPECT_EQ(Kyth::PrintJson(socket_->SendText(request)), Kyth::PrintJson(answer));
    EXPECT_EQ(Gold(), catalog_.Starter.Gold - package.Price);
}

TEST_F(Api, ATokenThatLaterSignInsPushedOutEndsTheConnectionsOpenedWithIt) {
    // Opened while the token is still valid, as a second connection for the key exchange below;
    // `socket_` is closed by then.
    SocketApi keying(servers_.Settings(), account_.Token);
    std::string newest;
    // Each sign-in yields a new token until the oldest stops working. The loop ends when the match
    // server no longer accepts it, and the cap of 100 keeps a failure from running forever.
    for (int sign_ins = 0; ResultOf(MatchDeck(account_.Token, "0")) == 1; ++sign_ins) {
        ASSERT_LT(sign_ins, 100) << "the first token is never pushed out";
        newest = SignIn(account_.Guid).user_token_id;
    }
    EXPECT_EQ(SocketApi(servers_.Settings(), account_.Token).RefusalStatus(), 401);

    const StandIn::Catalog::Package& package = catalog_.Packages.at(0);
    // The open socket is checked again on each request. This one gets the usual bad token answer,
    // and after it the connection is closed. A purchase is used so that the untouched gold at the
    // end proves that it wasn't carried out.
    const JsonValue answer =
        socket_->Ask("Store.BuyCard", ToJsonValue(BuyCardAskContent{package.Id, static_cast<int>(package.PaidIn)}));
    const JsonValue bad_token = MatchDeck("no such token", "0");
    EXPECT_EQ(answer.at("result"), bad_token.at("result"));
    EXPECT_EQ(answer.at("result_msg"), bad_token.at("result_msg"));
    EXPECT_TRUE(socket_->Ask("Process.TitleInfo").is_null());
    EXPECT_FALSE(socket_->IsOpen());
    // The key exchange is never answered, but it too ends the connection.
    EXPECT_TRUE(keying.SendText(R"({"api": "setAESKey", "data": ""})").is_null());
    EXPECT_FALSE(keying.IsOpen());

    socket_.emplace(servers_.Settings(), newest);
    EXPECT_EQ(Gold(), catalog_.Starter.Gold);
}

TEST_F(Api, OnlyTheCoinPacksCanBeBought) {
    const auto add_gold = [&](const std::string& token, const std::string& amount) {
        const auto request = Net::HttpRequest::PostForm("http://" + servers_.Address() + ":7875/api/Shop/AddGold",
                                                        {{"user_token_id", token}, {"user_gold_add", amount}});
        return Kyth::FromJson<AddGoldResponse>(Net::Fetch(request).Body);
    };
    // The last amount is 2^32 + 300. Read into 32 bits it would wrap to 300 and pass for the real
    // pack.
    for (const char* amount : {"301", "-300", "", "4294967596"}) EXPECT_EQ(add_gold(account_.Token, amount).result, 0);
    EXPECT_EQ(add_gold("wrong", "300").result, 0);
    EXPECT_EQ(add_gold(account_.Token, "300").user_gold, catalog_.Starter.Gold + 300);
}

TEST_F(Api, TheStoryAdvancesOnlyOnTheNextStage) {
    EXPECT_EQ(Story().easy.chapter_section_array.size(), 1u);
    EXPECT_EQ(Story().normal.next_order, -1);
    // In order: a stage ahead of the next one, a locked difficulty, an unknown stage, a difficulty
    // out of range, then the right stage twice. The repeat is accepted but must not advance the
    // story, so the next order stays 1.
    for (const auto& [stage, difficulty, result] : {std::tuple{"chapter0.2", 0, 0},
                                                    {"chapter1.1", 1, 0},
                                                    {"nowhere", 0, 0},
                                                    {"chapter0.1", 3, 0},
                                                    {"chapter0.1", 0, 1},
                                                    {"chapter0.1", 0, 1}}) {
        EXPECT_EQ(ResultOf(socket_->PassChapter(stage, difficulty)), result) << stage << " on " << difficulty;
    }
    EXPECT_EQ(Story().easy.next_order, 1);

    // From order 1, two passes lead to order 3, which is chapter1.1; the stage after it is still
    // hidden.
    servers_.PassStages(account_, 2);
    Restart();
    EXPECT_EQ(Story().easy.GetOrder(3)->chapter_id, "chapter1.1");
    EXPECT_EQ(Story().easy.GetOrder(4)->display, 0);

    // Five more passes cover orders 3 to 7. The last stage is then complete and `next_order` stays
    // at 7 instead of moving to 8. Finishing easy opens normal, while difficult keeps its -1.
    servers_.PassStages(account_, 5);
    const auto finished = Story();
    EXPECT_EQ(finished.easy.next_order, 7);
    EXPECT_EQ(finished.easy.GetOrder(7)->complete, 1);
    EXPECT_EQ(finished.normal.next_order, 0);
    EXPECT_EQ(finished.normal.GetSection(0, 0).chapter_id, "chapter1.1");
    EXPECT_EQ(finished.difficult.next_order, -1);
}

TEST_F(Api, CountersDriveMissionsAndARewardIsPaidOnce) {
    const StandIn::Catalog::Mission& mission = catalog_.Missions.at(0);
    const MissionGetRewardAllAskContent one{0, mission.Id};
    // One short of the goal, so both ways of collecting answer 2. The single count added next
    // reaches it exactly.
    servers_.AddRecord(account_, mission.Record, mission.Goal - 1);
    EXPECT_EQ(Ask("Mission.GetReward", one), 2);
    EXPECT_EQ(Ask("Mission.GetRewardAll", MissionGetRewardAllAskContent{0}), 2);

    servers_.AddRecord(account_, mission.Record, 1);
    const auto listed = Get<GetMissionResponse>("Mission.GetMission").list.at(0);
    EXPECT_EQ(listed.is_ok, 1);
    EXPECT_EQ(listed.data, mission.Text.at("en"));
    EXPECT_EQ(Ask("Mission.GetReward", one), 1);
    // 3 means already paid, and a paid mission can't be deleted either.
    EXPECT_EQ(Ask("Mission.GetReward", one), 3);
    EXPECT_EQ(Ask("Mission.DeleteMission", DeleteMissionAskContent{mission.Id}), 0);
    EXPECT_EQ(Gold(), catalog_.Starter.Gold + mission.Reward);

    const StandIn::Catalog::Mission& dropped = catalog_.Missions.at(1);
    EXPECT_EQ(Ask("Mission.DeleteMission", DeleteMissionAskContent{dropped.Id}), 1);
    // Adding the largest int twice would wrap a 32-bit count to -2, so the counter has to cope
    // with sums beyond that range.
    for (int i = 0; i < 2; ++i) servers_.AddRecord(account_, dropped.Record, std::numeric_limits<int>::max());
    // The deleted mission pays nothing here even though its counter is far along.
    EXPECT_EQ(Ask("Mission.GetRewardAll", MissionGetRewardAllAskContent{0}), 2);
    EXPECT_EQ(Ask("Mission.GetRewardAll", MissionGetRewardAllAskContent{1}), 1);
    EXPECT_EQ(Ask("Mission.GetRewardAll", MissionGetRewardAllAskContent{1}), 2);
}

TEST_F(Api, ARefusedPostCountsNothing) {
    // The first entry is valid and the second negative. The list must be refused as a whole, so
    // the 3 may not be counted either.
    const KythCore::SetRecordlistCountAllAsk ask{account_.Token,
                                                 {{catalog_.Missions.at(0).Record, 3}, {"record_001", -1}}};
    EXPECT_EQ(ResultOf(servers_.Post(ServerPorts::kMatchData, "Mission/SetRecordlistCountAll", ToJsonValue(ask))), 0);
    EXPECT_EQ(Get<GetMissionResponse>("Mission.GetMission").list.at(0).rate_now, 0);
}

TEST_F(Api, BadFramesAreRefusedAndHarmNothing) {
    EXPECT_EQ(SocketApi(servers_.Settings(), account_.Guid).RefusalStatus(), 401);
    // These share one connection, so each must be answered without closing it. The 5000 brackets
    // would drive a parser that recurses without a limit very deep.
    for (const std::string& frame : std::vector<std::string>{"", "[1]", std::string(5000, '['), R"({"api": "No.Such"})",
                                                             R"({"api": "Card.SetMyDeck", "data": "{}"})",
                                                             R"({"api": "Process.SetPassChapter", "data": "0AFF"})",
                                                             R"({"api": "Process.SetPassChapter", "data": "?"})"}) {
        EXPECT_LE(ResultOf(socket_->SendText(frame)), 0) << frame.substr(0, 60);
    }
    // An oversized frame gets no answer. It has a connection of its own so that `socket_` can
    // still read the gold.
    EXPECT_TRUE(SocketApi(servers_.Settings(), account_.Token).SendText(std::string(100'000, ' ')).is_null());
    EXPECT_EQ(Gold(), catalog_.Starter.Gold);
}

TEST_F(Api, SecretsAreNeitherStoredNorLoggedInTheClear) {
    // The capture starts before the account is made, which is why the fixture's older account
    // won't do.
    const Kyth::Log::Capture log;
    const Testing::TestAccount account = servers_.NewAccount();
    servers_.PassStages(account, 1);
    // The servers stop first, so that the database is read after they have finished writing.
    servers_.Stop();
    const std::string database = Kyth::ReadFile(servers_.Options.Home / "standin/accounts.db").value();
    for (const std::string& secret : {account.Guid, account.RememberCode, account.Token}) {
        EXPECT_EQ(database.find(secret), std::string::npos);
        EXPECT_FALSE(log.Contains(secret));
    }
}

TEST_F(Api, ATakenPortIsOneClearError) {
    // The same options ask for the same address and ports while the first servers still hold them.
    EXPECT_THAT([&] { StandIn::Servers second(servers_.Options); },
                testing::ThrowsMessage<std::runtime_error>("cannot listen on " + servers_.Address() +
                                                           ":7875: Address already in use"));
}

}  // namespace
