/*
 * Runs the content build in a temporary folder, with small sources under content and the products
 * under resources. Most tests write files, call the build and read its report: the products made
 * in this run and the errors. One test stops at the plan of a drawing and reads the filled-in text
 * instead of a picture. Since the folder is a member of the fixture, sources and products last
 * from build to build within a test but are not shared between tests.
 */
#include <gmock/gmock.h>

#include "support/temp_folder.h"
#include "tools/content/build.h"
#include "tools/content/drawing.h"

namespace {

using namespace Content;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ContentTool : public testing::Test {
protected:
    // Makes the parent folders first, so a nested path such as art/_parts/sheet.svg can be written
    // into an empty source tree.
    void Write(const fs::path& file, const std::string& text) const {
        fs::create_directories((source / file).parent_path());
        WriteFile(source / file, text);
    }

    BuildReport Build() const { return BuildContent(source, output); }

    // Must stay above the two paths: members are initialised in the order of declaration, and both
    // are derived from this one.
    Testing::TempFolder folder;
    const fs::path source = folder.Path() / "content";
    const fs::path output = folder.Path() / "resources";
};

TEST_F(ContentTool, MakesAgainOnlyWhatAChangeTouchesAndRemovesWhatIsStale) {
    Write("_parts/dot.svg", R"(<part><circle r="2"/></part>)");
    Write("art/dotted.svg", R"(<svg width="4" height="4"><part:dot/></svg>)");
    Write("art/plain.svg", R"(<svg width="4" height="4"/>)");
    Write("assets/chapter1.5.sound", "format mp3\nat 0 synth 0.1 sine 440");
    Write("prefabs/box.prefab", "{}");
    // The products are named relative to the output folder and can differ from their sources in
    // folder and extension. The part gives no product of its own.
    EXPECT_THAT(Build().Made, ElementsAre("Prefab/box.prefab", "art/dotted.png", "art/plain.png",
                                          "assets/assetbundleresources/chapter1.5.mp3"));
    EXPECT_THAT(Build().Made, IsEmpty());

    // Four changes, four outcomes: the new part remakes dotted.png although dotted.svg is
    // untouched, the deleted source takes its picture along, the deleted product is made again,
    // and a file the build did not make is left alone.
    Write("_parts/dot.svg", R"(<part><circle r="3"/></part>)");
    fs::remove(source / "art/plain.svg");
    fs::remove(output / "Prefab/box.prefab");
    WriteFile(output / "not-ours.txt", "");
    EXPECT_THAT(Build().Made, ElementsAre("Prefab/box.prefab", "art/dotted.png"));
    EXPECT_FALSE(fs::exists(output / "art/plain.png"));
    EXPECT_TRUE(fs::exists(output / "not-ours.txt"));
}

TEST_F(ContentTool, FillsInPartsSlotsAndViews) {
    // Two parts share the name sheet. The one in art/_parts is nearer to art/elf.svg and must win
    // over this one.
    Write("_parts/sheet.svg", "<part>too far away</part>");
    Write("art/_parts/sheet.svg", R"(<part size="1" color="red"><svg>
        <output to="art/${name}_big" view="big" width="${size}"/><output to="art/${name}_small" view="small"/>
        <g fill="${color}"><slot name="hat">bare</slot><slot name="shoes">barefoot</slot></g>
        <only view="big"><slot/></only></svg></part>)");
    Write("art/elf.svg", R"(<part:sheet size="9"><into slot="hat">hood</into><rect/></part:sheet>)");

    // Two output elements give two pictures, with the file's name elf in place of ${name}. The
    // size 9 replaces the default 1, while red stays because no color is given. The hat slot
    // receives "hood", the unfilled shoes slot keeps "barefoot", and the rect goes to the unnamed
    // slot, which exists only in the big view.
    const std::vector<Product> pictures = PlanDrawing(source, "art/elf.svg");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].Path, "art/elf_big.png");
    EXPECT_THAT(pictures[0].Ingredients, HasSubstr(R"(width="9")"));
    EXPECT_THAT(pictures[0].Ingredients, HasSubstr(R"(<g fill="red">hoodbarefoot</g><rect>)"));
    EXPECT_THAT(pictures[1].Ingredients, Not(HasSubstr("<rect")));
}

TEST_F(ContentTool, NamesTheFileAndLineOfAFault) {
    // A fault tied to a place carries a line number, while one of the whole product names only the
    // file. A fault inside a part names the including file first and then the part.
    const struct {
        const char *File, *Text, *Error;
    } cases[] = {
        {"a.svg", "<svg>\n<g>\n</svg>", "a.svg:3: <g> of line 2 is not closed"},
        {"a.svg", "<svg>\n<part:none/></svg>", "a.svg:2: no _parts folder holds none.svg"},
        {"a.svg", "<svg><part:loop size=\"1\"/></svg>", "a.svg:1: <part:loop> has no parameter size"},
        {"a.svg", "<svg><part:loop/></svg>", "a.svg: _parts/loop.svg:1: <part:loop> includes itself"},
        {"a.svg", "<svg width=\"${wide}\"/>", "a.svg:1: unknown parameter wide"},
        {"a.svg", "<svg><output to=\"../out\"/></svg>", "a.svg: ../out.png lies outside the resource tree"},
        {"a.sound", "voice v synth 1 sine {hz}\ntrack v 0\nplay H4", "a.sound:3: H4 is not a note"},
        {"a.sound", "at 0 reverb", "a.sound: every layer must begin with synth"},
        {"a.sound", "at 0 synth 0.1 sine 440 vol 0", "a.sound: the sound is silent"},
        {"a.sound", "at 0 synth 0.1 trumpet", "a.sound: sox failed"},
    };
    // Present in every case but included by only one, so a part that merely lies there must cause
    // no error.
    Write("_parts/loop.svg", "<part><part:loop/></part>");
    for (const auto& fault : cases) {
        Write(fault.File, fault.Text);
        // Demands exactly one error for each build, so a fault may not set off a second report.
        EXPECT_THAT(Build().Errors, ElementsAre(testing::StartsWith(fault.Error)));
        // Without this, a.svg would still be there and add its error to the a.sound cases.
        fs::remove(source / fault.File);
    }
}

TEST_F(ContentTool, RefusesTwoSourcesOfOneFile) {
    // The drawing would be written as a.png, the same name the plain picture below already has.
    Write("a.svg", R"(<svg width="1" height="1"/>)");
    Write("a.png", "");
    EXPECT_THAT(Build().Errors, ElementsAre(HasSubstr("another source also gives a.png")));
}

}  // namespace
