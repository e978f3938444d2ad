#include "engine/scene/application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/content/resources.h"
#include "engine/scene/cloner.h"
#include "engine/scene/per_app.h"
#include "engine/scene/world.h"

namespace engine {

Application* detail::current_application = nullptr;
unsigned detail::application_serial = 0;

static std::uint64_t entropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

static void print(const LogEntry& entry) {
    const char* label = entry.is_failure() ? "error: " : entry.type == LogType::warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s%s%s\n", label, entry.message.c_str(), entry.where.empty() ? "" : " at ",
                 entry.where.c_str());
}

static void emit(const LogEntry& entry) {
    detail::current_application ? app().write_log(entry) : print(entry);
}

void log(const std::string& message) { emit({LogType::log, message}); }
void log_warning(const std::string& message) { emit({LogType::warning, message}); }
void log_error(const std::string& message) { emit({LogType::error, message}); }

void detail::report_exception(const Entity* culprit) {
    LogEntry entry{LogType::exception, "unknown exception"};
    try {
        throw;
    } catch (const std::exception& failure) {
        entry.message = failure.what();
    } catch (...) {
    }
    if (const auto* component = dynamic_cast<const Component*>(culprit)) {
        entry.where = component->object().path() + " (" + component->type_info().name + ")";
    } else if (const auto* object = dynamic_cast<const Object*>(culprit)) {
        entry.where = object->path();
    }
    emit(entry);
}

Application::Application(AppConfig config)
    : _config(std::move(config)),
      _rng(_config.seed ? *_config.seed : entropy()),
      _resources(std::make_unique<Resources>(_config.resource_roots)),
      _world(std::make_unique<World>()) {
    if (detail::current_application) throw std::logic_error("an application is already running");
    if (!_config.clock) _config.clock = std::make_shared<FixedClock>();
    detail::current_application = this;
    ++detail::application_serial;
}

Application::~Application() {
    _resources->stop_building();
    _world->clear(World::Clear::everything);
    _world->free_cleared(std::chrono::steady_clock::time_point::max());
    _world.reset();
    _resources.reset();
    // Systems go first, newest first, since they may still use what the platform provided.
    std::stable_partition(_owned.begin(), _owned.end(), [](const Part& part) { return !part.is_system; });
    while (!_owned.empty()) {
        const Part last = std::move(_owned.back());
        _owned.pop_back();
        _parts[last.index] = nullptr;
    }
    detail::current_application = nullptr;
}

namespace {
constexpr auto freeing_slice = std::chrono::milliseconds(1);
}

template <class Call>
void Application::each_system(Call call) {
    for (size_t i = 0; i < _systems.size(); ++i) guarded(nullptr, [&] { std::invoke(call, *_systems[i]); });
}

void Application::frame() {
    using Steady = std::chrono::steady_clock;
    _time.began = Steady::now();
    ++_time.frame;
    _in_frame = true;
    if (!_covered) advance_scene_load();
    advance_time();

    each_system(&System::on_input);
    const bool playing = !_covered;
    if (playing) {
        _world->start_new_components();
        _world->run(Step::frame);
        _world->scheduler.resume_due();
    }
    each_system(&System::on_animate);
    if (playing) {
        each_system(&System::on_contacts);
        _world->run(Step::late_frame);
    }
    _world->remove_destroyed();

    each_system(&System::on_layout);
    draw();
    if (playing) {
        _world->run(Step::gui);
        _world->scheduler.resume_at_end_of_frame();
    }
    _world->remove_destroyed();
    each_system(&System::on_commit);
    free_cleared_scene();
    _in_frame = false;
    _time.ended = Steady::now();
}

void Application::hold_picture() {
    if (!_in_frame || _drawn_frame != _time.frame) _hold_asked = true;
}

// A held frame needs a picture before it to keep, and so the frame after it always draws.
void Application::draw() {
    const auto start = std::chrono::steady_clock::now();
    const bool held = std::exchange(_hold_asked, false) && _time.frame > 1 && _held_frame != _time.frame - 1;
    _drawn_frame = _time.frame;
    if (held) {
        _held_frame = _time.frame;
    } else {
        each_system(&System::on_draw);
    }
    _time.drawing = std::chrono::steady_clock::now() - start;
}

void Application::advance_time() {
    // After a stall the game carries on from where it was instead of leaping ahead.
    constexpr float longest_frame = 0.1f;
    _time.real_delta = std::min(clock().tick(_time.target_frame_rate), longest_frame);
    _time.delta = _covered ? 0 : _time.real_delta * _time.scale;
    _time.real_elapsed += _time.real_delta;
    _time.elapsed += _time.delta;
}

// What a scene change has removed is freed a slice a frame: a run's scene takes milliseconds. The frame
// that enters a scene has all of its creating and first steps to do, so the world begins the freeing in
// the next. A frame that reads the next scene has freed within its reading already.
void Application::free_cleared_scene() {
    if (_freed_frame == _time.frame) return;
    _world->free_cleared(spreads_work() ? std::chrono::steady_clock::now() + freeing_slice
                                        : std::chrono::steady_clock::time_point::max());
}

bool Application::spreads_work() const {
    return _spreads_work.value_or(!dynamic_cast<const FixedClock*>(_config.clock.get()));
}

void Application::set_paused(bool paused) { change_pause(_in_background, paused); }

void Application::set_covered(bool covered) { change_pause(_covered, covered); }

void Application::change_pause(bool& reason, bool value) {
    const bool before = paused();
    reason = value;
    if (paused() == before) return;
    _world->notify_pause(!before);
    each_system([&](System& system) { system.on_pause(!before); });
    each_system(&System::on_commit);
}

void Application::quit() {
    if (std::exchange(_has_quit, true)) return;
    _quit_requested = true;
    _world->notify_quit();
    each_system(&System::on_commit);
}

void Application::load_scene(std::string name) {
    load_scene_in_background(std::move(name))->progress = SceneLoad::held_progress;
}

std::shared_ptr<SceneLoad> Application::load_scene_in_background(std::string name) {
    // A prototype built for this load becomes the scene itself, which spares copying it in the frame that
    // enters the scene. One that was there already is kept for whoever made it, and copied.
    const Template scene = Template::find("scene/" + name);
    // Another scene's load, such as the lobby entered again, leaves the claim to the load it was made for.
    const bool built_for_it = _prepared_scene == name;
    if (built_for_it) _prepared_scene.clear();
    _copies_scene = scene && scene.built() && !built_for_it;
    return _scene_load = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
}

bool Application::prepare_scene(const std::string& name, std::chrono::steady_clock::time_point until) {
    const Template scene = Template::find("scene/" + name);
    // Only a tree that this builds is the load's to take: one there already is kept for whoever made it.
    if (!scene || (scene.built() && _prepared_scene != name)) return true;
    _prepared_scene = name;
    return scene.prepare(until);
}

// A background load reads the scene a slice a frame, and builds it between two frames once it may.
void Application::advance_scene_load() {
    if (!_scene_load) return;
    const std::shared_ptr<SceneLoad> load = _scene_load;
    try {
        if (load->progress < SceneLoad::held_progress) {
            load->last_read_frame = _time.frame;
            constexpr float step = 0.1f;  // of the progress, in each frame spent reading
            auto until = std::chrono::steady_clock::time_point::max();
            if (spreads_work()) {
                // Leaves most of the frame to the loading screen, which must keep moving meanwhile: the
                // scene left behind is freed first, in the same time, so that both never pile up in one
                // frame, nor the new scene on the memory of the old.
                const auto now = std::chrono::steady_clock::now();
                until = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(load->read_seconds));
                _world->free_cleared(std::min(until, now + freeing_slice));
                _freed_frame = _time.frame;
            }
            if (Template::load("scene/" + load->scene).prepare(until)) {
                load->progress = SceneLoad::held_progress;
            } else {
                load->progress = std::min(load->progress + step, SceneLoad::held_progress - step);
            }
        } else if (load->allow_activation) {
            Template::load("scene/" + load->scene)
                .prototype();  // a faulty scene must not cost the present one
            _scene_load = nullptr;
            load->progress = 1;
            load->done = true;
            enter_scene(load->scene);
        }
    } catch (...) {
        _scene_load = nullptr;
        detail::report_exception(nullptr);
    }
}

void Application::enter_scene(const std::string& name) {
    _world->clear(World::Clear::scene);
    _scene_name = name;
    _time.scale = 1;
    each_system(&System::on_scene_change);
    const Template scene = Template::load("scene/" + name);
    Cloner::enter_scene(_copies_scene ? Cloner::copy(scene.prototype(), nullptr) : scene.take_prototype());
    scene_loaded.raise(name);
}

void Application::write_log(const LogEntry& entry) {
    if (entry.is_failure() ? _failure_output : _log_output) print(entry);
    // A listener that logs, or fails, must not hear itself without end.
    if (std::exchange(_logging, true)) return;
    logged.raise(entry);
    _logging = false;
}

size_t Application::next_index() {
    static size_t count = 0;
    return count++;
}

void Application::store(Part part) {
    if (_parts.size() <= part.index) _parts.resize(part.index + 1);
    _parts[part.index] = part.instance.get();
    std::erase_if(_owned, [&](const Part& old) { return old.index == part.index; });
    _owned.push_back(std::move(part));
}

}  // namespace engine
