/*
 * Packs assets into an archive in memory, reads them back, and then damages the bytes to see at
 * which point the reader refuses them. Some faults are found when the pack is opened and others
 * when an entry is read, so the tests keep these two steps apart.
 */
#include "data/packs/resource_pack.h"

#include <gmock/gmock.h>

namespace {

TEST(ResourcePack, GivesBackWhatWasPacked) {
    const std::map<std::string, std::string> assets = {
        {"a/表.json", std::string(5000, 'j')}, {"a/b.png", std::string("\x89PNG\0!", 6)}, {"empty.mat", ""}};
    const ResourcePack pack("test", ResourcePack::Write(assets));
    for (const auto& [name, content] : assets) EXPECT_EQ(pack.Read(name), content);
    EXPECT_EQ(pack.Read("A/B.PNG"), std::nullopt);
    EXPECT_THAT(ResourcePack("empty", ResourcePack::Write({})).AssetNames(), testing::IsEmpty());
}

TEST(ResourcePack, RefusesDamageAndBombs) {
    const std::string file = ResourcePack::Write({{"a.png", "picture"}});
    // An empty file, a file that is no archive, and one that lost its last 9 bytes, and with them
    // part of the closing ZIP record, fail on opening.
    for (const std::string& damaged : {std::string(), std::string("text"), file.substr(0, file.size() - 9)}) {
        EXPECT_THROW(ResourcePack("test", damaged), std::runtime_error);
    }

    std::string altered = file;
    altered[altered.find("picture")] = 'P';
    // The directory is intact, so the pack opens. The changed byte no longer fits the stored
    // checksum, which is noticed on reading.
    EXPECT_THROW(ResourcePack("test", altered).Read("a.png"), std::runtime_error);

    // Both headers of an entry state its unpacked size.
    const auto claiming = [packed = ResourcePack::Write({{"a.json", std::string(100'000, ' ')}})](std::string size) {
        std::string forged = packed;
        // The size is a little-endian 32-bit number, at offset 22 of the local header and 24 of
        // the central one. Both must be changed, or the test would merely show that they disagree.
        forged.replace(forged.find("PK\3\4") + 22, 4, size);
        forged.replace(forged.find("PK\1\2") + 24, 4, size);
        return forged;
    };
    // These bytes mean 0x70000000, almost 1.9 billion, and are refused on opening. A claim of 9
    // bytes passes there and fails on reading, because the content unpacks to 100,000.
    EXPECT_THROW(ResourcePack("test", claiming({0, 0, 0, 0x70})), std::runtime_error);
    EXPECT_THROW(ResourcePack("test", claiming({9, 0, 0, 0})).Read("a.json"), std::runtime_error);
}

}  // namespace
