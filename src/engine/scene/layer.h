#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <initializer_list>

#include "core/describe.h"

namespace Engine {

// Cameras choose by layer what they draw, and raycasts what they hit. The names carry no order.
BOOST_DEFINE_ENUM_CLASS(Layer, Default, Background, Ground, Actors, Effects, Foreground, Overlay, UI)

// A set of layers; in files, a list of their names.
class LayerMask {
public:
    LayerMask() = default;  // every layer
    LayerMask(std::initializer_list<Layer> layers) : bits_(0) {
        for (Layer layer : layers) Add(layer);
    }

    void Add(Layer layer) { bits_ |= 1u << static_cast<int>(layer); }
    bool Contains(Layer layer) const { return bits_ >> static_cast<int>(layer) & 1; }

    friend void ReadJson(const boost::json::value& value, LayerMask& out);

private:
    std::uint32_t bits_ = ~0u;
};

}  // namespace Engine
