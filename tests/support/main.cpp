#include <gtest/gtest.h>

#include "core/log.h"
#include "support/temp_folder.h"

namespace {

// Fails a test that leaves a fault behind. One that expects a fault takes it with Log::TakeFaults.
class FaultListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : Kyth::Log::TakeFaults()) ADD_FAILURE() << "unexpected fault: " << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const Testing::TempFolder home;  // no test may touch the developer's own saved games
    setenv("KYTH_HOME", home.Path().c_str(), 1);
    Kyth::Log::SetConsoleLevel(std::getenv("KYTH_TEST_LOG") ? Kyth::Log::Level::Info : Kyth::Log::Level::Off);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultListener);
    return RUN_ALL_TESTS();
}
