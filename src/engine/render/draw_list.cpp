/*
 * Turns the world into vertices and batches: it sets up a stage, goes through its viewports in
 * order and lets the visible items paint themselves.
 */
#include "engine/render/draw_list.h"

#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"
#include "engine/world.h"

namespace Engine {

void DrawList::Build(glm::ivec2 window_size) {
    WindowSize = window_size;
    Vertices.clear();
    Batches.clear();
    // May empty the glyph atlas, so it must come before any quad takes coordinates from it.
    Fonts::BeginFrame();

    const Stage stage;
    const Vec2 to_window = Vec2(window_size) / Screen::Size();
    auto item = stage.Items().begin();
    for (const int index : stage.ViewportOrder()) {
        const Stage::Viewport& viewport = stage.ViewportAt(index);
        if (viewport.Source && viewport.Source->Background) {
            Painter(*this, {}, kWhite, {Vec2(0), window_size}).FillWindow(*viewport.Source->Background);
        }
        // One iterator serves all viewports, so items must come grouped in viewport order.
        for (; item != stage.Items().end() && item->ViewportIndex == index; ++item) {
            const Rect clip = stage.ClipOf(*item);
            if (item->Look.Tint.a <= 0 || clip.IsEmpty()) continue;
            Painter painter(*this, viewport.Projection, item->Look.Tint,
                            {glm::round(clip.Min * to_window), glm::round(clip.Max * to_window)});
            item->What->Guarded("draw", [&] { item->What->Draw(painter); });
        }
    }
}

}  // namespace Engine
