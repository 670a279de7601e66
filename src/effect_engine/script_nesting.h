#pragma once

#include <stdexcept>

#include "battle_server/nesting.h"

namespace KythServer::ServerEffectParser {

// Counts how deeply script runs nest in one match: the triggers that scripts raise, and the assignment runs that their
// draws start. Past a generous depth the whole nest is given up at once, out to its first level, where it becomes an
// ordinary failure. Were each level to go on, a script that raises its trigger twice would take 2^64 steps to stop.
class ScriptNesting {
public:
    template <class Run>
    void Enter(Run&& run) {
        const NestingLevel level(depth_);
        if (depth_ > kMaxDepth) throw Runaway();
        try {
            run();
        } catch (const Runaway&) {
            if (depth_ > 1) throw;
            throw std::runtime_error("scripts run each other without end");
        }
    }

private:
    static constexpr int kMaxDepth = 64;

    // Not a std::exception, so that it passes the dispatchers on its way out.
    struct Runaway {};

    int depth_ = 0;
};

}  // namespace KythServer::ServerEffectParser
