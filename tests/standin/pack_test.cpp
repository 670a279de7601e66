/*
 * Runs a pack server on a loopback address and sends it both pack requests and raw HTTP. A request
 * either downloads the served pack into the cache folder or takes it from there, and the server's
 * download count tells the two apart. Requests that fail must give an error text and leave no
 * cache folder behind.
 */
#include <gmock/gmock.h>

#include "core/files.h"
#include "data/api/server_settings.h"
#include "data/packs/pack_request.h"
#include "standin/packs/pack_server.h"
#include "support/standin/loopback.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Packs : public testing::Test {
protected:
    // The server member is already built when this body runs, so it has to find a file that is
    // added later.
    Packs() { Kyth::ReplaceFile(served_ / "card/img/c_001", file_); }

    // The asset that arrived, or the error.
    std::string Request(const AssetBundleLoadData& entry) const {
        PackRequest request(fmt::format("http://{}:{}/packs/{}", address_, ServerPorts::kPacks, entry.Name), entry,
                            cache_);
        EXPECT_TRUE(Testing::WaitUntil([&] { return request.IsDone(); }));
        // A finished request has either a pack or an error text, not both and not neither.
        EXPECT_EQ(request.Pack() != nullptr, request.Error().empty());
        return request.Pack() ? request.Pack()->Read("a.png").value() : request.Error();
    }

    // The server is declared last, so it is destroyed before the folder it serves from.
    const std::string address_ = Testing::OwnLoopbackAddress();
    const Testing::TempFolder root_;
    const fs::path served_ = root_.Path() / "served";
    const fs::path cache_ = root_.Path() / "cache";
    const std::string file_ = ResourcePack::Write({{"a.png", "picture"}});
    const AssetBundleLoadData entry_ = AssetBundleLoadData::Describe("card/img/c_001", file_);
    StandIn::PackServer server_{address_, served_};
};

TEST_F(Packs, APackIsDownloadedOnceUnlessItsCacheFileIsDamaged) {
    EXPECT_EQ(Request(entry_), "picture");
    EXPECT_EQ(Request(entry_), "picture");
    EXPECT_EQ(server_.Downloads(), 1);

    // The cache is taken to hold a single file. Cut to half its length it must be noticed as
    // damaged and fetched again, which raises the count to 2.
    fs::resize_file(fs::directory_iterator(cache_)->path(), file_.size() / 2);
    EXPECT_EQ(Request(entry_), "picture");
    EXPECT_EQ(server_.Downloads(), 2);
}

TEST_F(Packs, ARequestThatYieldsNoPackIsAnErrorAndCachesNothing) {
    Kyth::ReplaceFile(served_ / "text", "no zip");
    EXPECT_THAT(Request({entry_.Name, entry_.Hash, entry_.CRC + 1}), HasSubstr("CRC"));
    EXPECT_THAT(Request({"missing", entry_.Hash, entry_.CRC}), HasSubstr("404"));
    EXPECT_THAT(Request({entry_.Name, "../../escape", entry_.CRC}), HasSubstr("hash"));
    // Hash and CRC are right here, so only the check of the content itself can refuse the file.
    EXPECT_THAT(Request(AssetBundleLoadData::Describe("text", "no zip")), HasSubstr("not a resource pack"));
    EXPECT_FALSE(exists(cache_));
}

TEST_F(Packs, NothingOutsideTheFolderIsServed) {
    const fs::path secret = root_.Path() / "secret";
    Kyth::ReplaceFile(secret, "secret");
    // The link lies inside the served folder but its target does not, so checking the requested
    // path by its text would not be enough.
    fs::create_symlink(secret, served_ / "link");
    for (const std::string& path :
         std::vector<std::string>{"../secret", "%2e%2e%2fsecret", secret, "link", "card", "", "card/img/c_001%00"}) {
        const Testing::RawConnection connection(address_, ServerPorts::kPacks);
        // The request is written by hand so that no client tidies up the path first. Asking for
        // the connection to be closed lets ReadToEnd finish.
        connection.Send("GET /packs/" + path + " HTTP/1.1\r\nConnection: close\r\n\r\n");
        EXPECT_THAT(connection.ReadToEnd(), testing::StartsWith("HTTP/1.1 404")) << path;
    }
}

}  // namespace
