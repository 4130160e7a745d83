#include "platform/text/TextReader.h"

#include <cstring>

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kCtrlZ = 26;

// The first LF or CR in [begin, end), or end. memchr looks at many bytes a step; a CR is
// looked for only up to the next LF.
const char* FirstBreak(const char* begin, const char* end)
{
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    const char* stop = lf != nullptr ? lf : end;
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(stop - begin)));
    return cr != nullptr ? cr : stop;
}
} // namespace

std::size_t MemorySource::Read(char* buffer, std::size_t size)
{
    const std::size_t n = size < bytes_.size() ? size : bytes_.size();
    if (n != 0)
        std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return n;
}

TextLineReader::TextLineReader(ByteSource& source) : source_(source), buffer_(new char[kBufferSize]) {}

bool TextLineReader::Refill()
{
    if (exhausted_)
        return false;
    len_ = source_.Read(buffer_.get(), kBufferSize);
    pos_ = 0;
    if (len_ == 0)
        exhausted_ = true;
    return len_ != 0;
}

int TextLineReader::Peek()
{
    if (pos_ == len_ && !Refill())
        return -1;
    return static_cast<unsigned char>(buffer_[pos_]);
}

bool TextLineReader::AtEnd()
{
    const int next = Peek();
    return next == -1 || next == kCtrlZ;
}

std::string TextLineReader::ReadLine()
{
    std::string line;
    ReadLineInto(line);
    return line;
}

void TextLineReader::ReadLineInto(std::string& line)
{
    line.clear();
    for (;;) {
        if (pos_ == len_ && !Refill())
            return;
        // Copy the run of ordinary bytes in one go; stop at a line-break byte.
        const char* begin = buffer_.get() + pos_;
        const char* end = buffer_.get() + len_;
        const char* p = FirstBreak(begin, end);
        line.append(begin, p);
        pos_ = static_cast<std::size_t>(p - buffer_.get());
        if (p == end)
            continue;
        const char brk = *p;
        ++pos_;
        if (brk == '\n')
            return;
        // A CR: it ends the line only together with a following LF, else it is dropped.
        if (Peek() == '\n') {
            ++pos_;
            return;
        }
    }
}

bool TextLineReader::Next(std::string& line)
{
    if (AtEnd())
        return false;
    // Into the caller's string: its room is used again from line to line.
    ReadLineInto(line);
    return true;
}

std::vector<std::string> SplitTextLines(std::string_view bytes)
{
    MemorySource source(bytes);
    TextLineReader reader(source);
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line))
        lines.push_back(line);
    return lines;
}
