#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file operation failed. The text names the file and the reason, fit to show to the player.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A flat folder of files, addressed by plain names. Every operation may throw FileError.
class Folder {
public:
    virtual ~Folder() = default;

    /// The length in bytes, or nothing if there is no such file.
    virtual std::optional<std::size_t> size(const std::string& name) = 0;
    /// The whole file, or nothing if there is no such file.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// Returns once the bytes are on the medium. A failure may leave any part of them behind.
    virtual void write(const std::string& name, std::string_view bytes) = 0;
    /// For logs: creates the file if need be, and does not wait for the medium.
    virtual void append(const std::string& name, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// Makes `to` hold what `from` holds now. The two may share storage: do not append to either.
    virtual void duplicate(const std::string& from, const std::string& to) = 0;
    /// A file that does not exist is no failure.
    virtual void remove(const std::string& name) = 0;

    bool exists(const std::string& name) { return size(name).has_value(); }
    /// True if writes wait for a medium, so that the saves are better written off the main thread. Such a
    /// folder must take calls from two threads at once, for different files.
    virtual bool slow() const { return false; }

    /// Writes through a temporary file, so that a crash leaves either the old or the new bytes.
    /// The old ones stay under the name `backup`, if one is given.
    void replace(const std::string& name, std::string_view bytes, const std::string& backup = {});
};

}  // namespace engine
