#include "build.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "drawing.h"
#include "sound.h"

namespace Content {
namespace {

// Lists what was made and from what, one "fingerprint path" a line.
constexpr std::string_view kManifestName = ".manifest";

// Top folders that lie elsewhere in the resource tree; the others keep their names.
const std::map<fs::path, fs::path> kMounts = {
    {"tables", "assets/assetbundleresources2/json/alljson"},
    {"assets", "assets/assetbundleresources"},
    {"combined", "assets/assetbundleresources2/relationalfile"},
    {"prefabs", "Prefab"},
};

fs::path Mount(const fs::path& path) {
    if (path.is_absolute() || std::ranges::count(path, fs::path("..")) > 0) {
        throw Error(path.string() + " lies outside the resource tree");
    }
    const auto mount = kMounts.find(*path.begin());
    return mount == kMounts.end() ? path : mount->second / path.lexically_relative(mount->first);
}

std::vector<fs::path> ListSources(const fs::path& root) {
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(root), end; entry != end; ++entry) {
        const std::string name = entry->path().filename().string();
        if (name == "_parts" || name.starts_with('.')) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() && !name.ends_with(".md") && !name.ends_with('~')) {
            files.push_back(entry->path().lexically_relative(root));
        }
    }
    std::ranges::sort(files);
    return files;
}

std::vector<Product> Plan(const fs::path& root, const fs::path& file) {
    if (file.extension() == ".svg") return PlanDrawing(root, file);
    if (file.extension() == ".sound") return {PlanSound(root, file)};
    const std::string bytes = ReadFile(root / file);
    return {{file, bytes, [bytes](const fs::path& copy) { WriteFile(copy, bytes); }}};
}

// One run of the tool. A product is made again only when its ingredients differ from those of the last run.
class Build {
public:
    Build(fs::path source, fs::path output) : source_(std::move(source)), output_(std::move(output)) {}

    BuildReport Run() {
        const std::vector<fs::path> files = ListSources(source_);
        fs::create_directories(output_);
        ReadManifest();
        // Until the manifest is written again, an interrupted run must not vouch for a half-made file.
        WriteManifest(previous_, /*trusted=*/false);
        ProcessAll(files);
        if (report_.Errors.empty()) RemoveStale();
        current_.merge(previous_);
        WriteManifest(current_, /*trusted=*/true);
        std::ranges::sort(report_.Made);
        std::ranges::sort(report_.Errors);
        return report_;
    }

private:
    using Fingerprints = std::map<std::string, size_t>;

    void ProcessAll(const std::vector<fs::path>& files) {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
            workers.emplace_back([&] {
                for (size_t index = next++; index < files.size(); index = next++) Process(files[index]);
            });
        }
    }

    void Process(const fs::path& file) {
        try {
            for (const Product& product : Plan(source_, file)) Refresh(product);
        } catch (const std::exception& error) {
            const std::string reason = error.what();
            Note(report_.Errors, (reason.starts_with(file.string()) ? "" : file.string() + ": ") + reason);
        }
    }

    void Refresh(const Product& product) {
        const std::string path = Mount(product.Path).string();
        const size_t fingerprint = std::hash<std::string>()(product.Ingredients);
        const auto before = previous_.find(path);
        if (!Record(path, 0)) throw Error("another source also gives " + path);
        if (before == previous_.end() || before->second != fingerprint || !fs::exists(output_ / path)) {
            fs::create_directories((output_ / path).parent_path());
            product.Make(output_ / path);
            Note(report_.Made, path);
        }
        Record(path, fingerprint);
    }

    void Note(std::vector<std::string>& list, std::string line) {
        const std::lock_guard lock(mutex_);
        list.push_back(std::move(line));
    }

    // Returns whether the path is new to this run.
    bool Record(const std::string& path, size_t fingerprint) {
        const std::lock_guard lock(mutex_);
        return current_.insert_or_assign(path, fingerprint).second;
    }

    // Only files that an earlier run made are removed, so a mistyped OUTPUT loses nothing.
    void RemoveStale() {
        for (const auto& [path, fingerprint] : previous_) {
            if (!current_.contains(path)) fs::remove(output_ / path);
        }
        previous_.clear();
    }

    void ReadManifest() {
        std::ifstream manifest(output_ / kManifestName);
        size_t fingerprint = 0;
        for (std::string path; manifest >> fingerprint >> std::ws && std::getline(manifest, path);) {
            previous_[path] = fingerprint;
        }
    }

    void WriteManifest(const Fingerprints& files, bool trusted) const {
        std::string text;
        for (const auto& [path, fingerprint] : files) {
            text += std::to_string(trusted ? fingerprint : 0) + " " + path + "\n";
        }
        WriteFile(output_ / kManifestName, text);
    }

    fs::path source_;
    fs::path output_;
    Fingerprints previous_;
    Fingerprints current_;
    std::mutex mutex_;
    BuildReport report_;
};

}  // namespace

BuildReport BuildContent(const fs::path& source, const fs::path& output) { return Build(source, output).Run(); }

}  // namespace Content
