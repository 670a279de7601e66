#pragma once

#include <sys/resource.h>

namespace Net {

// Lifts this process's limit on open files, usually 1024, as far as it may.
inline void AllowManyConnections() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace Net
