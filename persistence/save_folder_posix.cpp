// The saved game's folder on POSIX systems: one descriptor for the folder, and every name
// opened relative to it.
#include "persistence/save_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace save_disk {

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

Fd open_folder(const fs::path& folder)
{
    return Fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

bool write_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

// A home directory only counts when it is an absolute path: a relative one would put the
// saved game wherever the game happened to be started.
std::optional<fs::path> home_folder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home);
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || !found || !found->pw_dir || found->pw_dir[0] != '/') return std::nullopt;
        return fs::path(found->pw_dir);
    }
}

bool make_folder(const fs::path& folder, bool forThePlayerAlone)
{
    if (::mkdir(folder.c_str(), forThePlayerAlone ? 0700 : 0777) == 0) {
        // The new folder's own name reaches the disk too.
        const Fd home = open_folder(folder.parent_path());
        if (home.ok()) fsync(home.get());
        return true;
    }
    return errno == EEXIST;
}

// ---- the folder ----

struct Folder::Native {
    Fd dir;
    Fd lock;
};

Folder::Folder(const fs::path& path) : native_(std::make_unique<Native>())
{
    native_->dir = open_folder(path);
}

Folder::~Folder() = default;

bool Folder::ok() const { return native_->dir.ok(); }

namespace {

Entry entry_of(const struct stat& info)
{
    if (S_ISDIR(info.st_mode)) return Entry::Folder;
    if (!S_ISREG(info.st_mode)) return Entry::Other;
    return info.st_size == 0 ? Entry::EmptyFile : Entry::File;
}

}  // namespace

// A home folder the game may not enter says Unknown, never Absent.
Entry what_is_at(const fs::path& path)
{
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR ? Entry::Absent : Entry::Unknown;
    return entry_of(info);
}

Entry Folder::entry(const std::string& name) const
{
    struct stat info{};
    if (fstatat(native_->dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Entry::Absent : Entry::Unknown;
    return entry_of(info);
}

bool Folder::remove(const std::string& name)
{
    return unlinkat(native_->dir.get(), name.c_str(), 0) == 0 || errno == ENOENT;
}

// A writer holds a lock on its new file from the moment it makes it (NewFile::create): one
// that can be had is a killed game's.
bool Folder::remove_unheld(const std::string& name)
{
    const int dir = native_->dir.get();
    const Fd fd(openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // A link is no writer's file: it goes, and what it leads to stays.
    if (!fd.ok()) return errno == ELOOP && unlinkat(dir, name.c_str(), 0) == 0;
    if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return false;
    return unlinkat(dir, name.c_str(), 0) == 0;
}

bool Folder::rename(const std::string& from, const std::string& to)
{
    const int dir = native_->dir.get();
    return renameat(dir, from.c_str(), dir, to.c_str()) == 0;
}

bool Folder::sync() { return fsync(native_->dir.get()) == 0; }

Hold Folder::lock(const std::string& name, bool forLoad, std::chrono::milliseconds wait)
{
    const int dir = native_->dir.get();
    Fd fd(openat(dir, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.ok()) fd = Fd(openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok()) return forLoad && (errno == ENOENT || errno == EACCES || errno == EROFS) ? Hold::Held : Hold::Failed;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return Hold::Failed;
        if (std::chrono::steady_clock::now() >= deadline) return Hold::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    native_->lock = std::move(fd);
    return Hold::Held;
}

// A pipe would never end, a device might never end, and neither is a saved game; a link
// may lead anywhere, to a system file as easily as to another game's.
Read Folder::read(const std::string& name, std::size_t limit, std::string& text, bool followLink) const
{
    Fd fd(openat(native_->dir.get(), name.c_str(), O_RDONLY | (followLink ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok()) return errno == ENOENT ? Read::Absent : errno == ELOOP || errno == ENXIO ? Read::Unusable : Read::Failed;
    struct stat info{};
    if (fstat(fd.get(), &info) != 0) return Read::Failed;
    if (!S_ISREG(info.st_mode) || info.st_size > static_cast<off_t>(limit)) return Read::Unusable;
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Read::Failed;
        if (got == 0) return Read::Whole;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > limit) return Read::Unusable;  // grew while being read
    }
}

// ---- a new file ----

struct NewFile::Native {
    Fd fd;
};

NewFile::NewFile() : native_(std::make_unique<Native>()) {}

NewFile::~NewFile() = default;

bool NewFile::create(const Folder& folder, const std::string& name)
{
    native_->fd = Fd(openat(folder.native_->dir.get(), name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!native_->fd.ok()) return false;
    // Held while this game writes it, so a sweep for killed games' files passes it by. A
    // sweep that took it in the moment before has removed it: this game starts again.
    struct stat info{};
    if (flock(native_->fd.get(), LOCK_EX) != 0 || fstat(native_->fd.get(), &info) != 0 || info.st_nlink == 0) {
        native_->fd = Fd();
        errno = EEXIST;
        return false;
    }
    return true;
}

bool NewFile::write(std::string_view text) { return write_all(native_->fd.get(), text.data(), text.size()); }

bool NewFile::flush() { return fsync(native_->fd.get()) == 0; }

bool NewFile::close() { return ::close(native_->fd.release()) == 0; }

}  // namespace save_disk
