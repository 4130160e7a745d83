/*
 * XORs text with a repeating key, line by line. ScrambleLine changes one line in place, and
 * because XOR undoes itself the same call scrambles and unscrambles. DecodeLines passes every line
 * of a file through it and writes the results joined by Windows line breaks.
 */
#include "data/LineCipher.h"

#include "platform/FileIo.h"
#include "platform/text/TextReader.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {
constexpr std::size_t kFlushAt = 64 * 1024;
}

void ScrambleLine(std::string& line, std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("empty cipher key");
    const std::size_t n = key.size();
    // Every line starts at key position 1, or 0 for a one-byte key; line break bytes are never
    // XORed.
    std::size_t k = 1 % n;
    char* p = line.data();
    std::size_t left = line.size();
    // Eight bytes at a time: for each key position a word holds the eight key bytes that follow
    // from there (a short key, as the data files have, makes few of them).
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    // words[start] holds key bytes start to start+7 taken round the key, so one 64-bit XOR equals
    // eight byte XORs; memcpy keeps byte order both ways.
    if (n <= 64 && left >= 2 * kWord) {
        std::uint64_t words[64];
        for (std::size_t start = 0; start < n; ++start) {
            unsigned char bytes[kWord];
            for (std::size_t i = 0; i < kWord; ++i)
                bytes[i] = static_cast<unsigned char>(key[(start + i) % n]);
            std::memcpy(&words[start], bytes, kWord);
        }
        // Eight bytes move the key position by 8 mod n: with n = 5 and k = 1 a word covers
        // positions 1,2,3,4,0,1,2,3 and the next starts at 4.
        const std::size_t step = kWord % n;
        for (; left >= kWord; left -= kWord, p += kWord) {
            std::uint64_t chunk;
            std::memcpy(&chunk, p, kWord);
            chunk ^= words[k];
            std::memcpy(p, &chunk, kWord);
            k += step;
            if (k >= n)
                k -= n;
        }
    }
    // The tail, or a whole line when the word path is not taken, goes byte by byte from the same
    // k.
    for (; left != 0; --left, ++p) {
        *p = static_cast<char>(*p ^ key[k]);
        if (++k == n)
            k = 0;
    }
}

void DecodeLines(const std::filesystem::path& input, const std::filesystem::path& output,
                 std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("empty cipher key");
    File in = File::OpenRead(input);
    File out = File::CreateWrite(output);
    TextLineReader reader(in);
    std::string pending;
    std::string line;
    while (reader.Next(line)) {
        ScrambleLine(line, key);
        pending += line;
        // No break is written after the last line.
        if (!reader.AtEnd())
            pending += "\r\n";
        // Output is written in pieces of at least 64 KiB rather than per line.
        if (pending.size() >= kFlushAt) {
            out.Write(pending);
            pending.clear();
        }
    }
    out.Write(pending);
    in.Close();
    out.Close();
}
