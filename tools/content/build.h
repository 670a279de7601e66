#pragma once

#include "support.h"

namespace Content {

struct BuildReport {
    std::vector<std::string> Made;    // the files written, relative to the output folder
    std::vector<std::string> Errors;  // one line for each source that could not be built
};

// Brings the resource tree in `output` up to date with the content folder `source`.
BuildReport BuildContent(const fs::path& source, const fs::path& output);

}  // namespace Content
