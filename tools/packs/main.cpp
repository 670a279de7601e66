// kyth-packs: builds every resource pack and their manifest from the resource tree.

#include <iostream>
#include <map>
#include <set>

#include "core/command_line.h"
#include "core/files.h"
#include "core/json.h"
#include "data/packs/pack_layout.h"
#include "data/packs/pack_manifest.h"
#include "data/packs/resource_pack.h"
#include "data/tables/text_records.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::optional<std::string> content = Kyth::ReadFile(file);
    if (!content) throw std::runtime_error("cannot read " + file.string());
    // Moved because returning a dereferenced optional would otherwise copy the string.
    return std::move(*content);
}

// Paths are relative to the folder, and the set keeps them sorted, whatever order the disk lists
// them in.
std::set<std::string> FilesBelow(const fs::path& folder) {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder).string());
    }
    return files;
}

// Hands each resource to the first pack that claims it.
class PackBuilder {
public:
    PackBuilder(const fs::path& resources, const fs::path& output)
        : resources_(resources), output_(output / PackLayout::kPlatformName), unclaimed_(FilesBelow(resources)) {}

    // The order of these calls decides which pack gets a file, since a claim takes it out of reach
    // of all later ones. Files that nobody claims go into no pack.
    void Build() {
        Pack(PackLayout::kTablePack, Claim({paths_.JsonResourceHeadPath}));
        Pack(PackLayout::kEffectsPack, Claim({paths_.EffectPrefabPath}));
        for (const auto& kind : PackLayout::SingleResourceKinds(paths_)) PackEachOf(kind);
        // The result is dropped: claiming alone keeps these files out of the shared pack below.
        Claim({paths_.BadgeTexturePath, paths_.DeckTexturePath});  // the client always takes its own
        Pack(PackLayout::kSharedFilesPack, Claim({paths_.CombineResourceHeadPath, paths_.OtherResourceHeadPath}));

        Write(PackLayout::kManifestName, Kyth::ToJson(manifest_, Kyth::JsonStyle::Pretty) + "\n");
        // Old packs go only after the new manifest is in place. FilesBelow has finished its walk
        // before the loop starts, so removing files does not disturb it.
        for (const std::string& file : FilesBelow(output_)) {
            if (file != PackLayout::kManifestName && !manifest_.GetTarget(file)) fs::remove(output_ / file);
        }
    }

private:
    // A pack takes the files that are named after its id, whatever their extension, and the folders of that name.
    void PackEachOf(const PackLayout::SingleResourceKind& kind) {
        const auto ids = Kyth::FromJson<KythCore::AssetResourceCollection>(Read(resources_ / (kind.IdList + ".json")));
        for (const auto& [id] : ids.AssetResourceList) {
            std::vector<std::string> files;
            for (const std::string& folder : kind.Folders) {
                // The closing slash keeps "chapter1" from taking the folder "chapter10".
                std::ranges::copy(Claim({folder + id + "/"}), std::back_inserter(files));
                std::ranges::copy(ClaimNamed(folder + id), std::back_inserter(files));
            }
            // An id listed twice finds its files already claimed the second time, and without this
            // check an empty pack would replace the full one.
            if (!manifest_.GetTarget(kind.PackFolder + id)) Pack(kind.PackFolder + id, files);
        }
    }

    std::vector<std::string> Claim(const std::vector<std::string>& folders) {
        return ClaimIf([&](const std::string& file) {
            return std::ranges::any_of(folders, [&](const std::string& folder) { return file.starts_with(folder); });
        });
    }

    // Ids contain dots, so "chapter1" must not claim "chapter1.5.mp3".
    std::vector<std::string> ClaimNamed(const std::string& path) {
        // Leaving the folder aside, "chapter1" needs the last dot at index 8: "chapter1.mp3" has
        // it there, "chapter1.5.mp3" has it at 10. A file without a dot is not taken.
        return ClaimIf(
            [&](const std::string& file) { return file.starts_with(path) && file.rfind('.') == path.size(); });
    }

    std::vector<std::string> ClaimIf(const auto& wanted) {
        std::vector<std::string> claimed;
        std::ranges::copy_if(unclaimed_, std::back_inserter(claimed), wanted);
        // Erasing waits until the copy is done, because copy_if walks the same set.
        for (const std::string& file : claimed) unclaimed_.erase(file);
        return claimed;
    }

    void Pack(const std::string& name, const std::vector<std::string>& files) {
        std::map<std::string, std::string> assets;
        // The map sorts by asset path, so the order in which the files were claimed does not
        // matter.
        for (const std::string& file : files) assets[paths_.AssetBundleLocalHeadPath + file] = Read(resources_ / file);
        const std::string pack = ResourcePack::Write(assets);
        Write(name, pack);
        manifest_.AssetBundles.push_back(AssetBundleLoadData::Describe(name, pack));
    }

    void Write(const std::string& name, const std::string& content) const {
        // Ids read from the lists become part of pack names, so each name is checked before it is
        // joined to the output folder.
        if (!Kyth::IsSafeRelativePath(name)) throw std::runtime_error(name + " cannot be the name of a pack");
        // A missing file compares unequal and gets written, while one that already has this
        // content is left untouched.
        if (Kyth::ReadFile(output_ / name) != content) Kyth::ReplaceFile(output_ / name, content);
    }

    const ResourcesLoadPathManager paths_;
    const fs::path resources_;
    // The platform folder alone, which limits what the clean-up in Build can delete.
    const fs::path output_;
    // Shrinks with each claim, so a file ends up in one pack at most.
    std::set<std::string> unclaimed_;
    AssetBundleLoadDataCollection manifest_;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Builds the resource packs and their manifest.", "kyth-packs");
    std::string resources;
    std::string output;
    app.add_option("RESOURCES", resources, "The built resource tree")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUTPUT", output, "The folder to serve; its platform folder is replaced")->required();
    if (const std::optional<int> exit_code = Kyth::ParseCommandLine(app, argc, argv)) return *exit_code;

    // An error while packs are being built ends the run before the manifest is written, but packs
    // finished by then stay on disk.
    try {
        PackBuilder(resources, output).Build();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kyth-packs: " << error.what() << '\n';
        return 1;
    }
}
