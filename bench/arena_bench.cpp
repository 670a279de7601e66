/*
 * Measures a full load of arena matches against a server that runs as a child process. The child
 * is started and waited for, accounts are made through its HTTP address, and then the clients
 * register and are polled in turn by one loop until none is still playing or the time limit has
 * passed. The counters report the players left without a winner and the child's peak memory, which
 * is read while the child still runs.
 */
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <fstream>

#include "net/descriptors.h"
#include "support/standin/arena_client.h"
#include "support/standin/local_servers.h"

namespace {

constexpr auto kTimeLimit = std::chrono::minutes(5);

// The real kyth-standin as a child process, so that its memory is its own.
class StandInProcess {
public:
    StandInProcess(const std::filesystem::path& home, std::string address) {
        // The link names the running benchmark, so the server program is looked for in the same
        // folder, whatever the working directory is.
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kyth-standin");
        std::string option = "--address";
        std::string variable = "KYTH_HOME=" + home.string();
        char* const arguments[] = {program.data(), option.data(), address.data(), nullptr};
        // The child gets this one variable and nothing of the parent's environment.
        char* const environment[] = {variable.data(), nullptr};
        if (posix_spawn(&process_, program.c_str(), nullptr, nullptr, arguments, environment) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        // It enters its address in the settings once it listens.
        Testing::WaitUntil([&] { return ServerSettings::Load(home).ApiServerIP == address; });
    }

    ~StandInProcess() {
        kill(process_, SIGTERM);
        // Waits until the child has really ended, which also keeps it from staying behind as a
        // zombie.
        waitpid(process_, nullptr, 0);
    }

    double PeakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", process_));
        // The value is in kilobytes, so 2048 gives 2. If the word is not found, the result is 0.
        std::string word;
        while (status >> word && word != "VmHWM:") continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

private:
    pid_t process_ = 0;
};

// All matches are under way before the first move, and every player moves as fast as it can.
void ArenaMatchesAtOnce(benchmark::State& state) {
    Net::AllowManyConnections();
    const Testing::TempFolder home;
    const Testing::HttpApi api(Testing::OwnLoopbackAddress());
    // Declared after the home folder, so the child is stopped before the folder's object is
    // destroyed.
    const StandInProcess stand_in(home.Path(), api.Address());
    std::vector<Testing::TestAccount> accounts(2 * state.range(0));
    for (Testing::TestAccount& account : accounts) account = api.NewAccount();

    for (auto _ : state) {
        // A deque leaves the clients where they are while more are added.
        std::deque<Testing::ArenaClient> clients;
        for (const Testing::TestAccount& account : accounts) {
            clients.emplace_back(home.Path(), clients.size()).Register(account.Token);
        }
        const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
        // A disconnected client no longer holds up the loop, but without a winner it still counts
        // as lost below.
        const auto is_playing = [](const auto& client) { return !client.Player.Winner() && !client.IsDisconnected(); };
        while (std::ranges::any_of(clients, is_playing) && std::chrono::steady_clock::now() < deadline) {
            for (Testing::ArenaClient& client : clients) client.Play();
        }
        const auto lost = std::ranges::count_if(clients, [](const auto& client) { return !client.Player.Winner(); });
        state.counters["players_lost"] = static_cast<double>(lost);
    }
    state.counters["standin_peak_MB"] = stand_in.PeakMegabytes();
}
BENCHMARK(ArenaMatchesAtOnce)->Arg(250)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
