#include "core/guid.h"

#include <fmt/core.h>

#include <charconv>
#include <random>

namespace Kyth {

Guid Guid::New() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    // The version and variant bits of a random UUID, which also keep the id from being all-zero.
    return {(generator() & ~0xF000ull) | 0x4000ull, (generator() >> 2) | (1ull << 63)};
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    std::string digits(text);
    if (digits.size() == 36) {
        for (std::size_t hyphen : {23u, 18u, 13u, 8u}) {
            if (digits[hyphen] != '-') return std::nullopt;
            digits.erase(hyphen, 1);
        }
    }
    if (digits.size() != 32) return std::nullopt;

    auto read_half = [](const char* first, std::uint64_t& half) {
        return std::from_chars(first, first + 16, half, 16).ptr == first + 16;
    };
    Guid id;
    if (!read_half(digits.data(), id.High) || !read_half(digits.data() + 16, id.Low)) return std::nullopt;
    return id;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", High >> 32, (High >> 16) & 0xFFFF, High & 0xFFFF,
                       Low >> 48, Low & 0xFFFFFFFFFFFFull);
}

}  // namespace Kyth
