#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"

namespace Engine {

// Adds one graphic's quads to the draw list, joining them to the batch before when it can.
class Painter {
public:
    Painter(DrawList& list, const View& view, Color inherited_tint, Rect clip)
        : list_(list), view_(view), inherited_tint_(inherited_tint), clip_(clip) {}

    // Takes the graphic's object space, tint, blend and material. Comes before the quads, and again for a new texture.
    void Begin(const Graphic& graphic, TexturePtr texture) { Begin(graphic, std::move(texture), graphic.Tint); }
    void Begin(const Graphic& graphic, TexturePtr texture, Color tint);
    // From here on the quads are in this space instead of the object's.
    void SetSpace(const Mat4& to_world) { to_clip_ = view_.WorldToClip * to_world; }

    void Quad(const Rect& place, const Rect& uv = kUnitRect, Color color = kWhite);
    // The corners run bottom left, bottom right, top right, top left.
    void FreeQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color color);

    void FillWindow(Color color) { Quad({Vec2(-1), Vec2(1)}, kUnitRect, color); }

    // Window pixels for one unit at the origin of the space.
    float PixelsPerUnit() const;
    // True when the space is neither turned nor foreshortened on screen.
    bool IsUpright() const;
    // The nearest point that lies on a corner of the window's pixels. Only for an upright space.
    Vec2 SnapToPixel(Vec2 point) const;

private:
    bool IsOutsideClip(const std::array<Vec4, 4>& corners) const;
    void Add(const std::array<Vec4, 4>& corners, const Rect& uv, Color color);

    DrawList& list_;
    View view_;
    Color inherited_tint_;
    Rect clip_;

    Mat4 to_clip_{1};
    Color tint_;
    bool additive_ = false;
    Rect uv_space_ = kUnitRect;
    TexturePtr texture_;
    const Material* custom_ = nullptr;
};

}  // namespace Engine
