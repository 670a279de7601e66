/*
 * Has the openssl program decrypt what the payload ciphers produce, and expects the plaintext
 * back. The fixture makes server keys in a temporary folder, loads the settings from that folder
 * and runs openssl inside it, so key paths in the arguments are relative to the folder. Further
 * tests cover the key and counter sizes that are refused, and the reuse and file permissions of
 * the stored keys.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/files.h"
#include "data/api/payload_cipher.h"
#include "standin/server_keys.h"
#include "support/temp_folder.h"

namespace {

using namespace PayloadCipher;

// The ciphers are checked against the openssl command line, not against themselves.
class Cipher : public testing::Test {
protected:
    // Input, output and error text pass through files in the folder, and each call overwrites the
    // last one's. The arguments go through a shell, so a value it could split or interpret needs
    // its own quotes. A failed run fails the test but still returns whatever reached the output
    // file.
    std::string OpenSsl(const std::string& arguments, const Bytes& input = {}) const {
        Kyth::ReplaceFile(home_.Path() / "in", std::string(input.begin(), input.end()));
        const std::string command =
            fmt::format("cd '{}' && openssl {} <in >out 2>err", home_.Path().string(), arguments);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Kyth::ReadFile(home_.Path() / "out").value_or("");
    }

    // The order of these members matters: the keys need the folder, and the settings are loaded
    // from it after the keys object is built. Destruction runs backwards, so the folder goes last.
    const Testing::TempFolder home_;
    const StandIn::ServerKeys keys_{home_.Path(), "127.0.0.1"};
    const ServerSettings settings_ = ServerSettings::Load(home_.Path());
};

TEST_F(Cipher, OpenSslDeciphersTheKeyExchange) {
    EXPECT_EQ(settings_.PublicKey.size(), 266u);
    const std::string payload = UEncrypt::Encript(settings_.StringA, settings_.PublicKey);
    // 172 Base64 characters with one pad character hold 128 bytes, one block of a 1024-bit RSA
    // key.
    EXPECT_EQ(payload.size(), 172u);
    EXPECT_EQ(
        OpenSsl("pkeyutl -decrypt -inkey standin/api_key.pem -pkeyopt rsa_padding_mode:oaep", FromBase64(payload)),
        settings_.StringA);
    EXPECT_EQ(keys_.DecipherKeyText(payload), settings_.StringA);
    // This decodes to three bytes, too few for an RSA block, and must give no value instead of an
    // exception.
    EXPECT_EQ(keys_.DecipherKeyText("AAAA"), std::nullopt);
}

TEST_F(Cipher, OpenSslDeciphersTheChapterPassAcrossCounterCarries) {
    const std::string json = R"({"chapter_id": "chapter1.5", "difficulty": 0, "type": "story"})";
    ChapterPassSecret secret = settings_.ChapterPassSecret();
    // The counter takes no part in the derivation, so one key serves every pass of the loop below.
    const std::string key =
        OpenSsl(fmt::format("kdf -binary -keylen 16 -kdfopt digest:SHA512 -kdfopt 'pass:{}{}' -kdfopt salt:{} "
                            "-kdfopt iter:1 PBKDF2",
                            secret.PasswordHead, secret.KeyText, secret.Salt));
    // The JSON is 62 bytes, four AES blocks, so each counter is stepped several times. 01FF
    // carries into the next byte at the second block, and the counter of all F wraps round to
    // zero.
    for (const std::string& counter : {settings_.Counter, std::string(28, '0') + "01FF", std::string(32, 'F')}) {
        secret.CounterHex = counter;
        const std::string payload = EncipherChapterPass(json, secret);
        EXPECT_THAT(payload, testing::MatchesRegex("[0-9A-F]+"));
        EXPECT_EQ(OpenSsl(fmt::format("enc -d -aes-128-ctr -K {} -iv {}", ToHexString(AsBytes(key)), counter),
                          FromHexString(payload)),
                  json);
    }
}

TEST_F(Cipher, OnlyTwoKeySizesAndOneCounterSizeAreAccepted) {
    // Every call overwrites key.pem, so the 2048-bit payload has to be decrypted before the next
    // key is made.
    const auto public_key = [&](int bits) {
        OpenSsl(fmt::format("genrsa -out key.pem {}", bits));
        return OpenSsl("rsa -in key.pem -pubout");
    };
    const std::string payload = UEncrypt::Encript("text", public_key(2048));
    EXPECT_EQ(OpenSsl("pkeyutl -decrypt -inkey key.pem -pkeyopt rsa_padding_mode:oaep", FromBase64(payload)), "text");
    EXPECT_THROW(UEncrypt::Encript("text", public_key(1536)), std::invalid_argument);
    EXPECT_THROW(UEncrypt::Encript("text", ""), std::invalid_argument);
    EXPECT_THAT([] { UEncrypt::Encript("text", "-----BEGIN PUBLIC KEY-----not Base64!-----END PUBLIC KEY-----"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("key size is 1024 or 2048")));
    // The counter must be exactly one 16-byte block.
    EXPECT_THROW(Aes128CounterMode(std::make_shared<Bytes>(15)), std::invalid_argument);
    EXPECT_THROW(Aes128CounterMode(nullptr), std::invalid_argument);
}

TEST_F(Cipher, KeysAreMadeOnceAndKeptPrivate) {
    // The second object gets another address on the same folder, so equal settings mean that the
    // stored keys were taken up again.
    EXPECT_EQ(StandIn::ServerKeys(home_.Path(), "127.0.0.2").Settings(), settings_);
    using enum std::filesystem::perms;
    for (const auto& file : {keys_.ApiKeyFile(), keys_.ArenaKeyFile(), home_.Path() / "settings.json"}) {
        EXPECT_EQ(status(file).permissions() & (group_all | others_all), none) << file;
    }
}

}  // namespace
