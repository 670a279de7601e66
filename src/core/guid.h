#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kyth {

// A 128-bit id. The all-zero id means "no object".
struct Guid {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    // A fresh id, never all-zero. Unique, but not fit to be a secret.
    static Guid New();
    // Reads 32 hexadecimal digits, plain or hyphenated 8-4-4-4-12.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return High == 0 && Low == 0; }
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace Kyth

template <>
struct std::hash<Kyth::Guid> {
    std::size_t operator()(const Kyth::Guid& id) const noexcept { return id.High ^ (id.Low * 0x9E3779B97F4A7C15ull); }
};
