/*
 * Turns the engine's stage into a list of what can be seen or pressed, and looks targets up in it.
 * Apart from plain coordinates, each answer comes from a fresh Survey, so it holds only until the
 * world changes. The Locate functions give LocateMatch a rule for what fits; it orders the
 * candidates and asks Reaches whether a press would arrive.
 */
#include "tools/drive/screen_reader.h"

#include <cstdio>

#include "core/text.h"
#include "engine/input/pointer.h"
#include "engine/render/stage.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr float kPixelsPerUnit = Screen::kHeight / Screen::kWorldHeight;

struct Seen {
    Ref<Surface> What;
    Rect Area;
    // Either may hold without the other, but Survey keeps nothing for which both are false.
    bool Drawn, Touchable;

    Ref<Text> AsText() const { return Drawn ? What.As<Text>() : nullptr; }
};

// Back to front.
std::vector<Seen> Survey() {
    const Stage stage;
    std::vector<Seen> all;
    for (const Stage::Item& item : stage.Items()) {
        const View& view = stage.ViewportAt(item.ViewportIndex).Projection;
        // Clipped here so that later points fall in the part still visible: a row from 0 to 100
        // cut off below 60 has its centre at 80, not 50.
        const Rect area = ScreenBounds(view, item.What->Owner(), item.What->Bounds()).Intersection(stage.ClipOf(item));
        if (area.IsEmpty()) continue;
        const auto* graphic = dynamic_cast<const Graphic*>(item.What);
        const auto* text = dynamic_cast<const Text*>(item.What);
        // The two alphas multiply, so 0.1 on the item and 0.05 on the graphic give 0.005, which
        // counts as not drawn.
        const bool drawn = graphic && item.Look.Tint.a * graphic->Tint.a > 0.01f && !(text && text->GetText().empty());
        const bool touchable = item.Look.TakesPointer && (!graphic || graphic->RaycastTarget);
        if (drawn || touchable) all.push_back({item.What, area, drawn, touchable});
    }
    return all;
}

bool HandlesPresses(const Object& object) {
    return std::ranges::any_of(object.ComponentList(), [](const auto& component) {
        return dynamic_cast<PressHandler*>(component.get()) || dynamic_cast<ClickHandler*>(component.get());
    });
}

// A label counts as reached when the press goes to the button that it stands on.
bool Reaches(Vec2 point, const Object& object) {
    const auto hits = Pointer::RaycastAll(point);
    // Only the front hit counts. If it is not part of the object, the climb to its nearest
    // ancestor that handles presses finds who would get the press.
    Ref<Object> hit = hits.empty() ? nullptr : hits.front().Target;
    if (hit && hit->IsWithin(object)) return true;
    while (hit && !HandlesPresses(*hit)) hit = hit->Parent();
    return hit && object.IsWithin(*hit);
}

// `match` gives the object that a thing on screen stands for, if any.
template <class Match>
std::optional<Sighting> LocateMatch(Match match) {
    std::vector<Seen> all = Survey();
    std::ranges::reverse(all);
    // Both passes keep the front-to-back order within their groups. The second outranks the first:
    // touchable surfaces lead, and among them those on the matched object itself come before those
    // of its children.
    std::ranges::stable_partition(all, [&](const Seen& seen) { return match(seen) == &seen.What->Owner(); });
    std::ranges::stable_partition(all, &Seen::Touchable);

    std::optional<Sighting> covered;
    for (const Seen& seen : all) {
        const Ref<Object> object = match(seen);
        if (!object) continue;
        // Something may overlap its middle, as in a fan of cards.
        for (const Vec2& place :
             {Vec2(0.5f), Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f), Vec2(0.5f, 0.8f), Vec2(0.12f, 0.6f)}) {
            if (Reaches(seen.Area.At(place), *object)) return Sighting{object, seen.Area.At(place), true};
            if (!seen.Touchable) break;
        }
        // The first match in that order is the answer, with Reachable false, when no place on any
        // match can be pressed.
        if (!covered) covered = {object, seen.Area.Center()};
    }
    return covered;
}

}  // namespace

Vec2 WorldToScreen(Vec2 world_point) { return world_point * kPixelsPerUnit + Screen::Size() / 2.0f; }

std::optional<Sighting> Locate(Ref<Object> object) {
    if (!object) return std::nullopt;
    return LocateMatch([&](const Seen& seen) { return seen.What->Owner().IsWithin(*object) ? object : nullptr; });
}

std::optional<Sighting> Locate(const std::string& target) {
    Vec2 point;
    // The trailing %c catches leftovers: "3,-2" converts two fields and is a point, while "3,-2x"
    // converts three and is looked up as a name.
    if (char rest; std::sscanf(target.c_str(), "%f,%f%c", &point.x, &point.y, &rest) == 2) {
        return Sighting{nullptr, WorldToScreen(point), true};
    }
    if (target.size() > 1 && target.front() == '"' && target.back() == '"') {
        const std::string wanted = target.substr(1, target.size() - 2);
        // A text that equals the wanted one wins over one that merely contains it, even if only
        // the longer one can be pressed.
        for (const bool whole : {true, false}) {
            const auto found = LocateMatch([&](const Seen& seen) -> Ref<Object> {
                const std::string text = seen.AsText() ? seen.AsText()->PlainText() : "";
                return (whole ? text == wanted : text.find(wanted) != std::string::npos) ? &seen.What->Owner()
                                                                                         : nullptr;
            });
            if (found) return found;
        }
        return std::nullopt;
    }
    const std::string name = target.substr(target.rfind('/') + 1);
    return LocateMatch([&](const Seen& seen) {
        Ref<Object> object = seen.What->Owner();
        // Climbs from the surface to the nearest ancestor that fits. The added slashes make names
        // match in full: "menu/ok" fits "main/menu/ok" but not "submenu/ok".
        while (object && (object->Name != name || !("/" + object->Path()).ends_with("/" + target))) {
            object = object->Parent();
        }
        return object;
    });
}

std::string DescribeScreen() {
    std::string lines;
    for (const Seen& seen : Survey()) {
        // The reverse of WorldToScreen, rounded to whole units, so a printed centre can be given
        // back as an "X,Y" target.
        const glm::ivec2 centre = glm::round((seen.Area.Center() - Screen::Size() / 2.0f) / kPixelsPerUnit);
        const glm::ivec2 size = glm::round(seen.Area.Size() / kPixelsPerUnit);
        lines += fmt::format("{}  {} {},{} {}x{}{}", seen.What->Owner().Path(), seen.What->TypeName(), centre.x,
                             centre.y, size.x, size.y, seen.Touchable ? " touchable" : "");
        if (const Ref<Text> text = seen.AsText()) {
            lines +=
                " \"" + Kyth::ReplaceAll(text->PlainText(), "\n", "\\n") + (text->Overflows() ? "\" OVERFLOWS" : "\"");
        }
        lines += '\n';
    }
    return lines;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Seen& seen : Survey()) {
        if (seen.AsText()) texts.push_back(seen.AsText()->PlainText());
    }
    return texts;
}

std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> paths;
    for (const Seen& seen : Survey()) {
        if (seen.AsText() && seen.AsText()->Overflows()) paths.push_back(seen.What->Owner().Path());
    }
    return paths;
}

std::vector<Vec2> TouchablePoints() {
    std::vector<Vec2> points;
    for (const Seen& seen : Survey()) {
        // The centre of the visible part, without a check for something in front of it.
        if (seen.Touchable) points.push_back(seen.Area.Center());
    }
    return points;
}

}  // namespace Drive
