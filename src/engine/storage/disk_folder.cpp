/*
 * Runs a flat folder on POSIX calls and reports failures as FileError. Reading and writing open a
 * Descriptor for the length of one call; only claim keeps one, whose lock lasts as long as it is
 * open. A write syncs the bytes of the file, while rename and remove sync the folder's list of
 * names, so a newly written file is sure to keep its name only after a rename has followed.
 */
#include "engine/storage/disk_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// The reason is fetched first, because building the message may allocate and so change errno.
[[noreturn]] void fail(const char* action, const std::string& path) {
    const char* reason = std::strerror(errno);
    throw FileError(std::string("cannot ") + action + " " + path + ": " + reason);
}

}  // namespace

class DiskFolder::Descriptor {
public:
    // O_CLOEXEC keeps programs started by the game from inheriting the lock's descriptor, which
    // would hold the lock after the game has ended.
    Descriptor(std::string path, int flags)
        : _path(std::move(path)), _number(::open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        // Throwing here skips the destructor, so a negative number is never closed.
        if (_number < 0) fail("open", _path);
    }
    ~Descriptor() { ::close(_number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    std::string read() const {
        std::string bytes;
        char block[16384];
        // Only 0, the end of the file, ends the loop: an interrupted call gives -1, which counts
        // as true and goes round again.
        while (const ssize_t count = ::read(_number, block, sizeof block)) {
            if (count < 0 && errno != EINTR) fail("read", _path);
            if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void write(std::string_view bytes) const {
        // One call may take only a part: if 4096 of 10000 bytes went out, the next round offers
        // the other 5904.
        while (!bytes.empty()) {
            const ssize_t count = ::write(_number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) fail("write", _path);
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void sync() const {
        // EINVAL comes from file systems that have nothing to sync.
        if (::fsync(_number) != 0 && errno != EINVAL) fail("write", _path);
    }

    // A lock held through any other open of the file gives false, even one in this process, so
    // claiming twice fails too.
    bool try_lock() const {
        if (::flock(_number, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK) fail("lock", _path);
        return false;
    }

private:
    std::string _path;
    int _number;
};

DiskFolder::DiskFolder(std::string path) : _path(std::move(path)) {}

DiskFolder::~DiskFolder() = default;

void DiskFolder::claim() {
    create();
    if (::access(_path.c_str(), R_OK | W_OK | X_OK) != 0) fail("use the folder", _path);
    auto lock = std::make_unique<Descriptor>(path_of("lock"), O_RDWR | O_CREAT);
    if (!lock->try_lock()) throw FileError("another copy of the game is using the folder " + _path);
    // Kept only once the lock is held; on a throw above, the local pointer closes the file.
    _lock = std::move(lock);
}

std::optional<std::size_t> DiskFolder::size(const std::string& name) {
    const std::string path = path_of(name);
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return static_cast<std::size_t>(status.st_size);
    // Only a missing file counts as absent. Anything else, such as a denied permission, throws, so
    // that an existing save is not taken for none.
    if (errno != ENOENT) fail("read", path);
    return std::nullopt;
}

std::optional<std::string> DiskFolder::read(const std::string& name) {
    if (!exists(name)) return std::nullopt;
    return Descriptor(path_of(name), O_RDONLY).read();
}

void DiskFolder::write(const std::string& name, std::string_view bytes) {
    create();
    const std::string path = path_of(name);
    // Truncating instead would also change any duplicate of the old file.
    ::unlink(path.c_str());
    // O_EXCL insists on a new file, so an unlink that failed to clear the name shows up here as an
    // error.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    file.write(bytes);
    file.sync();
}

void DiskFolder::append(const std::string& name, std::string_view bytes) {
    create();
    Descriptor(path_of(name), O_WRONLY | O_CREAT | O_APPEND).write(bytes);
}

void DiskFolder::rename(const std::string& from, const std::string& to) {
    if (::rename(path_of(from).c_str(), path_of(to).c_str()) != 0) fail("replace", path_of(to));
    // This also makes lasting the names that write and duplicate added before, as they share the
    // folder.
    sync_names();
}

void DiskFolder::duplicate(const std::string& from, const std::string& to) {
    const std::string source = path_of(from);
    const std::string target = path_of(to);
    ::unlink(target.c_str());
    // A hard link costs no write, but not every file system has them.
    if (::link(source.c_str(), target.c_str()) != 0) write(to, Descriptor(source, O_RDONLY).read());
}

void DiskFolder::remove(const std::string& name) {
    const std::string path = path_of(name);
    if (::unlink(path.c_str()) == 0) return sync_names();
    if (errno != ENOENT) fail("delete", path);
}

std::string DiskFolder::path_of(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos)
        throw FileError("'" + name + "' is not a plain file name");
    return _path + "/" + name;
}

void DiskFolder::create() const {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) throw FileError("cannot use the folder " + _path + ": " + error.message());
}

void DiskFolder::sync_names() const { Descriptor(_path, O_RDONLY | O_DIRECTORY).sync(); }

std::string user_data_path(std::string_view name) {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over for HOME. With "/data" here the name "game" gives
    // "/data/game"; with only HOME as "/home/player" it gives "/home/player/.local/share/game".
    if (data_home && data_home[0] == '/') return std::string(data_home).append("/").append(name);
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home).append("/.local/share/").append(name);
    throw FileError("cannot find a folder for the saves: HOME is not set");
}

}  // namespace engine
