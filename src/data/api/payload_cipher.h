#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The ciphers of the two protected WebSocket payloads. Bad arguments throw std::invalid_argument.

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Enciphers the key text under the server's RSA key.
class UEncrypt {
public:
    struct RSAParameters {
        Bytes Modulus;
        Bytes Exponent;
    };

    // The Base64 of the RSA-OAEP (SHA-1) ciphertext.
    static std::string Encript(std::string_view value, std::string_view pemPublicKey);
    // Takes a 1024-bit or 2048-bit key, with or without line breaks.
    static RSAParameters ConvertFromPemPublicKey(std::string_view pemFileConent);
};

// AES on single blocks: ECB without padding.
class AesBlockCipher {
public:
    static constexpr std::size_t kBlockBytes = 16;

    Bytes Key;

    void GenerateKey();
    Bytes EncryptBlock(ByteView key, ByteView block) const;
};

// XORs a message with the key stream of one counter, which it advances; it serves one message, in either direction.
class CounterModeCryptoTransform {
public:
    static constexpr std::size_t InputBlockSize = AesBlockCipher::kBlockBytes;
    static constexpr std::size_t OutputBlockSize = AesBlockCipher::kBlockBytes;
    static constexpr bool CanTransformMultipleBlocks = true;
    static constexpr bool CanReuseTransform = false;

    CounterModeCryptoTransform(std::shared_ptr<AesBlockCipher> symmetricAlgorithm, Bytes key,
                               std::shared_ptr<Bytes> counter);

    std::size_t TransformBlock(ByteView inputBuffer, std::size_t inputOffset, std::size_t inputCount,
                               std::span<std::uint8_t> outputBuffer, std::size_t outputOffset);
    Bytes TransformFinalBlock(ByteView inputBuffer, std::size_t inputOffset, std::size_t inputCount);

private:
    bool NeedMoreXorMaskBytes() const { return xor_mask_.empty(); }
    void EncryptCounterThenIncrement();
    void IncrementCounter();

    std::shared_ptr<AesBlockCipher> symmetric_algorithm_;
    Bytes key_;
    std::shared_ptr<Bytes> counter_;
    std::deque<std::uint8_t> xor_mask_;
};

// AES-128 in counter mode. It shares its counter with the caller and with the transforms that it makes.
class Aes128CounterMode {
public:
    explicit Aes128CounterMode(std::shared_ptr<Bytes> counter);

    CounterModeCryptoTransform CreateEncryptor(Bytes rgbKey, ByteView ignoredParameter = {}) const;
    CounterModeCryptoTransform CreateDecryptor(Bytes rgbKey, ByteView ignoredParameter = {}) const;
    void GenerateKey() { aes_->GenerateKey(); }
    void GenerateIV() {}  // the counter takes the place of an IV

private:
    std::shared_ptr<Bytes> counter_;
    std::shared_ptr<AesBlockCipher> aes_ = std::make_shared<AesBlockCipher>();
};

namespace PayloadCipher {

// What client and server must agree on for "Process.SetPassChapter".
struct ChapterPassSecret {
    std::string PasswordHead;
    std::string KeyText;  // ends the password; the client hands it over in "setAESKey"
    std::string Salt;
    std::string CounterHex;
};

// A JSON text to upper-case hex and back.
std::string EncipherChapterPass(std::string_view json, const ChapterPassSecret& secret);
std::string DecipherChapterPass(std::string_view hex, const ChapterPassSecret& secret);

// The sign of a publisher login: HMAC-SHA256 in hex over "user id|timestamp".
std::string SignPublisherLogin(std::string_view user_id, std::int64_t timestamp, std::string_view key);

// A 16-byte key by PBKDF2 with HMAC-SHA512.
Bytes PBKDF2Sha512GetBytes(ByteView password, ByteView salt, int iterationCount);

// From the system's cryptographic generator.
Bytes RandomBytes(std::size_t count);

ByteView AsBytes(std::string_view text);
std::string ToHexString(ByteView bytes);
Bytes FromHexString(std::string_view hex);
std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

}  // namespace PayloadCipher
