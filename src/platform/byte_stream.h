#pragma once
// A growable in-memory byte stream with a position, as the module commands and the template
// engine pass data around.
#include <cstddef>
#include <string>
#include <string_view>

namespace tolvar {

class TMemoryStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string bytes) : Bytes(std::move(bytes)) {}

    std::size_t Size() const { return Bytes.size(); }
    std::size_t Position() const { return Pos; }
    // Positions past the end are allowed; the next write fills the gap with zeros.
    void Seek(std::size_t position) { Pos = position; }
    void Clear();
    void SetSize(std::size_t size);

    // Copies up to `count` bytes from the position on and advances; returns the bytes copied.
    std::size_t Read(void* buffer, std::size_t count);
    void Write(const void* buffer, std::size_t count);
    void Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

    const std::string& Data() const { return Bytes; }
    std::string_view Remaining() const;

    // False when the file cannot be read; the stream is then unchanged. A file larger than
    // `maxBytes` is refused unread, as ReadLimitedFile refuses it.
    bool LoadFromFile(const std::string& path, std::size_t maxBytes);
    // Through a temporary file; false when the file could not be written.
    bool SaveToFile(const std::string& path) const;

private:
    std::string Bytes;
    std::size_t Pos = 0;
};

}  // namespace tolvar
