/*
 * Makes sure that the server has its keys and that the settings have the values that go with them,
 * and deciphers what clients encrypt with the API key. The constructor first completes the arena's
 * key and certificate, then the API key, then the settings, and saves the settings only if
 * something changed. The helpers pass keys around as PEM text; DecipherKeyText parses the stored
 * text again on each call.
 */
#include "standin/server_keys.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <random>

#include "core/files.h"
#include "core/text.h"
#include "net/openssl_handle.h"

namespace StandIn {
namespace {

using Net::Own;
using Net::RequireOpenSsl;

constexpr unsigned kApiKeyBits = 1024;  // the size that the protocol was made for
// A hundred years of 365 days.
constexpr int kCertificateDays = 36500;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kLowerCase = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kPasswordCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.:=@_%";

// A settings field, named by a member pointer, with the alphabet and length of the text that fills
// it when it is empty.
struct RandomSetting {
    std::string ServerSettings::*Field;
    std::string_view Alphabet;
    std::size_t Length;
};
constexpr RandomSetting kRandomSettings[] = {
    {&ServerSettings::StringA, kDigits, 13},         {&ServerSettings::StringB, kPasswordCharacters, 22},
    {&ServerSettings::Salt, kLowerCase, 6},          {&ServerSettings::Counter, kHexDigits, 32},
    {&ServerSettings::PublisherKey, kHexDigits, 64}, {&ServerSettings::PublisherUserID, kDigits, 12},
};

// Draws each character independently. The distribution includes both ends, hence the minus one:
// ten digits give the indices 0 to 9. The alphabet must not be empty, or the upper end would wrap
// around.
std::string RandomText(std::string_view alphabet, std::size_t length) {
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    while (text.size() < length) text += alphabet[pick(source)];
    return text;
}

// The text that `write` puts into a BIO.
std::string ToPem(auto write) {
    const auto sink = Own<BIO_free>(BIO_new(BIO_s_mem()));
    RequireOpenSsl(write(sink.get()));
    char* data = nullptr;
    const long size = BIO_get_mem_data(sink.get(), &data);
    // The pointer refers to memory of the BIO, so the text is copied into the result before the
    // sink is freed.
    return {data, static_cast<std::size_t>(size)};
}

std::string PrivateKeyPem(EVP_PKEY* key) {
    // No cipher and no passphrase are given, so the PEM is unencrypted and ReadPrivateKey can load
    // it without asking for one.
    return ToPem([&](BIO* sink) { return PEM_write_bio_PrivateKey(sink, key, nullptr, nullptr, 0, nullptr, nullptr); });
}

auto ReadPrivateKey(const std::string& pem) {
    // The BIO reads from the string's own memory without copying it, so the string must stay
    // unchanged until the key is parsed.
    const auto source = Own<BIO_free>(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return Own<EVP_PKEY_free>(PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, nullptr));
}

// Derives the public half from the private PEM. Removing the line breaks joins the BEGIN line, the
// base64 text and the END line.
std::string PublicKeyOnOneLine(const std::string& private_pem) {
    const auto key = ReadPrivateKey(private_pem);
    return Kyth::ReplaceAll(ToPem([&](BIO* sink) { return PEM_write_bio_PUBKEY(sink, key.get()); }), "\n", "");
}

std::string SelfSignedCertificate(EVP_PKEY* key) {
    const auto owner = Own<X509_free>(X509_new());
    X509* certificate = owner.get();
    // This points into the certificate, which keeps ownership; adding an entry changes the subject
    // directly. The issuer is copied from it afterwards, and equal names are what a self-signed
    // certificate needs.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* common_name = reinterpret_cast<const unsigned char*>("Kyth stand-in arena");
    RequireOpenSsl(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, common_name, -1, -1, 0));
    RequireOpenSsl(X509_set_issuer_name(certificate, name));
    RequireOpenSsl(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
    // A null time means now, so the validity runs from this moment.
    X509_time_adj_ex(X509_getm_notBefore(certificate), 0, 0, nullptr);
    X509_time_adj_ex(X509_getm_notAfter(certificate), kCertificateDays, 0, nullptr);
    RequireOpenSsl(X509_set_pubkey(certificate, key));
    // Signing comes last because the signature covers all the fields set above.
    RequireOpenSsl(X509_sign(certificate, key, EVP_sha256()));
    return ToPem([&](BIO* sink) { return PEM_write_bio_X509(sink, certificate); });
}

}  // namespace

ServerKeys::ServerKeys(const std::filesystem::path& home, const std::string& address)
    : folder_(home / "standin"), settings_(ServerSettings::Load(home)) {
    // The certificate contains the public half of the key, so if either file is absent both are
    // made anew; a new key beside an old certificate would not match.
    if (!exists(ArenaKeyFile()) || !exists(ArenaCertificateFile())) {
        const auto key = Own<EVP_PKEY_free>(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
        Kyth::ReplaceFile(ArenaKeyFile(), PrivateKeyPem(key.get()));
        Kyth::ReplaceFile(ArenaCertificateFile(), SelfSignedCertificate(key.get()));
    }

    const ServerSettings stored = settings_;
    api_key_pem_ = Kyth::ReadFile(ApiKeyFile()).value_or("");
    // An absent key file and an empty one are treated alike.
    const bool new_api_key = api_key_pem_.empty();
    if (new_api_key) {
        api_key_pem_ = PrivateKeyPem(Own<EVP_PKEY_free>(EVP_RSA_gen(kApiKeyBits)).get());
        Kyth::ReplaceFile(ApiKeyFile(), api_key_pem_);
    }
    // A key that someone has entered for another server stays.
    if (settings_.PublicKey.empty() || (new_api_key && settings_.ApiServerIP == address)) {
        settings_.PublicKey = PublicKeyOnOneLine(api_key_pem_);
    }
    for (const auto& [field, alphabet, length] : kRandomSettings) {
        if ((settings_.*field).empty()) settings_.*field = RandomText(alphabet, length);
    }
    // Comparing with the copy avoids rewriting the settings on a start that added nothing.
    if (settings_ != stored) settings_.Save(home);
}

std::optional<std::string> ServerKeys::DecipherKeyText(const std::string& base64) const {
    try {
        const Bytes cipher = PayloadCipher::FromBase64(base64);
        const auto key = ReadPrivateKey(api_key_pem_);
        const auto context = Own<EVP_PKEY_CTX_free>(EVP_PKEY_CTX_new(key.get(), nullptr));
        RequireOpenSsl(EVP_PKEY_decrypt_init(context.get()));
        RequireOpenSsl(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING));
        // The key size bounds the result: 1024 bits give a buffer of 128 bytes. The call takes
        // this capacity in size and leaves the actual length there, which is shorter because of
        // the padding.
        Bytes plain(static_cast<std::size_t>(EVP_PKEY_get_size(key.get())));
        std::size_t size = plain.size();
        RequireOpenSsl(EVP_PKEY_decrypt(context.get(), plain.data(), &size, cipher.data(), cipher.size()));
        return std::string(plain.data(), plain.data() + size);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace StandIn
