/*
 * Builds the ordered list of surfaces to draw. The constructor lays out and walks each root,
 * collecting surfaces with the look inherited from their ancestors, then sorts them and hands them
 * to the viewports that show them. So items_ is in hierarchy order during the walk and afterwards
 * in drawing order, viewport by viewport; ClipOf needs an item from that final list, as it looks
 * up the item's viewport.
 */
#include "engine/render/stage.h"

#include <numeric>

#include "engine/world_systems.h"

namespace Engine {
namespace {

// A mirrored object (negative scale) still shows its front, so this goes by the z axis and not by winding.
bool ShowsItsSide(const View& view, const Object& object) {
    // The sight line through the object itself, since under perspective it differs from one object
    // to the next.
    const Vec3 sight = view.ScreenToRay(view.WorldToScreen(object.Position())).Direction;
    const bool front = glm::dot(object.Rotation() * Vec3(0, 0, 1), sight) > 0;
    return front == (object.Drawing.Side == Facing::Front);
}

}  // namespace

Rect ScreenBounds(const View& view, const Object& object, const Rect& local) {
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = view.WorldToScreen(object.ToWorld(Vec3(local.At(corner), 0)));
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

Stage::Stage() {
    for (Object* root : Systems().Scenes.LiveRoots()) {
        root->UpdateLayout();
        Walk(*root, {});
    }
    AssignToViewports();
}

// The look is taken by value: what an object changes reaches its descendants but not its siblings.
void Stage::Walk(const Object& object, Appearance look) {
    if (!object.IsActiveInHierarchy()) return;
    const DrawSettings& settings = object.Drawing;
    look.OnLayer = settings.OwnLayer.value_or(look.OnLayer);
    look.Order += settings.Order;
    if (settings.SortByDepth) look.Depth = object.Position().z;
    if (settings.Side != Facing::Both) look.Sided = &object;

    const std::size_t first = items_.size();
    for (const auto& component : object.ComponentList()) {
        Visual* visual = component->AsVisual();
        if (!visual || !visual->IsActiveAndEnabled()) continue;
        visual->Affect(look, *this);
        if (Surface* surface = visual->AsSurface()) items_.push_back({surface});
    }
    // Filled in last, because a later component may still affect the look of an earlier surface.
    // OwnOrder goes to the item alone and is not inherited by children.
    for (std::size_t i = first; i < items_.size(); ++i) {
        items_[i].Look = look;
        items_[i].Look.Order += items_[i].What->OwnOrder();
    }
    for (const auto& child : object.ChildList()) Walk(*child, look);
}

void Stage::AssignToViewports() {
    std::vector<Item> walked = std::exchange(items_, {});
    // Lower order first, then greater z; the stable sort leaves ties in hierarchy order, so a
    // parent comes before its children.
    std::ranges::stable_sort(walked, {}, [](const Item& item) { return std::pair(item.Look.Order, -item.Look.Depth); });
    viewport_order_.resize(viewports_.size());
    std::iota(viewport_order_.begin(), viewport_order_.end(), 0);
    // Indices are sorted instead of the viewports, because Look.Canvas refers to a viewport by its
    // index.
    std::ranges::stable_sort(viewport_order_, {}, [this](int index) { return viewports_[index].Depth; });

    for (const int index : viewport_order_) {
        const Viewport& viewport = viewports_[index];
        for (const Item& item : walked) {
            const Appearance& look = item.Look;
            // A viewport with a Source shows its layers outside any canvas; one without shows just
            // the items of its own canvas.
            const bool shown = viewport.Source ? look.Canvas < 0 && viewport.Source->Layers.Contains(look.OnLayer)
                                               : look.Canvas == index;
            if (shown && (!look.Sided || ShowsItsSide(viewport.Projection, *look.Sided))) {
                items_.push_back({item.What, look, index});
            }
        }
    }
}

Rect Stage::ClipOf(const Item& item) const {
    Rect left{Vec2(0), Screen::Size()};
    // Goes outwards from the innermost mask; a turned mask clips by its upright bounding
    // rectangle.
    for (int index = item.Look.Clip; index >= 0; index = clips_[index].Outer) {
        const Object& mask = *clips_[index].Mask;
        left = left.Intersection(ScreenBounds(viewports_[item.ViewportIndex].Projection, mask, mask.LocalRect()));
    }
    return left;
}

int Stage::AddViewport(Viewport viewport) {
    viewports_.push_back(viewport);
    return static_cast<int>(viewports_.size()) - 1;
}

int Stage::AddClip(const Object& mask, int outer) {
    // Keeps the address, so the mask must outlive its use in ClipOf.
    clips_.push_back({&mask, outer});
    return static_cast<int>(clips_.size()) - 1;
}

}  // namespace Engine
