/*
 * Answers web requests with files from two folders. Serve tries the path as a pack and then as a
 * news picture; Locate turns it into a file or into nothing, and what it turns down ends as a 404,
 * just like a file that cannot be read.
 */
#include "standin/packs/pack_server.h"

#include "core/files.h"
#include "data/api/server_settings.h"
#include "net/url.h"

namespace StandIn {
namespace {

std::optional<std::filesystem::path> Locate(std::string_view url_path, std::string_view prefix,
                                            const std::filesystem::path& folder) {
    if (!url_path.starts_with(prefix)) return std::nullopt;
    // Decoding comes before the check, since %2e%2e turns into .. only here.
    const std::optional<std::string> relative = Net::PercentDecode(url_path.substr(prefix.size()));
    if (!relative || !Kyth::IsSafeRelativePath(*relative)) return std::nullopt;

    // A link inside the folder may still lead out of it.
    std::error_code error;
    // A file that does not exist sets the error and is turned down below.
    std::filesystem::path file = canonical(folder / *relative, error);
    // The folder must be canonical too, as the constructor makes it, or its own files would seem
    // to lie elsewhere. From /srv/packs, a link to /etc/x gives ../../etc/x.
    if (error || !Kyth::IsSafeRelativePath(file.lexically_relative(folder).string())) return std::nullopt;
    return file;
}

const char* ContentTypeOf(const std::filesystem::path& file) {
    if (file.extension() == ".json") return "application/json";
    return file.extension() == ".png" ? "image/png" : "application/zip";
}

}  // namespace

PackServer::PackServer(const std::string& address, const std::filesystem::path& folder)
    : folder_(weakly_canonical(absolute(folder))),
      news_folder_(weakly_canonical(Kyth::ResourceFolder() / "art" / "news")),
      web_(address) {
    web_.ServeHttp(ServerPorts::kPacks, [this](const WebRequest& request) { return Serve(request); });
}

std::filesystem::path PackServer::DefaultFolder() {
    return (Kyth::ResourceFolder() / ".." / "packs").lexically_normal();
}

WebResponse PackServer::Serve(const WebRequest& request) {
    if (request.Method != "GET" && request.Method != "HEAD") return {405, "Method Not Allowed", "text/plain"};
    std::optional<std::filesystem::path> file = Locate(request.Path, "/packs/", folder_);
    if (!file) file = Locate(request.Path, "/news/", news_folder_);
    std::optional<std::string> content = file ? Kyth::ReadFile(*file) : std::nullopt;
    if (!content) return {404, "Not Found", "text/plain"};
    // A HEAD request gets the same answer but does not count as a download.
    if (request.Method == "GET") ++downloads_;
    return {200, std::move(*content), ContentTypeOf(*file)};
}

}  // namespace StandIn
