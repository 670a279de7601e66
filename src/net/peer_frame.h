#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The wire format of the real-time link, shared by the peer and its server. See docs/protocols.md.
namespace Net {

using PeerParameters = std::map<std::uint8_t, std::string>;

// Both ends give up on a link that has been silent for kPeerSilenceLimit; the peer pings to keep it alive.
inline constexpr auto kPeerPingInterval = std::chrono::seconds(5);
inline constexpr auto kPeerSilenceLimit = std::chrono::seconds(30);

// One length-prefixed unit of the link.
struct PeerFrame {
    enum class Type : std::uint8_t { Hello = 1, Welcome, Operation, Response, Ping };

    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    static constexpr std::uint8_t kVersion = 1;  // the code of a Hello and a Welcome

    Type Kind = Type::Ping;
    std::uint8_t Code = 0;
    PeerParameters Parameters = {};

    bool operator==(const PeerFrame&) const = default;

    // The first frame of a connection, naming the application that the peer wants.
    static PeerFrame Hello(std::string application);

    // Throws std::length_error for a frame above kMaxBytes.
    std::string Encode() const;
};

// Cuts a stream of bytes back into frames.
class PeerFrameReader {
public:
    explicit PeerFrameReader(std::size_t max_frame_bytes = PeerFrame::kMaxBytes) : max_frame_bytes_(max_frame_bytes) {}

    void Append(std::string_view bytes) { pending_ += bytes; }

    // The next whole frame, or nothing until more bytes come. Throws std::runtime_error for a malformed frame, and
    // for an oversized one as soon as its length is known.
    std::optional<PeerFrame> Next();

private:
    std::size_t max_frame_bytes_;
    std::string pending_;
};

}  // namespace Net
