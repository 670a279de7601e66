#include "standin/packs/pack_server.h"

#include "core/files.h"
#include "data/api/server_settings.h"
#include "net/url.h"

namespace StandIn {

PackServer::PackServer(const std::string& address, const std::filesystem::path& folder)
    : folder_(weakly_canonical(absolute(folder))), web_(address) {
    web_.ServeHttp(ServerPorts::kPacks, [this](const WebRequest& request) { return Serve(request); });
}

std::filesystem::path PackServer::DefaultFolder() {
    return (Kyth::ResourceFolder() / ".." / "packs").lexically_normal();
}

WebResponse PackServer::Serve(const WebRequest& request) {
    if (request.Method != "GET" && request.Method != "HEAD") return {405, "Method Not Allowed", "text/plain"};
    const std::optional<std::filesystem::path> file = Locate(request.Path);
    std::optional<std::string> content = file ? Kyth::ReadFile(*file) : std::nullopt;
    if (!content) return {404, "Not Found", "text/plain"};
    if (request.Method == "GET") ++downloads_;
    return {200, std::move(*content), file->extension() == ".json" ? "application/json" : "application/zip"};
}

std::optional<std::filesystem::path> PackServer::Locate(std::string_view url_path) const {
    constexpr std::string_view kPrefix = "/packs/";
    if (!url_path.starts_with(kPrefix)) return std::nullopt;
    const std::optional<std::string> relative = Net::PercentDecode(url_path.substr(kPrefix.size()));
    if (!relative || !Kyth::IsSafeRelativePath(*relative)) return std::nullopt;

    // A link inside the folder may still lead out of it.
    std::error_code error;
    std::filesystem::path file = canonical(folder_ / *relative, error);
    if (error || !Kyth::IsSafeRelativePath(file.lexically_relative(folder_).string())) return std::nullopt;
    return file;
}

}  // namespace StandIn
