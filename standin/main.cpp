// kyth-standin: the local stand-ins for the game's API, arena and resource servers.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <csignal>
#include <iostream>

#include "core/command_line.h"
#include "core/files.h"
#include "core/key_value_file.h"
#include "core/log.h"
#include "net/descriptors.h"
#include "standin/servers.h"

namespace {

namespace fs = std::filesystem;

// The lock lasts as long as the process. False when another stand-in of this home folder holds it.
bool TakeLock(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

// Threads inherit the mask, so this comes before any is started.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void PointSettingsAt(const fs::path& home, const std::string& address) {
    ServerSettings settings = ServerSettings::Load(home);
    settings.UseAddress(address);
    settings.Save(home);
}

// Writes one line to standard output once the servers can be used; ./play waits for it.
void Serve(const std::string& address, const fs::path& catalog_file, const fs::path& pack_folder) {
    const sigset_t stop_signals = BlockStopSignals();
    std::signal(SIGPIPE, SIG_IGN);
    ::umask(S_IRWXG | S_IRWXO);
    Net::AllowManyConnections();

    const fs::path home = Kyth::HomeFolder();
    fs::create_directories(home / "standin");
    if (!TakeLock(home / "standin" / "lock")) {
        throw std::runtime_error("the servers of " + home.string() + " are already running");
    }
    Kyth::Log::OpenFile(home / "standin" / "standin.log");

    const bool first_start = !Kyth::Settings(home).HasKey("ApiServerIP");
    auto resources = std::make_shared<KythServer::KythGameManager::FolderTableSource>(Kyth::ResourceFolder());
    const StandIn::Servers servers({.Address = address,
                                    .Home = home,
                                    .PackFolder = pack_folder,
                                    .Offer = StandIn::Catalog::Load(catalog_file),
                                    .Tables = StandIn::Servers::LoadTables(std::move(resources))});
    if (first_start) PointSettingsAt(home, address);  // only now is the address known to work
    std::cout << "The local servers are listening on " << address << std::endl;
    int received = 0;
    sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs the game's servers for local play. Their protocols are not safe on an open network.",
                 "kyth-standin");
    std::string address = "127.0.0.1";
    std::string catalog = StandIn::Catalog::DefaultFile();
    std::string packs = StandIn::PackServer::DefaultFolder();
    app.add_option("--address", address, "The address to listen on")->capture_default_str();
    app.add_option("--catalog", catalog, "The notices, version, packages and missions on offer")->capture_default_str();
    app.add_option("--packs", packs, "The folder of resource packs to serve")->capture_default_str();
    if (const std::optional<int> exit_code = Kyth::ParseCommandLine(app, argc, argv)) return *exit_code;

    try {
        Serve(address, catalog, packs);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kyth-standin: " << error.what() << '\n';
        return 1;
    }
}
