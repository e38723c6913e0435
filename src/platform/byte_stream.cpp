/*
 * Keeps the bytes in one std::string with a position; reads copy from the position and advance it,
 * writes overwrite or extend from it, and the file calls pass the whole buffer to ReadLimitedFile
 * or WriteFileAtomically.
 */
#include "platform/byte_stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/file_io.h"
#include "platform/text_file.h"

namespace tolvar {

void TMemoryStream::Clear()
{
    Bytes.clear();
    Pos = 0;
}

void TMemoryStream::SetSize(std::size_t size)
{
    Bytes.resize(size);
    // Shrinking pulls the position back to the new end: position 10 with size 4 gives position 4.
    Pos = std::min(Pos, size);
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count)
{
    // A position past the end, left by Seek, reads nothing.
    if (Pos >= Bytes.size()) return 0;
    const std::size_t n = std::min(count, Bytes.size() - Pos);
    std::memcpy(buffer, Bytes.data() + Pos, n);
    Pos += n;
    return n;
}

void TMemoryStream::Write(const void* buffer, std::size_t count)
{
    if (count == 0) return;
    // Checked first so that Pos + count below can neither overflow nor exceed what the string can
    // hold.
    if (count > Bytes.max_size() || Pos > Bytes.max_size() - count)
        throw std::length_error("TMemoryStream::Write");
    if (Pos == Bytes.size()) {
        // Writing at the end, as most writers do, needs no zero-filled room first.
        Bytes.append(static_cast<const char*>(buffer), count);
    } else {
        // After a Seek past the end, resize fills the gap with zeros: size 4, position 6, two
        // bytes give size 8 with bytes 4 and 5 zero.
        if (Pos + count > Bytes.size()) Bytes.resize(Pos + count);
        std::memcpy(Bytes.data() + Pos, buffer, count);
    }
    Pos += count;
}

std::string_view TMemoryStream::Remaining() const
{
    // substr would throw on a position past the end.
    if (Pos >= Bytes.size()) return {};
    return std::string_view(Bytes).substr(Pos);
}

bool TMemoryStream::LoadFromFile(const std::string& path, std::size_t maxBytes)
{
    auto bytes = ReadLimitedFile(path, maxBytes);
    if (!bytes) return false;
    // The stream changes only after a successful read.
    Bytes = std::move(*bytes);
    Pos = 0;
    return true;
}

bool TMemoryStream::SaveToFile(const std::string& path) const
{
    return WriteFileAtomically(path, Bytes);
}

}  // namespace tolvar
