/*
 * Places an object's active children in a line or a grid, and sizes the object around them when
 * asked. BeforeChildren hands sizes down to the children; AfterChildren measures them, gets the
 * content's top left corner from MakeRoom and sets each child from there with PlaceTopLeft.
 * Offsets are counted rightwards and downwards and are multiplied by (1, -1), because y points up.
 */
#include "engine/ui/layout.h"

namespace Engine {

std::vector<Object*> Layout::Items() const {
    std::vector<Object*> items;
    for (const auto& child : Owner().ChildList()) {
        if (child->IsActive() && child->Anchors() != kUnitRect) items.push_back(child.get());
    }
    return items;
}

Rect Layout::Inner() const {
    const Rect whole = Owner().LocalRect();
    return {whole.Min + Vec2(Padding.x, Padding.y), whole.Max - Vec2(Padding.z, Padding.w)};
}

Vec2 Layout::MakeRoom(Vec2 content_size) {
    const Vec2 needed = content_size + Vec2(Padding.x + Padding.z, Padding.y + Padding.w), size = Owner().Size();
    if (FitWidth || FitHeight) Owner().SetSize({FitWidth ? needed.x : size.x, FitHeight ? needed.y : size.y});
    // Read after SetSize, so on a fitted axis no free room is left and the indent there is 0.
    const Rect inner = Inner();
    const Vec2 indent = (inner.Size() - content_size) * AlignShare(Align, AlignY);
    return {inner.Min.x + indent.x, inner.Max.y - indent.y};
}

void Layout::PlaceTopLeft(Object& item, Vec2 corner) {
    // A 40 by 20 item with its pivot at (0.5, 0.5) gets its position 20 right of the corner and 10
    // below it.
    const Vec2 pivot = corner + SizeOf(item) * (item.Pivot() - Vec2(0, 1));
    item.SetLocalPosition(Vec3(pivot, item.LocalPosition().z));
}

void LineLayout::BeforeChildren() {
    if (!Stretch) return;
    for (Object* item : Items()) {
        Vec2 size = item->Size();
        size[1 - axis_] = Inner().Size()[1 - axis_];
        item->SetSize(size);
    }
}

void LineLayout::AfterChildren() {
    const std::vector<Object*> items = Items();
    const int across = 1 - axis_;
    Vec2 content(0);
    for (const Object* item : items) {
        content[axis_] += SizeOf(*item)[axis_] + (item == items.front() ? 0 : Spacing);
        content[across] = std::max(content[across], SizeOf(*item)[across]);
    }

    const Vec2 corner = MakeRoom(content);
    Vec2 offset(0);  // rightwards and downwards
    for (Object* item : items) {
        // Shorter children are aligned within the line: with content 100 high, a child of 60 set
        // to Middle moves down by 20.
        offset[across] = (content - SizeOf(*item))[across] * AlignShare(Align, AlignY)[across];
        PlaceTopLeft(*item, corner + offset * Vec2(1, -1));
        offset[axis_] += SizeOf(*item)[axis_] + Spacing;
    }
}

void GridLayout::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    Owner().MarkLayoutDirty();
}

void GridLayout::BeforeChildren() {
    for (Object* item : Items()) item->SetSize(CellSize);
}

void GridLayout::AfterChildren() {
    const std::vector<Object*> items = Items();
    const Vec2 pitch = CellSize + spacing_;
    // The last column needs no gap after it, so one spacing is added first: a width of 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.01 keeps an exact fit from being
    // rounded down to one column less.
    const float fitting = (Inner().Size().x + spacing_.x + 0.01f) / std::max(pitch.x, 1.0f);
    const int columns = Columns > 0 ? Columns : std::max(static_cast<int>(fitting), 1);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;

    // Without items there are 0 rows, and taking off the spacing would make the height negative.
    const Vec2 corner = MakeRoom(glm::max(pitch * Vec2(columns, rows) - spacing_, 0.0f));
    for (int i = 0; i < std::ssize(items); ++i) {
        const Vec2 centring = (CellSize - SizeOf(*items[i])) / 2.0f;
        PlaceTopLeft(*items[i], corner + (pitch * Vec2(i % columns, i / columns) + centring) * Vec2(1, -1));
    }
}

}  // namespace Engine
