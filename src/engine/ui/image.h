#pragma once

#include "engine/render/graphic.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(ImageFit, Stretch, Contain, Cover)
BOOST_DEFINE_ENUM_CLASS(FillFrom, Left, Right, Bottom, Top)

// A picture over its object's rectangle, nine-sliced if the picture has a border. Without a picture it is a plain
// rectangle. Unlike other graphics it takes the pointer unless told not to.
class Image : public Graphic {
public:
    Image() { RaycastTarget = true; }

    TexturePtr Picture;
    ImageFit Fit = ImageFit::Stretch;  // the other two keep the aspect: inside the rectangle, or cropped to it
    float BorderScale = 1;
    float FillAmount = 1;  // the share that is shown
    FillFrom FillOrigin = FillFrom::Left;

    // Shown in place of Picture while set; a button's pressed look.
    TexturePtr StandIn;

    void SetNativeSize();
    void Draw(Painter& painter) override;

private:
    Rect FilledPart(const Rect& whole) const;

    ENGINE_MEMBERS(Image, Graphic, Picture, Fit, BorderScale, FillAmount, FillOrigin)
};

}  // namespace Engine
