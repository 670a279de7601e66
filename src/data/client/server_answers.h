/*
 * Defines the records of the server's answers: cards, decks, story progress, missions, store,
 * profile, news, arena and raids. A record is built from plain values, strings and vectors, so
 * copying one copies all it holds. Inside, the records nest as the data does, and the describe
 * lists give generic code the name of each member; these names are the keys, so renaming a member
 * changes the format. The few methods search or edit the record's own lists.
 */
#pragma once

// What the API server's answers carry. Each "Server...Collection" wraps one answer: it is the shape of the offline
// copy's file and what the client configuration keeps.
//
// A finder gives the stored record, or null. The next answer replaces it, so a screen copies what it keeps.

#include <string>
#include <string_view>
#include <vector>

#include "core/describe.h"

namespace JsonCollection {

// An owned card.
struct MyAllCardArrayClass {
    std::string c_cid;
    // The number of copies owned, so one card needs only one entry.
    int count = 0;
    int is_new = 0;
};
BOOST_DESCRIBE_STRUCT(MyAllCardArrayClass, (), (c_cid, count, is_new))

struct GetMyAllCardClass {
    // The WebSocket envelope has a result of its own, so GetMyAllCardResponse carries two; this
    // one belongs to the payload.
    int result = 0;
    std::string result_msg;
    std::vector<MyAllCardArrayClass> user_all_card;

    // The first overload is for changing an entry in place, the second for reading through a const
    // object. Both give null for a card that is not in the list.
    MyAllCardArrayClass* GetCard(std::string_view card_id);
    const MyAllCardArrayClass* GetCard(std::string_view card_id) const;
};
BOOST_DESCRIBE_STRUCT(GetMyAllCardClass, (), (result, result_msg, user_all_card))

struct ServerGetAllCardCollection {
    // The WebSocket answer carries the inner class alone, so its data belongs in get_card and not
    // in the wrapper.
    GetMyAllCardClass get_card;
};
BOOST_DESCRIBE_STRUCT(ServerGetAllCardCollection, (), (get_card))

// The copies of one card in a deck.
struct MyDeckArrayClass {
    std::string id;
    int card_count = 0;
};
BOOST_DESCRIBE_STRUCT(MyDeckArrayClass, (), (id, card_count))

// A deck.
struct GetMyDeckClass {
    // The same type serves both ways: GetMyDeckResponse brings a deck and SetMyDeckAsk sends one.
    std::string deck_id;
    std::string deck_name;
    std::string hero_id;
    std::string deck_hero_id;  // set to hero_id before saving
    // One entry stands for all copies of a card, so the length of this list is not the size of the
    // deck; GetSize adds up the counts.
    std::vector<MyDeckArrayClass> deck_content;

    int GetSize() const;
    // Adds one copy. Neither a deck limit nor the number of cards owned is checked here, so that
    // is up to the caller.
    void AddCard(std::string_view card_id);
    void RemoveCard(std::string_view card_id);               // the entry goes with its last copy
    void SetCardCount(std::string_view card_id, int count);  // an entry set to 0 stays
};
BOOST_DESCRIBE_STRUCT(GetMyDeckClass, (), (deck_id, deck_name, hero_id, deck_hero_id, deck_content))

struct ServerGetMyDeckCollection {
    GetMyDeckClass get_my_deck;
};
BOOST_DESCRIBE_STRUCT(ServerGetMyDeckCollection, (), (get_my_deck))

struct GetMyDeckArrayClass {
    std::vector<GetMyDeckClass> my_deck_list;
};
BOOST_DESCRIBE_STRUCT(GetMyDeckArrayClass, (), (my_deck_list))

struct ServerGetMyDeckArrayCollection {
    // The capital A is part of the key. JSON keys are case-sensitive, so correcting the spelling
    // here would break the match with the file.
    GetMyDeckArrayClass get_my_deck_Array;
};
BOOST_DESCRIBE_STRUCT(ServerGetMyDeckArrayCollection, (), (get_my_deck_Array))

// One stage of the story progress.
struct SectionArrayClass {
    int display = 0;
    int complete = 0;
    // The number that GetOrder, GetChapterByOrder and GetSectionByOrder look for. It should be
    // unique within a difficulty, since they stop at the first match.
    int order = 0;
    std::string chapter_id;
};
BOOST_DESCRIBE_STRUCT(SectionArrayClass, (), (display, complete, order, chapter_id))

// The progress in one difficulty.
struct DegreeClass {
    int next_order = 0;  // negative: the difficulty is closed
    // The first index is the chapter and the second the section, both from 0. Chapters may differ
    // in length, so a section that is valid in one can be out of range in another.
    std::vector<std::vector<SectionArrayClass>> chapter_section_array;

    // Gives null for an unknown id and logs nothing, so the caller has to report a miss.
    const SectionArrayClass* GetTrget(std::string_view chapter_id) const;
    // The stage itself; the two methods below give its place in the array. Each call searches
    // afresh.
    const SectionArrayClass* GetOrder(int order) const;
    int GetChapterByOrder(int order) const;                               // -1 when no stage has that order
    int GetSectionByOrder(int order) const;                               // likewise
    const SectionArrayClass& GetSection(int chapter, int section) const;  // throws std::out_of_range
};
BOOST_DESCRIBE_STRUCT(DegreeClass, (), (next_order, chapter_section_array))

struct ChapterSectionClass {
    // A value of its own, not derived from the arrays below, so it must not serve as a bound for
    // indexing them.
    int total_chapter = 0;
    // Each difficulty has its own order numbers and next_order, so an order means something only
    // together with its difficulty.
    DegreeClass easy;
    DegreeClass normal;
    DegreeClass difficult;
};
BOOST_DESCRIBE_STRUCT(ChapterSectionClass, (), (total_chapter, easy, normal, difficult))

struct ServerChapterSectionCollection {
    // Here the wrapper itself is the payload of GetMapChapterResponse, so the answer replaces the
    // whole collection and not just chapter_section.
    ChapterSectionClass chapter_section;
};
BOOST_DESCRIBE_STRUCT(ServerChapterSectionCollection, (), (chapter_section))

// A mission or an achievement.
struct MissionClass {
    std::string id;
    // Stored separately from the progress in rate_now and rate_max; nothing here keeps them in
    // step, so an edit to one must take care of the other.
    int is_ok = 0;     // 0 under way, 1 ready to collect, 2 collected
    std::string data;  // the text shown
    int reward_type = 0;
    int reward_amount = 0;
    int rate_max = 0;
    int rate_now = 0;
};
BOOST_DESCRIBE_STRUCT(MissionClass, (), (id, is_ok, data, reward_type, reward_amount, rate_max, rate_now))

struct ServerMissionListClass {
    // Three counts beside the list; none is computed from it, so changing the list leaves them as
    // they were.
    int mission_receive_count_max = 0;
    int mission_receive_count_now = 0;
    int mission_field_count_max = 0;
    std::vector<MissionClass> list;
};
BOOST_DESCRIBE_STRUCT(ServerMissionListClass, (),
                      (mission_receive_count_max, mission_receive_count_now, mission_field_count_max, list))

struct ServerMissionListCollection {
    // Missions and achievements share this wrapper, and the type does not tell which of the two it
    // holds.
    ServerMissionListClass data;
};
BOOST_DESCRIBE_STRUCT(ServerMissionListCollection, (), (data))

struct PackageContent {
    // Used both for what a package may contain and for what a purchase gave, so both lists have a
    // probability, which is 0 unless it is set.
    std::string id;
    float probability = 0;
};
BOOST_DESCRIBE_STRUCT(PackageContent, (), (id, probability))

// A card package of the store.
struct StorePackage {
    // BuyCardAskContent has this field and package_type too, and needs both to name the package to
    // buy.
    std::string package_id;
    std::string package_image;
    int package_image_shader = 0;
    std::string package_name;
    int package_namesize = 0;
    int package_type = 0;
    int package_coin_num = 0;
    std::vector<PackageContent> package_content;
};
BOOST_DESCRIBE_STRUCT(StorePackage, (),
                      (package_id, package_image, package_image_shader, package_name, package_namesize, package_type,
                       package_coin_num, package_content))

struct GetPackagData {
    std::vector<StorePackage> package_list;
};
BOOST_DESCRIBE_STRUCT(GetPackagData, (), (package_list))

struct GetPackagClass {
    // The file has this extra level with a result of its own. GetPackageResponse carries only the
    // inner GetPackagData, so its payload belongs in getpackage.data.
    int result = 0;
    GetPackagData data;
};
BOOST_DESCRIBE_STRUCT(GetPackagClass, (), (result, data))

struct ServerStoreGetPackageCollection {
    GetPackagClass getpackage;
};
BOOST_DESCRIBE_STRUCT(ServerStoreGetPackageCollection, (), (getpackage))

// The cards that a purchase gave.
struct BuyCardDatas {
    std::vector<PackageContent> package_content;
};
BOOST_DESCRIBE_STRUCT(BuyCardDatas, (), (package_content))

struct BuyCardClass {
    // One level deeper than the payload of BuyCardResponse, which is a bare BuyCardDatas and
    // belongs in buycard.data.
    BuyCardDatas data;
};
BOOST_DESCRIBE_STRUCT(BuyCardClass, (), (data))

struct ServerStoreBuyCardCollection {
    BuyCardClass buycard;
};
BOOST_DESCRIBE_STRUCT(ServerStoreBuyCardCollection, (), (buycard))

// The player's profile.
struct ServerTitleInfoClass {
    // ProcessTitleInfoResponseContent brings only the character id, the name, the three balances
    // and the device binding. The other members are not part of that answer, so it should be
    // merged field by field; replacing the record would reset them.
    int result = 0;
    std::string result_msg;
    std::string user_character_id;
    std::string community_id;
    std::string user_name;
    int user_gold = 0;
    int user_diamond = 0;
    int user_arena_ticket = 0;
    // An int here, while the WebSocket answer gives it as a string.
    int user_is_device_binding = 0;
    int alliance_level = 0;
    std::string alliance_name;
    std::string alliance_icon;
    int alliance_rank = 0;
    int win = 0;
    int lose = 0;
    std::string player_info;
    std::string player_Head;
    std::vector<std::string> Heads;  // the portraits to choose from
};
BOOST_DESCRIBE_STRUCT(ServerTitleInfoClass, (),
                      (result, result_msg, user_character_id, community_id, user_name, user_gold, user_diamond,
                       user_arena_ticket, user_is_device_binding, alliance_level, alliance_name, alliance_icon,
                       alliance_rank, win, lose, player_info, player_Head, Heads))

struct ServerTitleInfoCollection {
    ServerTitleInfoClass title_info;
};
BOOST_DESCRIBE_STRUCT(ServerTitleInfoCollection, (), (title_info))

struct IndexArrayClass {
    int index_type = 0;
    std::string index_msg;
    std::string link_type;
    std::string link;
};
BOOST_DESCRIBE_STRUCT(IndexArrayClass, (), (index_type, index_msg, link_type, link))

// The home screen.
struct ServeIndexHomeClass {
    int result = 0;
    std::string result_msg;
    std::string user_character_id;
    std::string user_background;
    // May be empty, so a screen must not count on a first entry.
    std::vector<IndexArrayClass> index_array;
};
BOOST_DESCRIBE_STRUCT(ServeIndexHomeClass, (), (result, result_msg, user_character_id, user_background, index_array))

struct ServeIndexHomeCollection {
    ServeIndexHomeClass index_data;
};
BOOST_DESCRIBE_STRUCT(ServeIndexHomeCollection, (), (index_data))

struct NewsData {
    std::string news_url;
    std::string news_image;
    std::string news_title;
    std::string news_msg;
};
BOOST_DESCRIBE_STRUCT(NewsData, (), (news_url, news_image, news_title, news_msg))

struct News {
    // Is the payload of SystemNewsResponse as it stands, so an answer goes into the news member of
    // the wrapper below.
    std::vector<NewsData> news_array;
};
BOOST_DESCRIBE_STRUCT(News, (), (news_array))

struct ServerNewsCollection {
    News news;
};
BOOST_DESCRIBE_STRUCT(ServerNewsCollection, (), (news))

// A system notice.
struct SystemData {
    // A notice has its own result in addition to that of the SystemPost around it.
    int post_result = 0;
    std::string post_url;
    std::string post_title;
    std::string post_msg;
};
BOOST_DESCRIBE_STRUCT(SystemData, (), (post_result, post_url, post_title, post_msg))

struct SystemPost {
    int result = 0;
    std::string result_msg;
    std::vector<SystemData> system_array;
};
BOOST_DESCRIBE_STRUCT(SystemPost, (), (result, result_msg, system_array))

struct ServerSystemPostCollection {
    SystemPost system_post;
};
BOOST_DESCRIBE_STRUCT(ServerSystemPostCollection, (), (system_post))

// The player's arena standing.
struct BattleMydata {
    // ServerTitleInfoClass repeats the level, name, icon, rank, wins and losses. Nothing keeps the
    // two copies in step, so updating one leaves the other as it was.
    int alliance_level = 0;
    std::string alliance_name;
    std::string alliance_icon;
    int alliance_rank = 0;
    int alliance_rank_star = 0;
    std::string settlement_date;
    int win = 0;
    int lose = 0;
};
BOOST_DESCRIBE_STRUCT(BattleMydata, (),
                      (alliance_level, alliance_name, alliance_icon, alliance_rank, alliance_rank_star, settlement_date,
                       win, lose))

struct ServerBattleMydataCollection {
    BattleMydata data;
};
BOOST_DESCRIBE_STRUCT(ServerBattleMydataCollection, (), (data))

struct SettlementReward {
    // An object with one field and not a bare string, so settlement_reward is a list of objects.
    std::string card_id;
};
BOOST_DESCRIBE_STRUCT(SettlementReward, (), (card_id))

struct BattleRewardRank {
    // A step of the ladder is given by rank_number together with rank_star, so compare both when
    // looking for the player's own.
    int rank_number = 0;
    int rank_star = 0;
    int coin_type = 0;
    int coin_number = 0;
    int coin_get = 0;  // 0 not earned, 1 claimable, 2 claimed
};
BOOST_DESCRIBE_STRUCT(BattleRewardRank, (), (rank_number, rank_star, coin_type, coin_number, coin_get))

// A league and its rewards.
struct Alliance {
    int alliance_level = 0;
    std::string alliance_name;
    std::string alliance_icon;
    std::string settlement_date;
    std::vector<SettlementReward> settlement_reward;
    // The rewards of the single ranks; settlement_reward above is a separate list of cards with no
    // index in common with it.
    std::vector<BattleRewardRank> rank;
};
BOOST_DESCRIBE_STRUCT(Alliance, (),
                      (alliance_level, alliance_name, alliance_icon, settlement_date, settlement_reward, rank))

struct BattleReward {
    // With an empty alliance list even the default 0 is out of range, so test the list before
    // using this as an index.
    int start_alliance = 0;  // index of the league shown first
    std::vector<Alliance> alliance;
};
BOOST_DESCRIBE_STRUCT(BattleReward, (), (start_alliance, alliance))

struct ServerBattleRewardCollection {
    BattleReward data;
};
BOOST_DESCRIBE_STRUCT(ServerBattleRewardCollection, (), (data))

struct SubUnitClass {
    // Progress is kept for each sub unit; MainUnitClass has no flag of its own, so whether a main
    // unit is finished has to be worked out from its list.
    int complete = 0;
    std::string raid_id;
    int reward_type = 0;
    int reward_number = 0;
};
BOOST_DESCRIBE_STRUCT(SubUnitClass, (), (complete, raid_id, reward_type, reward_number))

struct MainUnitClass {
    std::string main_raid_id;
    std::vector<SubUnitClass> sub_unit_array;

    // Searches this main unit only, so an id from another one is logged as an error and gives
    // null.
    const SubUnitClass* GetSubUnitClassByID(std::string_view raid_id) const;
};
BOOST_DESCRIBE_STRUCT(MainUnitClass, (), (main_raid_id, sub_unit_array))

// The raid map.
struct RaidClass {
    int result = 0;
    std::string result_msg;
    std::vector<MainUnitClass> main_unit_array;

    // The first of two steps: find the main unit here, then ask it for the sub unit. Either step
    // can give null, so test the first result before taking the second.
    const MainUnitClass* GetMainUnitClassByID(std::string_view main_raid_id) const;
};
BOOST_DESCRIBE_STRUCT(RaidClass, (), (result, result_msg, main_unit_array))

struct ServerRaidCollection {
    RaidClass raid;
};
BOOST_DESCRIBE_STRUCT(ServerRaidCollection, (), (raid))

}  // namespace JsonCollection
