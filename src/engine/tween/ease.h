#pragma once

#include "core/describe.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InCirc, OutCirc, InBack, OutBack, OutElastic, OutBounce)

// The share of the way covered at `t` from 0 to 1. Exactly 0 and 1 at the ends; some eases overshoot between.
float Eased(Ease ease, float t);

}  // namespace Engine
