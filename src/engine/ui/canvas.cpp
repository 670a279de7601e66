/*
 * Sizes a canvas from the screen's aspect and enters canvases and masks into the stage while looks
 * are gathered.
 */
#include "engine/ui/canvas.h"

#include "engine/render/stage.h"
#include "engine/world.h"

namespace Engine {
namespace {

constexpr float kDesignWidth = 576;

Vec2 CanvasSize(float match) {
    // At match 0 and an aspect of 0.5 the height is 576 / 0.5 = 1152, which makes the width 576.
    const float height = Lerp(kDesignWidth / Screen::Aspect(), Screen::kWorldHeight, match);
    return {height * Screen::Aspect(), height};
}

}  // namespace

void Canvas::SetMatch(float match) {
    match_ = match;
    Owner().SetSize(CanvasSize(match_));
}

void Canvas::Affect(Appearance& look, Stage& stage) {
    if (Depth) look.Canvas = stage.AddViewport({OrthographicView(CanvasSize(match_)), *Depth});
}

void Mask::Affect(Appearance& look, Stage& stage) { look.Clip = stage.AddClip(Owner(), look.Clip); }

}  // namespace Engine
