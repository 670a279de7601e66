/*
 * Expands an SVG drawing with its included parts and plans one PNG for each output element
 * directly under the root. Expander resolves children before their parent, so an inclusion
 * receives content that is already finished. PlanPicture then filters the tree for one view,
 * applies the output's size and shape and freezes the result as text. That text serves both as the
 * product's ingredients and as the renderer's input, so rendering can wait until Make is called.
 */
#include "drawing.h"

#include <algorithm>
#include <sstream>

#include "markup.h"

namespace Content {
namespace {

using Nodes = std::vector<Node>;

constexpr std::string_view kPartPrefix = "part:";
constexpr int kDeepestInclusion = 32;

// Attributes of an inclusion that go to a group around the part, unless the part has a parameter of that name.
constexpr std::string_view kGroupAttributes[] = {"transform", "class", "opacity", "fill", "filter", "clip-path"};

// What one file sees while it is expanded: its parameters and the elements handed to its slots.
struct Scope {
    fs::path File;
    std::map<std::string, std::string> Values;
    std::map<std::string, Nodes> Slots;
    int Depth = 0;
};

// An error that already names its file and line.
struct PlacedError : Error {
    using Error::Error;
};

// The search goes on behind the inserted value, so a value that itself holds `${` is not expanded
// again and cannot loop. With `size` set to 4, `r${size}` becomes `r4`. An unclosed `${` throws
// like an unknown name.
std::string Substitute(std::string text, const Scope& scope) {
    for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const size_t end = text.find('}', start);
        const std::string name = text.substr(start + 2, end - start - 2);
        const auto value = scope.Values.find(name);
        if (end == std::string::npos || value == scope.Values.end()) throw Error("unknown parameter " + name);
        text.replace(start, end - start + 1, value->second);
        start += value->second.size();
    }
    return text;
}

void Append(Nodes& to, const Nodes& more) { to.insert(to.end(), more.begin(), more.end()); }

// Replaces the inclusions, slots and parameters of one drawing by plain SVG.
class Expander {
public:
    Expander(fs::path root, fs::path drawing) : root_(std::move(root)), drawing_(std::move(drawing)) {}

    Nodes Drawing() { return Expand(Load(drawing_), NewScope(drawing_, 0)); }

private:
    Node Load(const fs::path& file) const { return ParseMarkup(ReadFile(root_ / file), file.string()); }

    // The counter gives the drawing the id `i1` and each inclusion the next number, so a part used
    // twice can form distinct element ids from `${id}`. `${name}` starts as the drawing's stem in
    // parts too.
    Scope NewScope(const fs::path& file, int depth) {
        return {file, {{"name", drawing_.stem().string()}, {"id", "i" + std::to_string(++scopes_)}}, {}, depth};
    }

    Nodes Expand(const Node& source, const Scope& scope) {
        try {
            Node node{Substitute(source.Tag, scope), Substitute(source.Text, scope), {}, {}, source.Line};
            for (const auto& [name, value] : source.Attributes) node.Attributes[name] = Substitute(value, scope);
            // Children are expanded in the scope of the file that wrote them, and Include hands
            // them on as finished nodes. A parameter in slot content therefore has the including
            // file's value, not the part's.
            for (const Node& child : source.Children) Append(node.Children, Expand(child, scope));

            if (node.Tag.starts_with(kPartPrefix)) return Include(node, scope.Depth + 1);
            if (node.Tag != "slot") return {node};
            const auto given = scope.Slots.find(node.Attributes["name"]);
            return given == scope.Slots.end() ? node.Children : given->second;
        } catch (const PlacedError&) {
            // An error placed by a deeper call passes unchanged, so the message keeps the
            // innermost line instead of gaining a prefix from each enclosing element.
            throw;
        } catch (const Error& error) {
            throw PlacedError(scope.File.string() + ":" + std::to_string(source.Line) + ": " + error.what());
        }
    }

    // `<part:hat.hood>` is the file hat/hood.svg of the nearest `_parts` folder.
    Nodes Include(const Node& inclusion, int depth) {
        // The drawing has depth 0, so 32 nested inclusions pass and the 33rd throws, whether a
        // part includes itself directly or through others.
        if (depth > kDeepestInclusion) throw Error("<" + inclusion.Tag + "> includes itself");
        std::string name = inclusion.Tag.substr(kPartPrefix.size());
        std::ranges::replace(name, '.', '/');
        // The search starts at the drawing even for an inclusion written inside a part, so a
        // `_parts` folder near the drawing can replace what a shared part refers to.
        Scope scope = NewScope(FindPart(root_, drawing_, name + ".svg"), depth);
        const Node part = Load(scope.File);

        Node group{"g", {}, {}, {}, inclusion.Line};
        for (const auto& [parameter, value] : part.Attributes) scope.Values[parameter] = value;
        for (const auto& [parameter, value] : inclusion.Attributes) {
            // Declared parameters are asked first: a part that declares `fill` receives it as a
            // value, while for other parts it lands on the group. A name that is neither throws,
            // which catches misspellings.
            if (part.Attributes.contains(parameter)) {
                scope.Values[parameter] = value;
            } else if (std::ranges::count(kGroupAttributes, parameter) > 0) {
                group.Attributes[parameter] = value;
            } else {
                throw Error("<" + inclusion.Tag + "> has no parameter " + parameter);
            }
        }
        for (const Node& child : inclusion.Children) {
            if (child.Tag == "into") {
                Append(scope.Slots[child.Required("slot")], child.Children);
            } else {
                scope.Slots[""].push_back(child);
            }
        }
        for (const Node& child : part.Children) Append(group.Children, Expand(child, scope));
        // Without attributes to carry, no group is written and the part's elements join the
        // surrounding list. That way a part can supply output elements to the root.
        return group.Attributes.empty() ? group.Children : Nodes{group};
    }

    fs::path root_;
    fs::path drawing_;
    int scopes_ = 0;
};

// The children of `node` as one output shows them: no `<output>`, and `<only>` unwrapped or dropped.
Nodes ChildrenInView(const Node& node, const std::string& view) {
    Nodes shown;
    for (const Node& child : node.Children) {
        if (child.Tag == "only") {
            if (std::ranges::count(SplitWords(child.Required("view")), view) > 0) {
                Append(shown, ChildrenInView(child, view));
            }
        } else if (child.Tag != "output") {
            shown.push_back({child.Tag, child.Text, child.Attributes, ChildrenInView(child, view), child.Line});
        }
    }
    return shown;
}

// The four numbers must be separated by white space. A viewBox of `0 0 100 60` gives a circle with
// its centre at 50, 30 and a radius of 30, half the shorter side.
void ClipToDisc(Node& svg) {
    double left = 0, top = 0, width = 0, height = 0;
    if (!(std::istringstream(svg.Required("viewBox")) >> left >> top >> width >> height)) {
        throw Error("a viewBox needs four numbers");
    }
    const Node circle{"circle",
                      {},
                      {{"cx", std::to_string(left + width / 2)},
                       {"cy", std::to_string(top + height / 2)},
                       {"r", std::to_string(std::min(width, height) / 2)}},
                      {}};
    svg.Children = {{"clipPath", {}, {{"id", "output-disc"}}, {circle}},
                    {"g", {}, {{"clip-path", "url(#output-disc)"}}, svg.Children}};
}

Product PlanPicture(const Node& drawing, Node output) {
    Node svg{"svg", {}, drawing.Attributes, ChildrenInView(drawing, output.Attributes["view"]), 0};
    svg.Attributes["xmlns"] = "http://www.w3.org/2000/svg";
    for (const char* name : {"width", "height", "viewBox"}) {
        if (output.Attributes.contains(name)) svg.Attributes[name] = output.Attributes[name];
    }
    // The size overrides must come first, because the disc is measured from the final viewBox.
    if (output.Attributes["shape"] == "disc") ClipToDisc(svg);
    const std::string text = WriteMarkup(svg);
    // The text is captured by value, since `svg` is gone when Make runs.
    return {output.Required("to") + ".png", text,
            [text](const fs::path& file) { WriteFile(file, Run({"rsvg-convert"}, text)); }};
}

}  // namespace

std::vector<Product> PlanDrawing(const fs::path& root, const fs::path& file) {
    const Nodes expanded = Expander(root, file).Drawing();
    if (expanded.size() != 1 || expanded[0].Tag != "svg") throw Error("a drawing must expand to one <svg> element");
    const Node& drawing = expanded[0];

    std::vector<Product> pictures;
    for (const Node& child : drawing.Children) {
        if (child.Tag == "output") pictures.push_back(PlanPicture(drawing, child));
    }
    if (pictures.empty()) {
        const std::string same_place = (file.parent_path() / file.stem()).string();
        pictures.push_back(PlanPicture(drawing, {"output", {}, {{"to", same_place}}, {}, 0}));
    }
    return pictures;
}

}  // namespace Content
