#pragma once

namespace engine {

/// Where frame times and the time of day come from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Called as each frame begins: the real seconds since the previous one.
    virtual float tick(int target_frame_rate) = 0;
    /// The wall clock, in seconds since 1970 UTC. The player can move it.
    virtual double now() const = 0;
    /// Seconds that really passed since the application started, sleep included.
    virtual double uptime() const = 0;
    /// Local time minus UTC, in seconds.
    virtual int utc_offset() const = 0;
};

/// For tests and tools: every frame lasts exactly as long as the target frame rate says.
class FixedClock : public Clock {
public:
    float tick(int target_frame_rate) override {
        const float delta = 1.0f / static_cast<float>(target_frame_rate);
        pass(delta);
        return delta;
    }
    double now() const override { return wall; }
    double uptime() const override { return elapsed; }
    int utc_offset() const override { return offset; }

    /// Lets time go by without a frame, as when the device sleeps.
    void pass(double seconds) {
        wall += seconds;
        elapsed += seconds;
    }

    double wall = 1'767'268'800;  ///< noon of 1 January 2026
    double elapsed = 0;
    int offset = 0;
};

}  // namespace engine
