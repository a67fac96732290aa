/*
 * Checks the ciphers and text encodings against known results, and that they throw on malformed
 * input.
 */
#include "base/bytes/Cipher.h"
#include "base/text/Encoding.h"

#include <gtest/gtest.h>

TEST(Cipher, MatchesThePublishedVectors) {
    const std::string aesKey = FromHex("2b3f4c92420bce57e3989dce43c2c7c5"),
                      aesIv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string aes = AesEncrypt(FromHex("6bab9f191f9d36096ec4b868c9800f92"), aesKey, aesIv);
    // Only the first block is compared, since padding makes the output longer than the vector.
    EXPECT_EQ(ToHex(aes.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");

    const std::string desKey = FromHex("0123456789abcdef"), desIv = FromHex("1234567890abcdef");
    const std::string des = DesEncrypt("Now is t", desKey, desIv);
    EXPECT_EQ(ToHex(des.substr(0, 8)), "e5c7cdde872bf27c");
    EXPECT_EQ(DesDecrypt(des, desKey, desIv), "Now is t");

    // One byte less leaves no whole number of 8-byte blocks. The empty text below lacks even the
    // padding, and AES takes no key of 5 bytes.
    EXPECT_ANY_THROW(DesDecrypt(des.substr(1), desKey, desIv));
    EXPECT_ANY_THROW(AesDecrypt("", aesKey, aesIv));
    EXPECT_ANY_THROW(AesEncrypt("", "short", aesIv));
}

TEST(Encoding, Base64) {
    // The last case is 24 bits that split into 63, 63, 63 and 62, the two characters of the
    // alphabet that are neither letters nor digits.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFF\xFE", "///+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In order: a length that is no multiple of four, too few bits for a byte, padding in the
    // middle, and a foreign character.
    for (const char* bad : {"Zg=", "Z===", "Z=g=", "Zg!="})
        EXPECT_ANY_THROW(FromBase64(bad)) << bad;
}

TEST(Encoding, Urls) {
    EXPECT_EQ(UrlEncode("a b+한"), "a+b%2b%ed%95%9c");
    EXPECT_EQ(EscapeUrlComponent("a b&"), "a%20b%26");
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(UrlDecode("a+b%2B%ed%95%9c 100% %4"), "a b+한 100% %4");
}
