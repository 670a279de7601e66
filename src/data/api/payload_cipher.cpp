/*
 * Encrypts short texts under an RSA public key, runs AES-128 in counter mode on top of single ECB
 * blocks, and supplies key derivation, HMAC signing, random bytes, hex and Base64. A chapter pass
 * goes through TransformChapterPass, which derives the key, parses the start counter and XORs the
 * input with the key stream. XOR undoes itself, so the same path enciphers and deciphers; the two
 * directions differ only in where the hex conversion stands. Both ends must begin with the same
 * key and counter.
 */
#include "data/api/payload_cipher.h"

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "net/openssl_handle.h"

namespace {

using Net::Own;
using Net::RequireOpenSsl;

constexpr std::size_t kKeyBytes = 16;
constexpr std::size_t kExponentBytes = 3;

// Where the numbers lie in the X.509 encoding of a public key; the exponent ends it.
struct PublicKeyLayout {
    std::size_t Size;
    std::size_t ModulusOffset;
    std::size_t ModulusSize;
};
// After the modulus come a tag byte, a length byte and the exponent: 29 + 128 + 2 + 3 = 162 and 33
// + 256 + 2 + 3 = 294. The offsets already step over the zero byte that DER puts before a modulus
// whose top bit is set.
constexpr PublicKeyLayout kPublicKeyLayouts[] = {{162, 29, 128}, {294, 33, 256}};

std::string PemBody(std::string_view pem) {
    std::string body(pem);
    for (const std::string_view part : {"-----BEGIN PUBLIC KEY-----", "-----END PUBLIC KEY-----", "\n", "\r"}) {
        // Erasing moves the rest of the text down to `at`, so the search goes on from the same
        // position.
        for (std::size_t at = body.find(part); at != std::string::npos; at = body.find(part, at)) {
            body.erase(at, part.size());
        }
    }
    return body;
}

auto ToNumber(const Bytes& bytes) {
    // Reads the bytes as a big-endian unsigned number, which is how the X.509 encoding stores
    // them.
    return Own<BN_free>(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}

auto MakePublicKey(const UEncrypt::RSAParameters& numbers) {
    const auto modulus = ToNumber(numbers.Modulus);
    const auto exponent = ToNumber(numbers.Exponent);
    const auto builder = Own<OSSL_PARAM_BLD_free>(OSSL_PARAM_BLD_new());
    RequireOpenSsl(OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()));
    RequireOpenSsl(OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()));
    // The builder only points to the two numbers until this call copies them, so modulus and
    // exponent must live at least this long.
    const auto parameters = Own<OSSL_PARAM_free>(OSSL_PARAM_BLD_to_param(builder.get()));
    const auto context = Own<EVP_PKEY_CTX_free>(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    RequireOpenSsl(EVP_PKEY_fromdata_init(context.get()));
    // With a null pointer here EVP_PKEY_fromdata creates the key object, which the returned handle
    // then owns.
    EVP_PKEY* key = nullptr;
    RequireOpenSsl(EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()));
    return Own<EVP_PKEY_free>(key);
}

// Run by the mode and again by each transform, because the vector is shared with the caller and
// may have changed in between.
void CheckCounter(const std::shared_ptr<Bytes>& counter) {
    if (!counter) throw std::invalid_argument("counter");
    if (counter->size() != AesBlockCipher::kBlockBytes) {
        throw std::invalid_argument(fmt::format("Counter size must be same as block size (actual: {0}, expected: {1})",
                                                counter->size(), AesBlockCipher::kBlockBytes));
    }
}

void CheckRange(std::size_t size, std::size_t offset, std::size_t count) {
    // Subtracts because offset + count could wrap around; the first test keeps size - offset from
    // doing so. With size 10 and offset 8, a count of 2 passes and 3 throws.
    if (offset > size || count > size - offset) throw std::invalid_argument("the range lies outside the buffer");
}

Bytes TransformChapterPass(ByteView input, const PayloadCipher::ChapterPassSecret& secret) {
    using namespace PayloadCipher;
    // AsBytes only points into the joined password, a temporary that lives until this full
    // expression ends.
    Bytes key = PBKDF2Sha512GetBytes(AsBytes(secret.PasswordHead + secret.KeyText), AsBytes(secret.Salt), 1);
    // Each call parses a counter of its own, so every message starts the key stream at the same
    // place. CounterHex must have 32 digits, or the size check throws.
    const Aes128CounterMode cipher(std::make_shared<Bytes>(FromHexString(secret.CounterHex)));
    return cipher.CreateEncryptor(std::move(key)).TransformFinalBlock(input, 0, input.size());
}

}  // namespace

std::string UEncrypt::Encript(std::string_view value, std::string_view pemPublicKey) {
    const auto key = MakePublicKey(ConvertFromPemPublicKey(pemPublicKey));
    const auto context = Own<EVP_PKEY_CTX_free>(EVP_PKEY_CTX_new(key.get(), nullptr));
    RequireOpenSsl(EVP_PKEY_encrypt_init(context.get()));
    RequireOpenSsl(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING));
    const ByteView plain = PayloadCipher::AsBytes(value);
    // An RSA ciphertext is as long as the modulus: 128 or 256 bytes.
    Bytes cipher(static_cast<std::size_t>(EVP_PKEY_get_size(key.get())));
    std::size_t size = cipher.size();
    // `size` goes in as the room in the buffer and comes back as the length written. OAEP with
    // SHA-1 takes 42 bytes, so a value may have at most 86 bytes under a 1024-bit key and 214
    // under a 2048-bit one; a longer one makes the call fail.
    RequireOpenSsl(EVP_PKEY_encrypt(context.get(), cipher.data(), &size, plain.data(), plain.size()));
    return PayloadCipher::ToBase64(cipher);
}

UEncrypt::RSAParameters UEncrypt::ConvertFromPemPublicKey(std::string_view pemFileConent) {
    constexpr std::string_view kIncorrect = "pem file content is incorrect, Only support the key size is 1024 or 2048";
    Bytes key;
    try {
        key = PayloadCipher::FromBase64(PemBody(pemFileConent));
    } catch (const std::invalid_argument&) {
        // Text that is not Base64 gets the same message as a key of the wrong size, so callers
        // meet a single error.
        throw std::invalid_argument(std::string(kIncorrect));
    }
    const auto* layout = std::ranges::find(kPublicKeyLayouts, key.size(), &PublicKeyLayout::Size);
    if (layout == std::end(kPublicKeyLayouts)) throw std::invalid_argument(std::string(kIncorrect));
    const ByteView modulus = ByteView(key).subspan(layout->ModulusOffset, layout->ModulusSize);
    const ByteView exponent = ByteView(key).last(kExponentBytes);
    return {Bytes(modulus.begin(), modulus.end()), Bytes(exponent.begin(), exponent.end())};
}

void AesBlockCipher::GenerateKey() { Key = PayloadCipher::RandomBytes(kKeyBytes); }

Bytes AesBlockCipher::EncryptBlock(ByteView key, ByteView block) const {
    if (key.size() != kKeyBytes || block.size() != kBlockBytes) throw std::invalid_argument("key or block size");
    const auto context = Own<EVP_CIPHER_CTX_free>(EVP_CIPHER_CTX_new());
    RequireOpenSsl(EVP_EncryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr));
    // With padding off, one full block in gives exactly one block out, and no final call is
    // needed.
    RequireOpenSsl(EVP_CIPHER_CTX_set_padding(context.get(), 0));
    Bytes output(kBlockBytes);
    int written = 0;
    RequireOpenSsl(EVP_EncryptUpdate(context.get(), output.data(), &written, block.data(), kBlockBytes));
    return output;
}

CounterModeCryptoTransform::CounterModeCryptoTransform(std::shared_ptr<AesBlockCipher> symmetricAlgorithm, Bytes key,
                                                       std::shared_ptr<Bytes> counter)
    : symmetric_algorithm_(std::move(symmetricAlgorithm)), key_(std::move(key)), counter_(std::move(counter)) {
    // The checks read the members, since the parameters have been moved from. Of the key only
    // emptiness is tested here; a wrong length throws in EncryptBlock, when the first mask is
    // made.
    if (!symmetric_algorithm_) throw std::invalid_argument("symmetricAlgorithm");
    if (key_.empty()) throw std::invalid_argument("key");
    CheckCounter(counter_);
}

std::size_t CounterModeCryptoTransform::TransformBlock(ByteView inputBuffer, std::size_t inputOffset,
                                                       std::size_t inputCount, std::span<std::uint8_t> outputBuffer,
                                                       std::size_t outputOffset) {
    // Both ranges are checked before the first byte, so a bad call leaves the output, the mask and
    // the counter untouched.
    CheckRange(inputBuffer.size(), inputOffset, inputCount);
    CheckRange(outputBuffer.size(), outputOffset, inputCount);
    for (std::size_t i = 0; i < inputCount; ++i) {
        // Each mask byte serves one message byte. What is left over stays queued for the next
        // call, so a message may be cut anywhere: 20 bytes use two blocks and leave 12 mask bytes.
        if (NeedMoreXorMaskBytes()) EncryptCounterThenIncrement();
        outputBuffer[outputOffset + i] = inputBuffer[inputOffset + i] ^ xor_mask_.front();
        xor_mask_.pop_front();
    }
    return inputCount;
}

Bytes CounterModeCryptoTransform::TransformFinalBlock(ByteView inputBuffer, std::size_t inputOffset,
                                                      std::size_t inputCount) {
    // A stream needs no padding, so the output is as long as the input, and empty input gives
    // empty output.
    Bytes output(inputCount);
    TransformBlock(inputBuffer, inputOffset, inputCount, output, 0);
    return output;
}

void CounterModeCryptoTransform::EncryptCounterThenIncrement() {
    // Encrypted before the counter advances, so the first mask comes from the start value itself.
    // Swapping the two steps would shift the whole key stream by one block.
    const Bytes mask = symmetric_algorithm_->EncryptBlock(key_, *counter_);
    IncrementCounter();
    xor_mask_.insert(xor_mask_.end(), mask.begin(), mask.end());
}

void CounterModeCryptoTransform::IncrementCounter() {
    // Counts up as a big-endian number: the last byte grows first, and the carry moves left only
    // when a byte wraps to 0. An ending of 00 FF becomes 01 00, and sixteen bytes of FF wrap to
    // zeros.
    for (auto byte = counter_->rbegin(); byte != counter_->rend(); ++byte) {
        if (++*byte != 0) break;
    }
}

Aes128CounterMode::Aes128CounterMode(std::shared_ptr<Bytes> counter) : counter_(std::move(counter)) {
    CheckCounter(counter_);
}

CounterModeCryptoTransform Aes128CounterMode::CreateEncryptor(Bytes rgbKey, ByteView) const {
    // Hands over the shared counter itself, not a copy, so a second transform goes on from where
    // the first left the counter.
    return {aes_, std::move(rgbKey), counter_};
}

CounterModeCryptoTransform Aes128CounterMode::CreateDecryptor(Bytes rgbKey, ByteView) const {
    return CreateEncryptor(std::move(rgbKey));
}

namespace PayloadCipher {

std::string EncipherChapterPass(std::string_view json, const ChapterPassSecret& secret) {
    return ToHexString(TransformChapterPass(AsBytes(json), secret));
}

std::string DecipherChapterPass(std::string_view hex, const ChapterPassSecret& secret) {
    const Bytes plain = TransformChapterPass(FromHexString(hex), secret);
    return {plain.begin(), plain.end()};
}

std::string SignPublisherLogin(std::string_view user_id, std::int64_t timestamp, std::string_view key) {
    // The signed text must match to the byte on both sides: user "42" at 1000 gives "42|1000".
    const std::string message = fmt::format("{}|{}", user_id, timestamp);
    Bytes sign(static_cast<std::size_t>(EVP_MD_get_size(EVP_sha256())));
    // HMAC returns a pointer that is null on failure, hence the comparison. The 32 bytes of the
    // digest become 64 hex digits.
    RequireOpenSsl(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), AsBytes(message).data(), message.size(),
                        sign.data(), nullptr) != nullptr);
    return ToHexString(sign);
}

Bytes PBKDF2Sha512GetBytes(ByteView password, ByteView salt, int iterationCount) {
    Bytes key(kKeyBytes);
    // SHA-512 yields 64 bytes in a PBKDF2 block; the first 16 are taken, the size of an AES-128
    // key.
    RequireOpenSsl(PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                                     salt.data(), static_cast<int>(salt.size()), iterationCount, EVP_sha512(),
                                     kKeyBytes, key.data()));
    return key;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    RequireOpenSsl(RAND_bytes(bytes.data(), static_cast<int>(count)));
    return bytes;
}

// A view without a copy: the text must outlive it.
ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

// The format applies to each byte, so 0A FF becomes "0AFF" with its leading zero kept.
std::string ToHexString(ByteView bytes) { return fmt::format("{:02X}", fmt::join(bytes, "")); }

Bytes FromHexString(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("not hexadecimal text");
    Bytes bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        // from_chars stops at the first character that is no digit, so the end pointer shows
        // whether both were read: "4G" stops after the 4 and throws.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) {
            throw std::invalid_argument("not hexadecimal text");
        }
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    // Each started group of three bytes becomes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

Bytes FromBase64(std::string_view text) {
    // Four characters decode to three bytes, so the length of the text is room enough.
    Bytes bytes(text.size());
    // The returned size includes the padding: "QQ==" gives 3, and taking off 2 leaves the single
    // byte 0x41.
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;  // decoded as zeros
    // A failed decode returns -1, which is below every padding, so this test catches it before the
    // difference is cast to an unsigned size.
    if (size < padding) throw std::invalid_argument("not Base64 text");
    bytes.resize(static_cast<std::size_t>(size - padding));
    return bytes;
}

}  // namespace PayloadCipher
