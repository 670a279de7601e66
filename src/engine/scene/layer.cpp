/*
 * Reads a LayerMask from an array of layer names, starting from no layers, so an empty array gives
 * an empty mask.
 */
#include "engine/scene/layer.h"

#include "core/json.h"

namespace Engine {

void ReadJson(const Kyth::JsonValue& value, LayerMask& out) {
    out.bits_ = 0;
    for (const Kyth::JsonValue& item : Kyth::AsArray(value)) {
        const auto layer = Kyth::EnumFromName<Layer>(Kyth::AsText(item));
        if (!layer) throw Kyth::JsonError("unknown layer " + Kyth::PrintJson(item));
        out.Add(*layer);
    }
}

}  // namespace Engine
