/*
 * Draws a picture over a rectangle in one of three ways: fitted with its aspect kept, sliced by
 * its border, or stretched. Each way computes where the whole picture would lie and leaves the
 * cutting to DrawWithin, so partial fills and cropping share one path. The limit handed down is
 * the filled part of the rectangle.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace Engine {
namespace {

// Grows or shrinks about the middle: a factor of 2 spans -0.5 to 1.5 of the rectangle.
Rect Scaled(const Rect& rect, Vec2 factor) { return {rect.At(0.5f - factor / 2.0f), rect.At(0.5f + factor / 2.0f)}; }

void DrawWithin(Painter& painter, const Rect& place, const Rect& uv, const Rect& limit) {
    const Rect shown = place.Intersection(limit);
    if (shown.IsEmpty()) return;
    // The texture is cut by the same shares as the place, so the picture is cropped, not squeezed:
    // a place from 0 to 100 cut at 25 shows the first quarter.
    painter.Quad(shown, {uv.At((shown.Min - place.Min) / place.Size()), uv.At((shown.Max - place.Min) / place.Size())});
}

void DrawSliced(Painter& painter, const Rect& place, const Texture& texture, float border_scale, const Rect& limit) {
    const Vec2 low(texture.Border.x, texture.Border.y), high(texture.Border.z, texture.Border.w);
    // Corners keep their shape when the rectangle is too small for them.
    const Vec2 room = place.Size() / glm::max(low + high, 1e-3f);
    // Borders of 20 and 20 in a width of 30 leave room for a scale of 0.75. The smallest of the
    // three serves both axes, so opposite corners never overlap.
    const float scale = std::min({border_scale / texture.PixelsPerUnit, room.x, room.y});
    const Vec2 pixels = texture.PixelSize;
    // Four edges on each axis bound three columns and three rows. The corners take the scale and
    // the middle takes up the rest.
    const Vec2 edges[] = {place.Min, place.Min + low * scale, place.Max - high * scale, place.Max};
    const Vec2 uvs[] = {Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            DrawWithin(painter, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                       {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, limit);
        }
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (Picture) Owner().SetSize(Picture->NativeSize());
}

Rect Image::FilledPart(const Rect& whole) const {
    const float amount = std::clamp(FillAmount, 0.0f, 1.0f);
    const int axis = FillOrigin == FillFrom::Left || FillOrigin == FillFrom::Right ? 0 : 1;
    Rect share = kUnitRect;
    if (FillOrigin == FillFrom::Left || FillOrigin == FillFrom::Bottom) {
        share.Max[axis] = amount;
    } else {
        // Filling from the right or top moves the near edge instead: an amount of 0.25 from the
        // right keeps 0.75 to 1.
        share.Min[axis] = 1 - amount;
    }
    return {whole.At(share.Min), whole.At(share.Max)};
}

void Image::Draw(Painter& painter) {
    const Rect whole = Bounds();
    if (whole.IsEmpty()) return;
    const TexturePtr texture = TextureOr(StandIn ? StandIn : Picture);
    painter.Begin(*this, texture);
    const Rect limit = FilledPart(whole);

    if (texture && Fit != ImageFit::Stretch) {
        // A square picture of 100 in a rectangle of 200 by 100 has a zoom of 2 and 1. Contain
        // picks 1 and scales the rectangle by 0.5 and 1, to 100 by 100; Cover picks 2 and gets 200
        // by 200, which the limit crops. Borders are ignored here.
        const Vec2 zoom = whole.Size() / texture->NativeSize();
        const float chosen = Fit == ImageFit::Contain ? std::min(zoom.x, zoom.y) : std::max(zoom.x, zoom.y);
        DrawWithin(painter, Scaled(whole, chosen / zoom), kUnitRect, limit);
    } else if (texture && texture->Border != Vec4(0)) {
        DrawSliced(painter, whole, *texture, BorderScale, limit);
    } else {
        DrawWithin(painter, whole, kUnitRect, limit);
    }
}

}  // namespace Engine
