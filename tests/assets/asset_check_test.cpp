// Checks the built resources against the tables and the code that name them.

#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <set>

#include "core/json.h"
#include "data/packs/pack_layout.h"
#include "data/tables/text_records.h"
#include "tools/content/support.h"

namespace {

namespace fs = std::filesystem;
using Content::ReadFile;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

const fs::path kResources = KYTH_RESOURCES_DIR;
const fs::path kSources = KYTH_SOURCE_DIR;

const ResourcesLoadPathManager& Paths() {
    static const ResourcesLoadPathManager paths;
    return paths;
}

// Throws when the folder does not exist, so a caller with an optional folder has to check first.
// The order of the files is unspecified.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// By the key of a table field, the files that its value stands for; * is the value.
std::map<std::string, Texts> FilesByKey() {
    const ResourcesLoadPathManager& paths = Paths();
    const Texts background = {paths.BackGroundImagePath + "*.png", paths.BackGroundMaterialPath + "*.mat"};
    const Texts hero = {paths.CharacterSkeletonPrefabPath + "*.prefab", paths.CharacterHeadImagePath + "*.png"};
    const Texts speaker = {paths.CharacterSayHeadImagePath + "*.png"};
    const Texts skill = {paths.SkillImagePath + "*.png"};
    const Texts package = {paths.DeckTexturePath + "*.png"};
    // A value needs every file in its key's list, not just one of them. BossID takes only the
    // prefab from the hero's pair, so a boss needs no head image.
    return {
        {"PSID", {paths.CardImagePath + "*.png", paths.PieceImagePath + "*.png"}},
        {"Background", background},
        {"BGTexture", background},
        {"EnemyBGTexture", background},
        {"IndexBackground", background},
        {"CharacterID", hero},
        {"ProtagonistID", hero},
        {"DeckHeroId", hero},
        {"BossID", {hero[0], paths.CharacterMapCirclePrefabPath + "*.prefab"}},
        {"HeadImgID", speaker},
        {"player_Head", speaker},
        {"Heads", speaker},
        {"SpSkillID", skill},
        {"P1SetSkill", skill},
        {"P2SetSkill", skill},
        {"IconID", {paths.FieldPrefabPath + "*.prefab"}},
        {"ChapterID", {paths.audioStoryPath + "*.mp3"}},
        {"alliance_icon", {paths.BadgeTexturePath + "*.png"}},
        {"package_image", package},
        {"Image", package},
    };
}

// Collects the files that a table names and the resources lack.
class MissingFiles {
public:
    // Gives the missing files of one JSON text, relative to the resource folder. A file that is
    // named twice is also listed twice.
    static Texts Of(const std::string& table) {
        MissingFiles check;
        check.Visit("", Kyth::ParseJson(table));
        return check.missing_;
    }

private:
    void Visit(const std::string& key, const boost::json::value& value) {
        if (const auto* list = value.if_array()) {
            // Elements inherit the key of their list, so each string in "Heads": ["a", "b"] is
            // checked as a value of Heads.
            for (const auto& element : *list) Visit(key, element);
        } else if (const auto* record = value.if_object()) {
            for (const auto& field : *record) Visit(field.key(), field.value());
            // These files come on top of those that PSID itself asks for. Such a record must have
            // a PSID that is a string, and PorS counts only as a number.
            if (record->contains("PorS") && record->at("PorS") == 1) RequireFiveStar(record->at("PSID").as_string());
        } else if (value.is_string() && files_by_key_.contains(key)) {
            Require(files_by_key_.at(key), value.as_string());
        }
    }

    void RequireFiveStar(std::string_view id) {
        Require({Paths().CardFiveStarCardMatPath + "*.mat", Paths().CardFiveStarPieceMatPath + "*.mat",
                 Paths().FiveStarSummonInMatPath + "*.mat", Paths().FiveStarPicPath + "*.png"},
                id);
    }

    void Require(const Texts& patterns, std::string_view id) {
        // Both spellings mean that the field names nothing.
        if (id.empty() || id == "null") return;
        for (std::string file : patterns) {
            // Works on a copy of the pattern, which must contain a star: without one, find gives
            // npos and replace throws. For "c_002", "*.png" becomes "c_002.png".
            file.replace(file.find('*'), 1, id);
            if (!fs::exists(kResources / file)) missing_.push_back(file);
        }
    }

    const std::map<std::string, Texts> files_by_key_ = FilesByKey();
    Texts missing_;
};

TEST(Assets, EverythingThatATableNamesExists) {
    std::vector<fs::path> tables = FilesBelow(kSources / "content/tables");
    tables.push_back(kSources / "standin/catalog.json");
    for (const fs::path& table : tables) EXPECT_THAT(MissingFiles::Of(ReadFile(table)), IsEmpty()) << table;

    // Shows that the check does find gaps. The six are the four five-star files of c_002, whose
    // ordinary card and piece images exist, and the prefab and head image of "nobody".
    EXPECT_EQ(MissingFiles::Of(R"({"List": [{"PSID": "c_002", "PorS": 1}, {"CharacterID": "nobody"}]})").size(), 6u);
}

// Searches the raw text for quoted names, so a name must stand complete in one literal; a prefix
// joined to the rest at run time would be looked up as it stands.
TEST(Assets, EverySoundThatCodeOrContentNamesExists) {
    for (const char* folder : {"src", "content"}) {
        for (const fs::path& file : FilesBelow(kSources / folder)) {
            const std::string text = ReadFile(file);
            for (size_t at = text.find("\"Sound_"); at != std::string::npos; at = text.find("\"Sound_", at + 1)) {
                // From after the opening quote up to the closing one: with quotes at 0 and 10, the
                // 9 characters of Sound_Win are taken.
                std::string id = text.substr(at + 1, text.find('"', at + 1) - at - 1);
                if (id == "Sound_ID") continue;  // a field's name
                // The files have lower-case names. The parameter is an unsigned char because
                // tolower is undefined for negative values.
                std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::tolower(letter); });
                EXPECT_TRUE(fs::exists(kResources / (Paths().audioSoundPath + id + ".wav"))) << id << " in " << file;
            }
        }
    }
}

// An asset that its list lacks would be in no pack, and so be missing only when packs are in use.
TEST(Assets, TheIdListsMatchTheirFolders) {
    // Compares in both directions: an entry without a file fails, and so does a file without an
    // entry.
    for (const auto& kind : PackLayout::SingleResourceKinds(Paths())) {
        std::set<std::string> listed, present;
        const auto list =
            Kyth::FromJson<KythCore::AssetResourceCollection>(ReadFile(kResources / (kind.IdList + ".json")));
        for (const auto& [id] : list.AssetResourceList) listed.insert(id);
        for (const std::string& folder : kind.Folders) {
            // Not every folder of a kind has to exist, and FilesBelow would throw on an absent
            // one.
            if (!fs::exists(kResources / folder)) continue;
            // Only the stem counts, so c_002.png and c_002.mat are one asset, and a file in any
            // one of the folders makes it present.
            for (const fs::path& file : FilesBelow(kResources / folder)) present.insert(file.stem().string());
        }
        EXPECT_THAT(listed, testing::ContainerEq(present)) << kind.IdList;
    }
}

TEST(Assets, NoSoundClipsOrIsSilentAndTheMusicLoopsWithoutAClick) {
    constexpr size_t kSampleRate = 44100;
    for (const fs::path& clip : FilesBelow(kResources / (ResourcesLoadPathManager::OtherResourceHeadPath + "audio"))) {
        SCOPED_TRACE(clip);
        // Raw 32-bit floats without a header, where full scale is 1.0. No rate or channel count is
        // requested, so the clip keeps its own.
        const std::string bytes = Content::Run({"sox", clip.string(), "-t", "f32", "-"});
        std::vector<float> samples(bytes.size() / sizeof(float));
        // The output must be a whole number of floats, because the copy takes all its bytes.
        std::memcpy(samples.data(), bytes.data(), bytes.size());

        float peak = 0;
        for (float sample : samples) peak = std::max(peak, std::abs(sample));
        // The lower bound catches a clip that is silent or nearly so; the upper one keeps a margin
        // below full scale, where clipping begins.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(peak, 0.9f);
        if (clip.parent_path().filename() == "bgm") {
            // 30 * 44100 = 1323000 samples, which is half a minute for one channel at that rate.
            EXPECT_GE(samples.size(), 30 * kSampleRate);
            // When the music loops, the first sample follows directly on the last, and a larger
            // jump between them would be heard as a click.
            EXPECT_NEAR(samples.back(), samples.front(), 0.01f);
        }
    }
}

}  // namespace
