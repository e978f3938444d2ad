#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A program running beside the test. It does not outlive this object.
class Process {
public:
    /// The program is looked up on the PATH; start with "env" to change its environment.
    explicit Process(std::vector<std::string> command, const std::string& input = {});
    ~Process();

    void signal(int number) const;
    /// The exit status, or 128 plus the signal that ended it. Throws when it takes longer.
    int wait(double seconds = 60);

    /// What it has written so far.
    std::string output() const;
    std::string errors() const;

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    File _output;
    File _errors;
    pid_t _id = 0;
};

/// An X server of the test's own. DISPLAY names it for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

private:
    Process _server;
};

/// A new folder that is deleted with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    std::string operator/(const std::string& name) const { return _path + '/' + name; }

private:
    std::string _path;
};

/// The path of one of the build's programs.
std::string program(const std::string& name);

}  // namespace test
