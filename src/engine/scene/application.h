#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/device.h"
#include "engine/scene/event.h"

namespace engine {

class Resources;
class World;

struct Time {
    float scale = 1;  ///< counts from the next frame on; a scene change returns it to 1
    int target_frame_rate = 60;

    float delta = 0;  ///< scaled seconds since the previous frame
    float real_delta = 0;
    double elapsed = 0;  ///< the sum of the deltas
    double real_elapsed = 0;
    std::int64_t frame = 0;

    /// The real clock, for work that fills what is left of a frame: when this frame began, before its scene
    /// load, its time and its input.
    std::chrono::steady_clock::time_point began;
    /// Of the last frame to end: when it did, and how long its drawing took, with the gathering and the
    /// renderer.
    std::chrono::steady_clock::time_point ended;
    std::chrono::steady_clock::duration drawing{};
};

/// One module's share of an application: its state, and what it does in the phases of a frame.
/// Within a phase, systems run in the order in which they were first used.
class System : public Entity {
public:
    ~System() override = default;

    /// First in the frame: input and the answers of services.
    virtual void on_input() {}
    /// After on_frame and the routines: tweens, animators, clips.
    virtual void on_animate() {}
    virtual void on_contacts() {}
    /// After on_late_frame and the removal, before anything is drawn.
    virtual void on_layout() {}
    virtual void on_draw() {}
    /// Last in the frame, and after the components have heard of a pause or the quit.
    virtual void on_commit() {}
    virtual void on_pause(bool /*paused*/) {}
    /// The old scene is gone, and the next is about to be built.
    virtual void on_scene_change() {}
};

/// A scene being loaded in the background.
struct SceneLoad {
    static constexpr float held_progress = 0.9f;

    std::string scene;
    bool allow_activation = true;
    float progress = 0;  ///< stops at `held_progress` while activation is held
    bool done = false;
    std::int64_t last_read_frame = -1;  ///< the last frame that read at the scene, for work to keep out of
    /// What each frame spends reading, freeing the scene left before it within the same time.
    double read_seconds = 0.003;
};

struct AppConfig {
    std::vector<std::string> resource_roots;  ///< searched in order
    std::string data_dir;
    std::string version = "1.0.0";
    Device device;
    std::optional<std::uint64_t> seed;  ///< from entropy when absent
    std::shared_ptr<Clock> clock;       ///< a FixedClock when absent
};

/// One lifetime of the program. Only one exists at a time, and it shares nothing with the next.
class Application : public Entity {
public:
    explicit Application(AppConfig config = {});
    /// Destroys the scene without the quit call, then the systems, then what was provided.
    ~Application() override;

    void frame();
    /// The application left the foreground: tells the components and commits. The caller runs no frames
    /// meanwhile.
    void set_paused(bool paused);
    /// Something of the platform's covers the game. To components this is a pause: they get no steps and
    /// scaled time stands still. Frames go on for the systems, so that the cover can be drawn and touched.
    void set_covered(bool covered);
    bool paused() const { return _in_background || _covered; }
    /// Only this pause stops the frames: a covered game still runs them for its cover.
    bool in_background() const { return _in_background; }
    /// Leaves the drawing out of the frame under way, or of the next one when called between frames, for a
    /// frame that has built so much that drawing it too would make it stand out: nothing is gathered, the
    /// renderer is not called, and the loop presents nothing, so the window keeps showing the last picture.
    /// The next frame draws as usual. Never two frames in a row, nor before anything has been drawn: those
    /// ask in vain. Asked for after this frame's drawing, it is too late and changes nothing.
    void hold_picture();
    /// Whether the last frame to reach its drawing left it out, so that there is nothing to present.
    bool picture_held() const { return _held_frame == _time.frame; }
    /// Asks the loop to end after this frame.
    void request_quit() { _quit_requested = true; }
    bool quit_requested() const { return _quit_requested; }
    /// The loop's last call: tells the components and commits, once.
    void quit();

    /// Replaces the scene by the resource "scene/" + name when the next frame begins.
    void load_scene(std::string name);
    std::shared_ptr<SceneLoad> load_scene_in_background(std::string name);
    /// Builds the scene "scene/" + name ahead of its load, in steps that stop at `until`, for a screen that
    /// knows where it leads: the next load of that scene takes the tree as the scene itself, as one built for
    /// it, rather than copying it. True once it is built, or when there is no such scene, which its load
    /// reports. Throws as the template's prepare does.
    bool prepare_scene(const std::string& name, std::chrono::steady_clock::time_point until);
    const std::string& scene_name() const { return _scene_name; }
    /// The scene that a load has asked for and that no frame has entered yet; empty when there is none.
    const std::string& scene_to_enter() const {
        static const std::string none;
        return _scene_load ? _scene_load->scene : none;
    }
    /// After the scene's creation and before its on_start calls.
    Event<const std::string&> scene_loaded;

    Event<const LogEntry&> logged;
    /// Off silences ordinary lines on the terminal. Failures still show, and listeners hear everything.
    void set_log_output(bool on) { _log_output = on; }
    /// Off keeps even failures from the terminal, for a listener that reports them itself.
    void set_failure_output(bool on) { _failure_output = on; }
    void write_log(const LogEntry& entry);

    /// Whether work done ahead of need, such as reading a scene, is spread over frames by the real time that
    /// it takes. Off on a fixed clock, so that the same seed and touches give the same game on any machine:
    /// the work is then done whole. A tool that times frames as a player meets them turns it on.
    bool spreads_work() const;
    void set_spreads_work(bool on) { _spreads_work = on; }

    Time& time() { return _time; }
    Random& rng() { return _rng; }
    Clock& clock() { return *_config.clock; }
    Device& device() { return _config.device; }
    Resources& resources() { return *_resources; }
    const std::string& version() const { return _config.version; }
    const std::string& data_dir() const { return _config.data_dir; }
    World& world() { return *_world; }

    /// The application's T, made on first use.
    template <class T>
    T& system() {
        if (T* existing = find<T>()) return *existing;
        auto made = std::make_shared<T>();
        _systems.push_back(made.get());
        store({index_of<T>(), made, true});
        return *made;
    }
    /// Hands over the platform's implementation of the interface T, replacing an earlier one.
    template <class T>
    T& provide(std::shared_ptr<T> implementation) {
        store({index_of<T>(), implementation, false});
        return *implementation;
    }
    /// What was provided as T, or the system T if it has been used; else null.
    template <class T>
    T* find() const {
        const size_t index = index_of<T>();
        return index < _parts.size() ? static_cast<T*>(_parts[index]) : nullptr;
    }

private:
    struct Part {
        size_t index;
        std::shared_ptr<void> instance;
        bool is_system;
    };

    static size_t next_index();
    template <class T>
    static size_t index_of() {
        static const size_t index = next_index();
        return index;
    }

    void store(Part part);
    void change_pause(bool& reason, bool value);
    void advance_time();
    void advance_scene_load();
    void enter_scene(const std::string& name);
    void free_cleared_scene();
    void draw();
    template <class Call>
    void each_system(Call call);

    AppConfig _config;
    Time _time;
    Random _rng;
    std::unique_ptr<Resources> _resources;
    std::unique_ptr<World> _world;
    std::vector<void*> _parts;  ///< by index_of
    std::vector<Part> _owned;
    std::vector<System*> _systems;

    std::string _scene_name;
    std::shared_ptr<SceneLoad> _scene_load;
    bool _copies_scene = false;      ///< rather than take over the prototype of the scene being loaded
    std::string _prepared_scene;     ///< built ahead for its next load, by prepare_scene
    std::int64_t _freed_frame = -1;  ///< the last frame whose freeing was done as the scene was read
    bool _in_frame = false;          ///< between a frame's start and its end
    bool _hold_asked = false;        ///< the next drawing is to be left out
    std::int64_t _drawn_frame = 0;   ///< the last frame whose drawing was done, or held
    std::int64_t _held_frame = -1;   ///< the last frame that drew nothing
    bool _in_background = false;
    bool _covered = false;
    bool _quit_requested = false;
    bool _has_quit = false;
    bool _log_output = true;
    bool _failure_output = true;
    std::optional<bool> _spreads_work;  ///< when not set, by the clock
    bool _logging = false;
};

namespace detail {
extern Application* current_application;
}

/// The running application. There must be one.
inline Application& app() { return *detail::current_application; }
inline Time& time() { return app().time(); }
inline Random& rng() { return app().rng(); }
inline Resources& resources() { return app().resources(); }

}  // namespace engine
