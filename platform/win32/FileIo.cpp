/*
 * Implements the file layer on Windows. A File owns a Win32 handle stored as an integer, and a
 * move hands that handle to the new File. Every failing call throws IoError with the Windows error
 * code and a message naming the path. Paths convert to and from UTF-8 byte strings through char8_t
 * strings.
 */
#include "platform/FileIo.h"

#include "platform/Errors.h"

#include <windows.h>

namespace {
// Marks a File that owns no handle, after a move or after Close.
const std::intptr_t kClosed = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);

HANDLE AsHandle(std::intptr_t h)
{
    return reinterpret_cast<HANDLE>(h);
}

[[noreturn]] void Fail(DWORD code, const std::filesystem::path& path)
{
    throw IoError(static_cast<int>(code), IoErrorText(static_cast<int>(code), path));
}
} // namespace

std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    // The bytes are copied into a u8string so the path reads them as UTF-8 and not in the ANSI
    // code page.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path)
{
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

std::string IoErrorText(int code, const std::filesystem::path& path)
{
    const std::string name = "«" + Utf8FromPath(path) + "»";
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return "Файл не найден: " + name;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return "Нет доступа к файлу " + name;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "Нет места на диске для файла " + name;
    default:
        // Any other code is reported by its number.
        return "Ошибка ввода-вывода " + std::to_string(code) + " с файлом " + name;
    }
}

File File::OpenRead(const std::filesystem::path& path)
{
    // Others may still read the file but not write it while this File is open.
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        Fail(::GetLastError(), path);
    return File(reinterpret_cast<std::intptr_t>(h), path);
}

File File::OpenReadNoFollow(const std::filesystem::path& path)
{
    return OpenRead(path);
}

File File::CreateWrite(const std::filesystem::path& path)
{
    // No sharing is allowed, and CREATE_ALWAYS empties a file that already exists.
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        Fail(::GetLastError(), path);
    return File(reinterpret_cast<std::intptr_t>(h), path);
}

File::File(File&& other) noexcept : handle_(other.handle_), path_(std::move(other.path_))
{
    other.handle_ = kClosed;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        // The handle held so far is closed before the other's is taken; self-assignment changes
        // nothing.
        if (handle_ != kClosed)
            ::CloseHandle(AsHandle(handle_));
        handle_ = other.handle_;
        path_ = std::move(other.path_);
        other.handle_ = kClosed;
    }
    return *this;
}

File::~File()
{
    if (handle_ != kClosed)
        ::CloseHandle(AsHandle(handle_));
}

std::size_t File::Read(char* buffer, std::size_t size)
{
    // ReadFile takes a DWORD count, so one call asks for at most 1 GiB. The result may be less
    // than size, and it is 0 at end of file.
    const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    DWORD got = 0;
    if (!::ReadFile(AsHandle(handle_), buffer, chunk, &got, nullptr))
        Fail(::GetLastError(), path_);
    return got;
}

void File::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!::WriteFile(AsHandle(handle_), bytes.data(), chunk, &written, nullptr))
            Fail(::GetLastError(), path_);
        // Partial writes loop: 3 GiB goes out in at least three calls, each dropping what was
        // written.
        bytes.remove_prefix(written);
    }
}

void File::Sync()
{
    if (!::FlushFileBuffers(AsHandle(handle_)))
        Fail(::GetLastError(), path_);
}

void File::Close()
{
    if (handle_ == kClosed)
        return;
    HANDLE h = AsHandle(handle_);
    // The File is marked closed before the close, so a throwing CloseHandle leaves the destructor
    // nothing to close a second time.
    handle_ = kClosed;
    if (!::CloseHandle(h))
        Fail(::GetLastError(), path_);
}

// Windows keeps a read-only file from being deleted or replaced; asked first, so that the rule
// holds wherever the calls below would let it pass (Wine run by root does).
static bool IsReadOnlyFile(const std::filesystem::path& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // A missing file counts as not read-only, so RemoveFile goes on and accepts its absence.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void RemoveFile(const std::filesystem::path& path)
{
    if (IsReadOnlyFile(path))
        Fail(ERROR_ACCESS_DENIED, path);
    if (!::DeleteFileW(path.c_str())) {
        const DWORD code = ::GetLastError();
        // Removing a file that is not there is not an error.
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND)
            Fail(code, path);
    }
}

void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (IsReadOnlyFile(to))
        Fail(ERROR_ACCESS_DENIED, to);
    // This replaces an existing target and returns only after the move is written through to disk;
    // failures name the target path.
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail(::GetLastError(), to);
}
