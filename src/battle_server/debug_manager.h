#pragma once

#include <exception>
#include <string_view>

#include "core/log.h"

// The log of the battle server and the effect engine.
namespace KythServer::DebugManager {

inline constexpr auto Log = Kyth::Log::Info;
inline constexpr auto LogError = Kyth::Log::Error;

inline void LogMissingMethod(std::string_view name) { LogError("找不到: {} 的方法，請檢查", name); }

// Runs a call that was dispatched by name. A failure ends that call alone, and leaves three lines: the name, the
// dispatcher and, as a fault, the reason.
template <class Call>
void Guard(std::string_view name, std::string_view dispatcher, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogError(name);
        LogError(dispatcher);
        Kyth::Log::Fault("{}: {}", name, error.what());
    }
}

}  // namespace KythServer::DebugManager
