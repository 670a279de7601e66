/*
 * Reads and writes packs with libzip, in memory throughout. The constructor opens the bytes and
 * indexes each entry by name and size, which Read later uses to find and unpack one asset. Write
 * goes the other way: it adds assets in map order to an archive over an empty source, closes it,
 * and reads the result back from that source. Failures of opening, packing or reading become
 * std::runtime_error through Require.
 */
#include "data/packs/resource_pack.h"

#include <zip.h>

#include <stdexcept>

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip, void (*)(zip*)>;

// Keeps the clock out of a written pack; with current times, equal assets would give different
// bytes from run to run.
constexpr std::time_t kFixedFileTime = 946'728'000;

void Require(bool success, const std::string& problem) {
    if (!success) throw std::runtime_error(problem);
}

// It borrows the bytes.
Source SourceOf(std::string_view bytes) {
    // The 0 leaves freeing to the owner of the bytes, so an asset's content must live until
    // zip_close has read it.
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
    Require(source != nullptr, "out of memory");
    return source;
}

// Afterwards the caller's Source still holds its own reference. The constructor can therefore drop
// its temporary, and Write can read the target after the archive is closed.
Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
    if (archive) zip_source_keep(source.get());  // the archive takes one reference
    return archive;
}

void Add(zip* archive, const std::string& name, std::string_view content) {
    Source source = SourceOf(content);
    const zip_int64_t added = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Require(added >= 0, "cannot pack " + name);
    // The archive owns the source only once the add has succeeded; on failure Require throws
    // before this, and Source frees it.
    source.release();
    const auto index = static_cast<zip_uint64_t>(added);
    // The comparison is exact: "a.png" is stored as it is, "a.PNG" is deflated.
    const bool compressible = !name.ends_with(".png") && !name.ends_with(".mp3") && !name.ends_with(".wav");
    zip_set_file_compression(archive, index, compressible ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, index, kFixedFileTime, 0);
}

std::string ReadAll(const Source& source) {
    zip_stat_t status;
    Require(zip_source_stat(source.get(), &status) == 0 && zip_source_open(source.get()) == 0, "cannot write a pack");
    std::string bytes(status.size, '\0');
    Require(zip_source_read(source.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "cannot write a pack");
    return bytes;
}

}  // namespace

ResourcePack::ResourcePack(std::string name, std::string file)
    : name_(std::move(name)), file_(std::move(file)), archive_(Open(SourceOf(file_), ZIP_RDONLY | ZIP_CHECKCONS)) {
    Require(archive_ != nullptr && !file_.empty(), name_ + " is not a resource pack");
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive_.get(), 0));
    for (std::uint64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        Require(zip_stat_index(archive_.get(), index, 0, &status) == 0, name_ + " is damaged");
        // Read allocates the announced size, so it is limited here, before any asset is unpacked.
        // Exactly 64 MiB still passes.
        Require(status.size <= kMaxAssetBytes, name_ + " holds an oversized asset");
        assets_.emplace(status.name, Entry{index, status.size});
    }
}

std::string ResourcePack::Write(const std::map<std::string, std::string>& assets) {
    // libzip writes no archive without entries; this is one: just the end of the central directory.
    if (assets.empty()) return "PK\5\6" + std::string(18, '\0');

    const Source target = SourceOf({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    Require(archive != nullptr, "cannot write a pack");
    for (const auto& [name, content] : assets) Add(archive.get(), name, content);
    Require(zip_close(archive.get()) == 0, "cannot write a pack");
    // A successful zip_close has already freed the archive, and zip_discard must not free it
    // again. After a failed close the deleter still does its work.
    archive.release();
    return ReadAll(target);
}

std::vector<std::string> ResourcePack::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& asset : assets_) names.push_back(asset.first);
    return names;
}

std::optional<std::string> ResourcePack::Read(std::string_view asset_name) const {
    const auto asset = assets_.find(asset_name);
    if (asset == assets_.end()) return std::nullopt;
    const auto [index, size] = asset->second;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_.get(), index, 0),
                                                                  &zip_fclose);

    // The second read must meet the end: that is where the checksum is compared, and where an understated size shows.
    std::string content(size, '\0');
    char surplus = 0;
    Require(file && zip_fread(file.get(), content.data(), size) == std::ssize(content) &&
                zip_fread(file.get(), &surplus, 1) == 0,
            asset->first + " in " + name_ + " is damaged");
    return content;
}
