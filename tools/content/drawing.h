#pragma once

#include "support.h"

namespace Content {

// The pictures that a drawing gives, with its shared parts filled in. `file` is relative to `root`.
std::vector<Product> PlanDrawing(const fs::path& root, const fs::path& file);

}  // namespace Content
