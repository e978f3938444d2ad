#pragma once

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

/// A probe prints what it measures as lines of "name value".
namespace probe {

inline void print(const std::string& name, double value) {
    std::printf("%s %.6f\n", name.c_str(), value);
    std::fflush(stdout);
}

inline double seconds_on(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A line of the kernel's account of this process, such as "VmRSS:", in MiB.
inline double memory(const std::string& line) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != line;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// The clock is the machine's, so whoever started the probe can tell how long it took.
inline void print_readiness() {
    print("ready_at", seconds_on(CLOCK_MONOTONIC));
    print("processor_time", seconds_on(CLOCK_PROCESS_CPUTIME_ID));
}

/// "resident" counts the pages of libraries too, "private" only what the process has allocated.
inline void print_memory(const std::string& when) {
    print("resident_" + when, memory("VmRSS:"));
    print("private_" + when, memory("RssAnon:"));
}

}  // namespace probe
