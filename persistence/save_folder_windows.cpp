// The saved game's folder on Windows, through Win32 itself: std::filesystem there neither
// refuses a planted link nor flushes anything to the disk. Windows has no handle on a
// folder to work relative to, so every name is joined to the folder's path.
#include "persistence/save_folder.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h:
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace save_disk {

namespace {

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Handle()
    {
        if (ok()) CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }
    bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool close()
    {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// With FILE_FLAG_OPEN_REPARSE_POINT a link (symbolic link, junction) is opened as itself.
Handle open_entry(const fs::path& path, DWORD access, DWORD disposition, DWORD share = shareAll)
{
    return Handle(CreateFileW(path.c_str(), access, share, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

// True too when the system cannot say.
bool is_link(const Handle& file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return !GetFileInformationByHandle(file.get(), &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool same_file(const fs::path& a, const fs::path& b)
{
    const Handle first = open_entry(a, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    const Handle second = open_entry(b, FILE_READ_ATTRIBUTES, OPEN_EXISTING);
    BY_HANDLE_FILE_INFORMATION one{}, other{};
    return first.ok() && second.ok() && GetFileInformationByHandle(first.get(), &one) &&
           GetFileInformationByHandle(second.get(), &other) &&
           one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh &&
           one.nFileIndexLow == other.nFileIndexLow;
}

std::wstring environment(const wchar_t* name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
    if (length == 0 || length >= size) return {};
    value.resize(length);
    return value;
}

// Only an absolute path counts: a relative one would put the saved game wherever the game
// happened to be started.
std::optional<fs::path> absolute_only(const std::wstring& text)
{
    const fs::path path(text);
    if (text.empty() || !path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::optional<fs::path> home_folder()
{
    if (auto home = absolute_only(environment(L"USERPROFILE"))) return home;
    PWSTR known = nullptr;
    const bool found = SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &known));
    const std::wstring profile = found && known ? known : L"";
    CoTaskMemFree(known);  // owed whether or not the call succeeded
    if (auto home = absolute_only(profile)) return home;
    return absolute_only(environment(L"HOMEDRIVE") + environment(L"HOMEPATH"));
}

// Windows cannot flush a folder's names; see Folder::sync.
// A folder made in the player's profile is the player's alone already.
bool make_folder(const fs::path& path, bool)
{
    return CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// The folder may be a link to a folder elsewhere: GetFileInformationByHandle on what the
// path leads to says what is there.
Entry what_is_at(const fs::path& path)
{
    const Handle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, shareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.ok()) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Entry::Absent : Entry::Unknown;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info)) return Entry::Unknown;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Entry::Folder;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return Entry::Other;
    return info.nFileSizeHigh == 0 && info.nFileSizeLow == 0 ? Entry::EmptyFile : Entry::File;
}

// ---- the folder ----

struct Folder::Native {
    fs::path path;
    bool ok = false;
    Handle lock;
    fs::path at(const std::string& name) const { return path / name; }
};

Folder::Folder(const fs::path& path) : native_(std::make_unique<Native>())
{
    native_->path = path;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    native_->ok = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Folder::~Folder() = default;

bool Folder::ok() const { return native_->ok; }

// GetFileAttributesExW describes a link itself, never what it points to.
Entry Folder::entry(const std::string& name) const
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(native_->at(name).c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Entry::Absent : Entry::Unknown;
    }
    if (data.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) return Entry::Other;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return Entry::Folder;
    if (data.nFileSizeHigh == 0 && data.nFileSizeLow == 0) return Entry::EmptyFile;
    return Entry::File;
}

// A link is removed itself, never what it points to.
bool Folder::remove(const std::string& name)
{
    if (DeleteFileW(native_->at(name).c_str())) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// A file a live game is writing is open with no sharing at all, and so cannot be deleted.
bool Folder::remove_unheld(const std::string& name) { return DeleteFileW(native_->at(name).c_str()) != 0; }

// As on POSIX, two names for one file are left as they are: Windows would not promise to
// replace a file by itself.
bool Folder::rename(const std::string& from, const std::string& to)
{
    const fs::path source = native_->at(from), target = native_->at(to);
    if (same_file(source, target)) return true;
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Win32 has no way to flush a folder's names (FlushFileBuffers refuses a folder), so this
// is as near as Windows comes: NTFS records every change of names in its journal in order,
// and a file's flush or a MOVEFILE_WRITE_THROUGH rename returns only once the journal is
// on the disk up to that change. FAT promises no such order.
bool Folder::sync() { return true; }

Hold Folder::lock(const std::string& name, bool forLoad, std::chrono::milliseconds wait)
{
    const fs::path path = native_->at(name);
    Handle file = open_entry(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (!file.ok()) file = open_entry(path, GENERIC_READ, OPEN_EXISTING);
    if (!file.ok()) {
        const DWORD error = GetLastError();
        const bool readOnly =
            error == ERROR_FILE_NOT_FOUND || error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
        return forLoad && readOnly ? Hold::Held : Hold::Failed;
    }
    if (is_link(file)) return Hold::Failed;  // a link planted in its place makes the folder unusable
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        OVERLAPPED whole{};
        if (LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) break;
        if (GetLastError() != ERROR_LOCK_VIOLATION) return Hold::Failed;
        if (std::chrono::steady_clock::now() >= deadline) return Hold::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    native_->lock = std::move(file);  // closing the handle lets go of the lock
    return Hold::Held;
}

// A link, a folder or a device is no saved game.
Read Folder::read(const std::string& name, std::size_t limit, std::string& text, bool followLink) const
{
    const fs::path path = native_->at(name);
    if (followLink) {
        // The file the link leads to, asked about through a handle on it.
        const Handle file(CreateFileW(path.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.ok()) {
            const DWORD error = GetLastError();
            return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Read::Absent : Read::Failed;
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(file.get(), &info)) return Read::Failed;
        if (GetFileType(file.get()) != FILE_TYPE_DISK || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            info.nFileSizeHigh != 0 || info.nFileSizeLow > limit)
            return Read::Unusable;
        text.clear();
        char buffer[65536];
        for (;;) {
            DWORD got = 0;
            if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return Read::Failed;
            if (got == 0) return Read::Whole;
            text.append(buffer, got);
            if (text.size() > limit) return Read::Unusable;
        }
    }
    constexpr DWORD notAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Read::Absent : Read::Failed;
    }
    if ((data.dwFileAttributes & notAFile) || data.nFileSizeHigh != 0 || data.nFileSizeLow > limit)
        return Read::Unusable;
    const Handle file = open_entry(path, GENERIC_READ, OPEN_EXISTING);
    if (!file.ok()) return Read::Failed;
    if (GetFileType(file.get()) != FILE_TYPE_DISK || is_link(file)) return Read::Unusable;
    text.clear();
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return Read::Failed;
        if (got == 0) return Read::Whole;
        text.append(buffer, got);
        if (text.size() > limit) return Read::Unusable;  // grew while being read
    }
}

// ---- a new file ----

struct NewFile::Native {
    Handle file;
};

NewFile::NewFile() : native_(std::make_unique<Native>()) {}

NewFile::~NewFile() = default;

// CREATE_NEW fails on any name that is taken, and with FILE_FLAG_OPEN_REPARSE_POINT a link
// there, dangling or not, takes its name rather than leading elsewhere.
bool NewFile::create(const Folder& folder, const std::string& name)
{
    native_->file = open_entry(folder.native_->at(name), GENERIC_WRITE, CREATE_NEW, 0);
    return native_->file.ok();
}

bool NewFile::write(std::string_view text)
{
    while (!text.empty()) {
        const DWORD size = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(native_->file.get(), text.data(), size, &written, nullptr) || written == 0) return false;
        text.remove_prefix(written);
    }
    return true;
}

bool NewFile::flush() { return FlushFileBuffers(native_->file.get()) != 0; }

bool NewFile::close() { return native_->file.close(); }

}  // namespace save_disk
