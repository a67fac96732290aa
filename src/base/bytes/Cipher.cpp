/*
 * Wraps OpenSSL's ciphers, hashes and random source in functions that take and return byte
 * strings. The four cipher functions differ only in algorithm and direction and meet in Run, which
 * checks the lengths, makes the OpenSSL calls and trims the result. A failed call throws instead
 * of returning partial bytes.
 */
#include "base/bytes/Cipher.h"

#include <climits>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/text/Format.h"

namespace {

enum Direction { Decipher = 0, Encipher = 1 };
constexpr size_t HashLength = 32;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Run(const EVP_CIPHER* cipher, Direction direction, std::string_view input, std::string_view key,
                std::string_view iv) {
    // OpenSSL takes bare pointers and would read past a key or vector that is too short, so the
    // lengths are checked first.
    if (int(key.size()) != EVP_CIPHER_get_key_length(cipher) || int(iv.size()) != EVP_CIPHER_get_iv_length(cipher))
        Fail("the cipher's key has the wrong length");
    // The lengths below are int; this keeps the input's size, and the output with its padding,
    // within that type.
    if (input.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH) Fail("too much data for the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can add up to a whole block. With AES, 20 bytes become 32: Update writes 16 and
    // Final the other 16. Deciphering those 32 gives 16 and then 4, and the resize cuts the output
    // to 20.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodyLength = 0, tailLength = 0;
    const bool done = context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction) &&
                      EVP_CipherUpdate(context.get(), Out(output), &bodyLength, In(input), int(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), Out(output) + bodyLength, &tailLength);
    if (!done)
        Fail(direction == Decipher ? "the data is damaged or was enciphered with another key" : "cannot encipher");
    output.resize(bodyLength + tailLength);
    return output;
}

// Triple DES with one key three times is single DES, which OpenSSL keeps only in its legacy provider.
std::string RunDes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // Three 8-byte keys make the 24 bytes that this cipher wants. A 7-byte key makes 21 and fails
    // the length check in Run.
    return Run(EVP_des_ede3_cbc(), direction, input, std::string(key).append(key).append(key), iv);
}

} // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Run(EVP_aes_128_cbc(), Encipher, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Run(EVP_aes_128_cbc(), Decipher, cipher, key, iv);
}

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunDes(Encipher, plain, key, iv);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunDes(Decipher, cipher, key, iv);
}

std::string Sha256(std::string_view bytes) {
    std::string hash(HashLength, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(hash), nullptr, EVP_sha256(), nullptr)) Fail("cannot hash");
    return hash;
}

std::string Scrypt(std::string_view password, std::string_view salt, int cost) {
    constexpr uint64_t BlockSize = 8, Lanes = 1, MaxMemory = uint64_t(256) << 20;
    std::string hash(HashLength, '\0');
    // The range keeps the shift defined and the count of rounds above 1. Memory is about 1 KiB
    // times 2 to the power of the cost: cost 14 takes 16 MiB and 17 takes 128 MiB, while 18 goes
    // just over MaxMemory and fails.
    if (cost < 1 || cost > 30 ||
        !EVP_PBE_scrypt(password.data(), password.size(), In(salt), salt.size(), uint64_t(1) << cost, BlockSize, Lanes,
                        MaxMemory, Out(hash), HashLength))
        Fail("cannot hash the password");
    return hash;
}

std::string SecureRandomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), count) != 1) Fail("the system has no source of random numbers");
    return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match first, since CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
