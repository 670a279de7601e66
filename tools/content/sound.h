#pragma once

#include "support.h"

namespace Content {

// The clip that a sound recipe gives. `file` is relative to `root`.
Product PlanSound(const fs::path& root, const fs::path& file);

}  // namespace Content
