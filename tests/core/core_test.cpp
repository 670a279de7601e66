/*
 * Tests the base layer that the game builds on: JSON, calls by name, text, random numbers, logging
 * and the preferences file. The small described types at the top serve as subjects for the JSON
 * and dispatch tests. The preferences tests work on real files in a temporary folder, and they use
 * a killed child process, a pipe and a file lock to create states that an ordinary save does not
 * leave behind.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "core/dispatch.h"
#include "core/files.h"
#include "core/key_value_file.h"
#include "core/log.h"
#include "core/random.h"
#include "core/text.h"
#include "support/temp_folder.h"

namespace Kyth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Suit { Sun, Moon };
// The conversion finds names and fields through these descriptions, so a member left out of the
// list would be neither read nor written.
BOOST_DESCRIBE_ENUM(Suit, Sun, Moon)

struct Named {
    std::string Name = "nobody";
};
BOOST_DESCRIBE_STRUCT(Named, (), (Name))

struct Sample : Named {
    std::uint8_t Small = 7;
    std::int64_t Large = 0;
    float Weight = 0;
    Suit Kind = Suit::Sun;
    Guid Id;
    std::optional<std::vector<Named>> Friends;
    std::map<int, bool> Flags;
};
BOOST_DESCRIBE_STRUCT(Sample, (Named), (Small, Large, Weight, Kind, Id, Friends, Flags))

TEST(Json, RoundTripsEveryKindOfField) {
    // Chosen so that the output can be compared character by character: fields in the order of
    // their description with the base first, the enum as a number, the map's integer key as a
    // text. Large is the highest 64-bit value, which a detour through double would round.
    const std::string text =
        R"({"Name":"雪\n","Small":255,"Large":9223372036854775807,"Weight":0.1,"Kind":1,)"
        R"("Id":"0123abcd-0000-4000-8000-00000000ffff","Friends":[{"Name":"a"}],"Flags":{"-3":true}})";
    EXPECT_EQ(ToJson(FromJson<Sample>(text)), text);
    EXPECT_EQ(ToJson(FromJson<Sample>(ToJson(FromJson<Sample>(text), JsonStyle::Pretty))), text);
}

TEST(Json, IgnoresUnknownKeysAndKeepsDefaults) {
    // An enum may also be given by its name, a comment is skipped, and null leaves the optional
    // empty.
    const auto sample = FromJson<Sample>(R"({"Other": 1, /* note */ "Weight": 3, "Kind": "Moon", "Friends": null})");
    EXPECT_EQ(sample.Name, "nobody");
    EXPECT_EQ(sample.Weight, 3.0f);
    EXPECT_EQ(sample.Kind, Suit::Moon);
    EXPECT_FALSE(sample.Friends);
}

TEST(Json, RefusesWhatDoesNotFitAndSaysWhere) {
    // 256 is the first value too large for the 8-bit field. The path to a fault counts list
    // entries from 0, so /Friends/1 is the second friend. The 5000 open brackets must end in an
    // ordinary error and not use up the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Small": 256})", "/Small"},
        {R"({"Small": -1})", "/Small"},
        {R"({"Small": 1.5})", "/Small"},
        {R"({"Large": 1e300})", "/Large"},
        {R"({"Weight": 1e300})", "/Weight"},
        {R"({"Id": "12"})", "/Id"},
        {R"({"Friends": [{}, {"Name": 4}]})", "/Friends/1/Name: expected a text"},
        {"{\n\"Name\": }", "line 2"},
        {"{\"Name\": \"\xff\"}", "malformed"},
        {std::string(5000, '['), "malformed"},
        {"", "malformed"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Sample>(text); }, ThrowsMessage<JsonError>(HasSubstr(message))) << text;
    }
}

struct Greeter {
    std::string Heard;
    void Greet(const Named& who) { Heard += who.Name; }
    void Wave() { Heard += "~"; }
};
BOOST_DESCRIBE_STRUCT(Greeter, (), (Greet, Wave))

TEST(Dispatch, CallsMethodsByName) {
    Greeter greeter;
    // The JSON argument is converted to the method's parameter type before the call.
    EXPECT_TRUE(InvokeByName(greeter, "Greet", ParseJson(R"({"Name": "Ann"})")));
    EXPECT_TRUE(InvokeByName(greeter, "Wave"));
    EXPECT_FALSE(InvokeByName(greeter, "Bow"));
    EXPECT_EQ(greeter.Heard, "Ann~");
}

TEST(Text, FormatsWithoutEverThrowing) {
    // Doubled braces stand for literal ones, and an argument may be used more than once.
    EXPECT_EQ(Format("{1} {0}{0} {{0}}", 4, "x"), "x 44 {0}");
    // With one argument only index 0 exists; whatever cannot be filled stays in the text as
    // written.
    EXPECT_EQ(Format("{2} {x} {-1} { }", 1), "{2} {x} {-1} { }");
    // The sign does not count towards the six digits.
    EXPECT_EQ(PadNumber(-5, 6), "-000005");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last number has the right form but does not fit an int.
    EXPECT_FALSE(ParseInt("1.5") || ParseInt("") || ParseInt("99999999999"));
}

TEST(Text, ReplacesMalformedUtf8) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé雪🂡")), "aé雪🂡");
    // Three faults give three replacement characters: a three-byte sequence cut short, whose
    // neighbour x survives, an encoded surrogate, and a lone lead byte at the end.
    EXPECT_EQ(DecodeUtf8("\xE9\x9Bx\xED\xA0\x80\xF0"), U"\uFFFDx\uFFFD\uFFFD");
}

TEST(Random, RepeatsWithItsSeedAndStaysInRange) {
    Random first(5), second(5);
    for (int i = 0; i < 100; ++i) {
        // The upper bound is excluded, so the results run from -2 to 2. Both generators draw once
        // a turn and stay in step.
        const int number = first.Range(-2, 3);
        EXPECT_EQ(number, second.Range(-2, 3));
        EXPECT_TRUE(number >= -2 && number < 3);
    }
    EXPECT_EQ(first.Below(0), 0);
}

TEST(Log, GuardTurnsAnExceptionIntoAFault) {
    // Must not turn up among the faults below, which hold only the exception.
    Log::Error("an ordinary error");
    EXPECT_FALSE(Log::Guard("here", [] { throw std::runtime_error("boom"); }));
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre("here: boom"));
}

TEST(Preferences, SetsACorruptFileAside) {
    const Testing::TempFolder folder;
    ReplaceFile(folder.Path() / "preferences.json", "{\"a\": ");
    const Log::Capture log;
    // The broken file is treated as empty, so the fallback 9 comes back, and one line is logged.
    EXPECT_EQ(Preferences(folder.Path()).GetInt("a", 9), 9);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.json.corrupt"));
}

TEST(Preferences, SurviveAKillDuringASave) {
    const Testing::TempFolder folder;
    Preferences preferences(folder.Path());
    // Makes the file large, so that a save takes long enough for the kill to hit it halfway.
    preferences.SetString("name", std::string(100'000, 'x'));
    preferences.SetFloat("speed", 2);
    ASSERT_TRUE(preferences.Save());
    for (int round = 1; round <= 10; ++round) {
        // The child saves in an endless loop and never reaches the rest of the test; only the
        // signal ends it.
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) preferences.Save();
        // The pause grows from 0.7 to 7 ms, so the kills land at different points of a save.
        usleep(700 * round);
        kill(saver, SIGKILL);
        // The child must be gone before the file is read, or it might still be writing.
        waitpid(saver, nullptr, 0);
        ASSERT_EQ(Preferences(folder.Path()).GetFloat("speed"), 2.0f);
    }
    // Opening them removed what the killed saves left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.Path() / "preferences.json").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST(Preferences, OpeningRemovesOnlyTheLeftoversOfTheirOwnSaves) {
    const Testing::TempFolder folder;
    const auto path = [&](const char* name) { return folder.Path() / name; };
    // A leftover is the file's own name, a dot and exactly six letters or digits. The other names
    // each miss that by a little: seven letters, five, a dash, a different file, no ending at all,
    // or a subfolder.
    const std::vector<const char*> leftovers = {"preferences.json.Ab12Cd", "preferences.json.000000"};
    const std::vector<const char*> others = {"preferences.json.corrupt", "preferences.json.Ab12C",
                                             "preferences.json.Ab1-Cd",  "settings.json.Ab12Cd",
                                             "preferences.json",         "sub/preferences.json.Ab12Cd"};
    for (const char* name : others) ReplaceFile(path(name), "{}");
    for (const char* name : leftovers) ReplaceFile(path(name), "guid");
    ASSERT_EQ(::mkfifo(path("preferences.json.Fifo00").c_str(), 0600), 0);  // would block whoever opened it
    // A save going on in another process holds a lock on its file until the file has its final name.
    ReplaceFile(path("preferences.json.InWork"), "guid");
    const int writer = ::open(path("preferences.json.InWork").c_str(), O_RDONLY);
    // A flock lock belongs to the opened file and not to the process, so it also holds against the
    // second opening made by the cleanup in this same process.
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    // Opening does the cleaning, so the lock has to be held until this line is done.
    Preferences preferences(folder.Path());
    ::close(writer);

    for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
    for (const char* name : others) EXPECT_TRUE(std::filesystem::exists(path(name))) << name;
    EXPECT_TRUE(std::filesystem::exists(path("preferences.json.InWork")));
    // The pipe's name fits the pattern, yet it must be left alone because it is not a regular
    // file.
    EXPECT_TRUE(std::filesystem::exists(path("preferences.json.Fifo00")));
}

}  // namespace
}  // namespace Kyth
