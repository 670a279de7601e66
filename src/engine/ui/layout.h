#pragma once

#include "engine/scene/object.h"

namespace Engine {

// Takes part in the layout pass, which visits an object when its size, its children or a text below it have changed.
// After changing a layout's fields from code, call Owner().MarkLayoutDirty().
struct LayoutStep {
    virtual void BeforeChildren() {}
    virtual void AfterChildren() {}
};

BOOST_DEFINE_ENUM_CLASS(HorizontalAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)

// How far across the free room (from the left, from the top) the alignments put the content.
inline Vec2 AlignShare(HorizontalAlign across, VerticalAlign down) {
    return Vec2(static_cast<int>(across), static_cast<int>(down)) / 2.0f;
}

// The base of the components that place their object's active children. A child that is anchored to fill its parent,
// such as a background, is left alone.
class Layout : public Component, public LayoutStep {
public:
    Vec4 Padding{0};  // left, bottom, right, top
    HorizontalAlign Align = HorizontalAlign::Center;
    VerticalAlign AlignY = VerticalAlign::Top;
    bool FitWidth = false, FitHeight = false;  // the object takes the size of its content

protected:
    std::vector<Object*> Items() const;
    Rect Inner() const;
    // Fits the object to the content if asked to, and gives the content's top left corner.
    Vec2 MakeRoom(Vec2 content_size);
    static Vec2 SizeOf(const Object& item) { return item.Size() * glm::abs(Vec2(item.LocalScale())); }
    static void PlaceTopLeft(Object& item, Vec2 corner);

    ENGINE_MEMBERS(Layout, Component, Padding, Align, AlignY, FitWidth, FitHeight)
};

// The base of rows and columns.
class LineLayout : public Layout {
public:
    float Spacing = 0;
    bool Stretch = false;  // children take the line's whole breadth

    void BeforeChildren() override;
    void AfterChildren() override;

protected:
    explicit LineLayout(int axis) : axis_(axis) {}

private:
    int axis_;

    ENGINE_MEMBERS(LineLayout, Layout, Spacing, Stretch)
};

// Left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) { AlignY = VerticalAlign::Middle; }
};

// Top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

// Cells of one size, filled row by row.
class GridLayout : public Layout {
public:
    Vec2 CellSize{100};
    int Columns = 0;  // as many as fit when 0

    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);

    void BeforeChildren() override;
    void AfterChildren() override;

private:
    Vec2 spacing_{0};

    ENGINE_MEMBERS(GridLayout, Layout, CellSize, Columns, spacing_)
};

}  // namespace Engine
