#include "engine/ui/text_layout.h"
#include "core/text.h"
#include "engine/engine_test.h"

namespace {

class TextLayoutTest : public EngineTest {
protected:
    // Sets `text` in lines exactly as wide as `fits`, and gives each line without its closing blanks.
    static std::vector<std::string> Lines(std::string_view text, std::string_view fits) {
        const Engine::TextFormat format{.FontSize = 20,
                                        .WrapWidth = Engine::TextLayout(Parse(fits), {.FontSize = 20}).Size.x};
        const std::vector<Engine::StyledCharacter> characters = Parse(text);
        const Engine::TextLayout layout(characters, format);
        std::vector<std::u32string> lines(layout.Lines.size());
        for (std::size_t i = 0; i < characters.size(); ++i) lines[layout.Glyphs[i].Line] += characters[i].Code;
        std::vector<std::string> result;
        for (std::u32string& line : lines) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            result.push_back(Kyth::EncodeUtf8(line));
        }
        return result;
    }

    static std::vector<Engine::StyledCharacter> Parse(std::string_view text) { return Engine::ParseText(text, true); }
};

TEST_F(TextLayoutTest, NumbersJoinedBySlashesStayOnOneLine) {
    struct Case {
        std::string_view Text, Fits;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"的其他生物获得+1/+1。", "的其他生物获得+1/", {"的其他生物获得", "+1/+1。"}},
        {"使其获得-2/-2。", "使其获得-2/", {"使其获", "得-2/-2。"}},  // no break before a minus, as before a hyphen
        {"变成3/3的生物", "变成3/", {"变成", "3/3的", "生物"}},
        {"获得＋1／＋1", "获得＋1／", {"获得", "＋1／＋1"}},
        {"他の味方を+1/+1。", "他の味方を+1/", {"他の味方を", "+1/+1。"}},
        {"give it +1/+1.", "give it +1/", {"give it", "+1/+1."}},
        {"give it <color=red>+1</color>/+1.", "give it +1/", {"give it", "+1/+1."}},
        // At the end of a line the run keeps its place, and the break after it stays.
        {"获得+1/+1的生物", "获得+1/+1", {"获得+1/+1", "的生物"}},
        {"获得+1/+1，然后抽牌", "获得+1/+1，", {"获得+1/+1，", "然后抽牌"}},
        // A slash between words, or between a number and a word, joins no run.
        {"攻击/生命", "攻击/", {"攻击/", "生命"}},
        {"3/生", "3/", {"3/", "生"}},
        {"and/or", "and/", {"and/", "or"}},
        // Too long for any line, a run is broken rather than let out of its box.
        {"+10/+10/+10", "+10/+1", {"+10/+1", "0/+10"}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.Text);
        EXPECT_EQ(Lines(example.Text, example.Fits), example.Lines);
    }
}

}  // namespace
