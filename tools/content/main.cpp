// kyth-content: turns the content folder into the resource tree that the game loads. See docs/content.md.

#include <cstdlib>
#include <iostream>

#include "build.h"

namespace {

constexpr std::string_view kUsage = "usage: kyth-content SOURCE OUTPUT";

// The drawings already fill every core, and the renderer asks for a fresh canvas at each filter step. With no threads
// of its own and an allocator that keeps what it frees, it needs a quarter of the time.
void TuneRenderer() {
    setenv("RAYON_NUM_THREADS", "1", 1);
    setenv("MALLOC_MMAP_THRESHOLD_", "33000000", 1);
    setenv("MALLOC_TRIM_THRESHOLD_", "1000000000", 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage << "\nBuilds pictures, sounds and tables from SOURCE into the folder OUTPUT.\n";
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            std::cerr << "kyth-content: the option " << argv[i] << " is not known; " << kUsage << "\n";
            return 2;
        }
    }
    if (argc != 3) {
        std::cerr << kUsage << "\n";
        return 2;
    }
    TuneRenderer();
    try {
        const Content::BuildReport report = Content::BuildContent(argv[1], argv[2]);
        for (const std::string& error : report.Errors) std::cerr << error << "\n";
        if (!report.Made.empty()) std::cout << "content: made " << report.Made.size() << " files\n";
        return report.Errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "kyth-content: " << error.what() << "\n";
        return 1;
    }
}
