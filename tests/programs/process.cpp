/*
 * Starts programs for the tests, with their three standard streams tied to temporary files, and
 * waits for them by polling. Files let a test read the output while the program runs or after its
 * end, and no full pipe can block the program. The virtual display is such a program too, and its
 * address reaches later ones through the environment.
 */
#include "programs/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "engine/base/build_settings.h"
#include "engine/base/strings.h"

namespace test {
namespace {

// Tries a hundred times per second asked for, so 60 s means 6000 checks plus the time they take.
template <class Condition>
bool within(double seconds, Condition done) {
    for (int tries = 0; tries < seconds * 100; ++tries) {
        if (done()) return true;
        usleep(10'000);
    }
    return false;
}

// The child writes through the same file offset. Reading at explicit positions leaves it alone,
// where a seek would move the child's next write.
std::string content(std::FILE* file) {
    std::string text;
    char chunk[4096];
    for (ssize_t size; (size = pread(fileno(file), chunk, sizeof chunk, std::ssize(text))) > 0;) {
        text.append(chunk, size);
    }
    return text;
}

}  // namespace

Process::Process(std::vector<std::string> command, const std::string& input)
    : _output(std::tmpfile(), std::fclose), _errors(std::tmpfile(), std::fclose) {
    const File feed(std::tmpfile(), std::fclose);
    std::fputs(input.c_str(), feed.get());
    // Flushes the text and sets the shared offset back to 0, where the child starts reading.
    std::rewind(feed.get());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(feed.get()), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(_output.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(_errors.get()), STDERR_FILENO);
    // Points into command, which must stay unchanged until the spawn.
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    const int error = posix_spawnp(&_id, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    if (_id == 0) return;
    signal(SIGKILL);
    waitpid(_id, nullptr, 0);
}

void Process::signal(int number) const {
    // After the wait the number is 0, and kill would take that as the test's own process group.
    if (_id != 0) kill(_id, number);
}

// Call it once per program. On a timeout the number is kept, so the destructor still kills the
// program.
int Process::wait(double seconds) {
    int status = 0;
    if (!within(seconds, [&] { return waitpid(_id, &status, WNOHANG) == _id; })) {
        throw std::runtime_error("a program does not end: " + errors());
    }
    _id = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::output() const { return content(_output.get()); }

std::string Process::errors() const { return content(_errors.get()); }

// The server picks a free number and prints it once it takes clients.
VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"}) {
    // The newline shows that the number is complete: "99\n" becomes ":99".
    if (!within(60, [&] { return _server.output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb does not start: " + _server.errors());
    }
    setenv("DISPLAY", (":" + std::string(engine::trimmed(_server.output()))).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    // Asked nicely, it takes its socket away.
    _server.signal(SIGTERM);
    _server.wait();
}

// mkdtemp replaces the six X in place, so the path then holds the real name.
ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "murko-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string program(const std::string& name) { return engine::build_settings().binary_dir + '/' + name; }

}  // namespace test
