#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace Engine {

// Everything on screen at this moment, back to front. Drawing and pointer tests both read it, so they always agree.
// It points into the live tree: use it and drop it before any callback runs.
class Stage {
public:
    struct Viewport {
        View Projection;
        int Depth = 0;
        Camera* Source = nullptr;  // null for a canvas
    };

    struct Item {
        Surface* What;
        Appearance Look;
        int ViewportIndex;
    };

    // Runs the layouts and walks all scenes.
    Stage();

    const std::vector<Item>& Items() const { return items_; }
    const Viewport& ViewportAt(int index) const { return viewports_[index]; }
    // The indices of the viewports in the order they are drawn, which is also the items' order.
    const std::vector<int>& ViewportOrder() const { return viewport_order_; }
    // The part of the screen that the item's masks leave.
    Rect ClipOf(const Item& item) const;

    int AddViewport(Viewport viewport);
    int AddClip(const Object& mask, int outer);

private:
    struct Clip {
        const Object* Mask;
        int Outer;
    };

    void Walk(const Object& object, Appearance look);
    void AssignToViewports();

    std::vector<Viewport> viewports_;
    std::vector<int> viewport_order_;
    std::vector<Clip> clips_;
    std::vector<Item> items_;
};

// The screen rectangle around a rectangle of the object's own space.
Rect ScreenBounds(const View& view, const Object& object, const Rect& local);

}  // namespace Engine
