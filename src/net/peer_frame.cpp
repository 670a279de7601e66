/*
 * Translates between frames and bytes. A frame is a 4-byte length followed by a body of kind, code
 * and parameters, each parameter being a key, a 4-byte length and its value. Decoding consumes a
 * view from the front, and each step checks that enough bytes remain. The reader gathers incoming
 * bytes and decodes only once a whole body is there.
 */
#include "net/peer_frame.h"

#include <stdexcept>

namespace Net {
namespace {

constexpr std::size_t kLengthBytes = 4;

void AppendSized(std::string& out, std::string_view bytes) {
    // Highest byte first: a size of 258 becomes 0 0 1 2.
    for (const int shift : {24, 16, 8, 0}) out += static_cast<char>(bytes.size() >> shift);
    out += bytes;
}

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (bytes.size() < count) throw std::runtime_error("truncated frame");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::uint8_t TakeByte(std::string_view& bytes) { return static_cast<std::uint8_t>(Take(bytes, 1)[0]); }

std::size_t TakeLength(std::string_view& bytes) {
    std::size_t length = 0;
    // TakeByte yields unsigned values, so bytes above 127 do not spread into the higher bits.
    for (std::size_t i = 0; i < kLengthBytes; ++i) length = length << 8 | TakeByte(bytes);
    return length;
}

PeerFrame Decode(std::string_view body) {
    PeerFrame frame;
    frame.Kind = static_cast<PeerFrame::Type>(TakeByte(body));
    if (frame.Kind < PeerFrame::Type::Hello || frame.Kind > PeerFrame::Type::Ping) {
        throw std::runtime_error("unknown kind of frame");
    }
    frame.Code = TakeByte(body);
    while (!body.empty()) {
        const std::uint8_t key = TakeByte(body);
        const std::size_t length = TakeLength(body);
        // Take is limited to this frame's body, so a false length cannot reach into the next
        // frame. A repeated key keeps its last value.
        frame.Parameters[key] = Take(body, length);
    }
    return frame;
}

}  // namespace

PeerFrame PeerFrame::Hello(std::string application) { return {Type::Hello, kVersion, {{0, std::move(application)}}}; }

// A Hello for "abc" has a body of 2 + 1 + 4 + 3 = 10 bytes and encodes to 14. The size limit
// applies to the body without its prefix, as it does in the reader.
std::string PeerFrame::Encode() const {
    std::string body = {static_cast<char>(Kind), static_cast<char>(Code)};
    for (const auto& [key, value] : Parameters) {
        body += static_cast<char>(key);
        AppendSized(body, value);
    }
    if (body.size() > kMaxBytes) throw std::length_error("the frame is too large to send");
    std::string encoded;
    AppendSized(encoded, body);
    return encoded;
}

std::optional<PeerFrame> PeerFrameReader::Next() {
    if (pending_.size() < kLengthBytes) return std::nullopt;
    std::string_view bytes = pending_;
    const std::size_t length = TakeLength(bytes);
    if (length > max_frame_bytes_) throw std::runtime_error("oversized frame");
    if (bytes.size() < length) return std::nullopt;
    PeerFrame frame = Decode(bytes.substr(0, length));
    // Only now may the bytes go, since the views used for decoding point into them. After a throw
    // they remain, so another call fails again.
    pending_.erase(0, kLengthBytes + length);
    return frame;
}

}  // namespace Net
