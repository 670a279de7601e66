#pragma once

#include <vector>

#include "engine/prelude.h"

// Shows the picture at an index that a server sent, or nothing when the list has no such entry.
inline void ShowListedPicture(Image& image, const std::vector<TexturePtr>& pictures, int index) {
    const bool listed = index >= 0 && index < std::ssize(pictures);
    if (listed) image.Picture = pictures[index];
    if (!listed) Log::Error("There is no picture {} for {}", index, image.Owner().Name);
    image.SetEnabled(listed);
}
