#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "standin/server/web_server.h"

namespace StandIn {

// The resource server: answers GET and HEAD below "/packs/" with the files of one folder, below "/news/" with
// the news pictures, and with nothing else.
class PackServer {
public:
    // Throws std::runtime_error when the port cannot be had.
    PackServer(const std::string& address, const std::filesystem::path& folder);

    // Where the build puts the packs.
    static std::filesystem::path DefaultFolder();

    // How many files have been sent in full.
    int Downloads() const { return downloads_; }

private:
    WebResponse Serve(const WebRequest& request);

    std::filesystem::path folder_;
    std::filesystem::path news_folder_;
    std::atomic<int> downloads_ = 0;
    WebServer web_;
};

}  // namespace StandIn
