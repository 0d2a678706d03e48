/*
 * Checks the codecs against known pairs and then against damaged input. Encoding and decoding are
 * compared in both directions where both exist; the digest and the cipher are held to published
 * values written in hex, which FromHex turns into raw bytes. Refusal shows as an empty optional
 * and not as an exception, so the tests can read a result as true or false.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/codec/crypto.h"

namespace vf {
namespace {

// Takes two digits per byte, so "fbff" gives two bytes. Zero bytes are kept, as the string carries
// its length. A pair that doesn't start with a hex digit makes stoi throw.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Base64, CodesEveryPaddingBothWays) {
    // The last pair exercises both symbols, + and /, and a zero byte at the end.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {FromHex("fbffbf00"), "+/+/AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
}

TEST(Base64, RefusesMalformedText) {
    // Missing or surplus padding, text after the padding, white space and the URL-safe alphabet (-
    // and _) are all refused.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", " Zg=", "Zm9\n", "Zm-_"})
        EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(Compression, InflatesOnlyAnIntactStreamWithinTheBound) {
    const std::string bytes(100'000, 'v');
    const std::string stream = Deflate(bytes);
    EXPECT_EQ(Inflate(stream, bytes.size()), bytes);
    // The bound is inclusive: 100,000 bytes fit a bound of 100,000 but not one of 99,999.
    EXPECT_FALSE(Inflate(stream, bytes.size() - 1));
    EXPECT_EQ(Inflate(Deflate(""), 0), "");

    const std::string cut = stream.substr(0, stream.size() - 1);
    // In turn: the last byte missing, the last byte with its bits flipped, a byte too many, and no
    // stream at all.
    for (const std::string& broken : {cut, cut + static_cast<char>(~stream.back()), stream + "x", std::string()})
        EXPECT_FALSE(Inflate(broken, bytes.size()));
}

TEST(Crypto, DigestMatchesThePublishedVector) {
    EXPECT_EQ(Sha3Digest("abc"), FromHex("b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e"
                                         "10e116e9192af3c91a7ec57647e3934057340b4cf408d5a56592f8274eec53f0"));
}

TEST(Crypto, DecryptsThePublishedVectorAndRefusesWrongSizes) {
    const std::string key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string vector = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string cipherText = FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    // 32 bytes go in and 32 come out, so no padding is stripped from the plain text.
    EXPECT_EQ(DecryptAes(cipherText, key, vector),
              FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"));
    // 31 bytes are no whole number of 16-byte AES blocks.
    EXPECT_FALSE(DecryptAes(cipherText.substr(1), key, vector));
    EXPECT_FALSE(DecryptAes(cipherText, "", vector));
    // The initialization vector must be exactly one block; 17 bytes are refused.
    EXPECT_FALSE(DecryptAes(cipherText, key, vector + "x"));
}

}  // namespace
}  // namespace vf
