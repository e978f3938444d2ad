// probe_game start DATA_DIR   starts as the game does, and ends when the lobby has been shown
// probe_game runs             lets the bot play ten acts in a window, and watches the memory

#include "run/game.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

#include "app/options.h"
#include "app/windowed.h"
#include "engine/audio/audio_output.h"
#include "engine/draw/drawing.h"
#include "figures.h"
#include "platform/gles/gles_renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/outfit.h"
#include "playtest/driver.h"

namespace {

constexpr engine::Vec2i size{540, 960};

/// The lobby answers once its first frame is on the screen and the next one takes input.
class LobbyWatch : public engine::System {
    void on_input() override {
        if (engine::app().scene_name() != "lobby" || ++_lobby_frames != 2) return;
        probe::print_readiness();
        engine::app().request_quit();
    }

    int _lobby_frames = 0;
};

void start(const std::string& data_dir) {
    app::play_in_window({.data_dir = data_dir, .size = size}, [](engine::Application& application) {
        application.set_log_output(false);
        application.system<LobbyWatch>();
    });
}

/// Shows two frames a second: enough to need every picture, and thirty times as quick as showing them all.
class Glimpses : public engine::System {
public:
    double highest_in_run = 0;

private:
    // A frame that holds its picture draws nothing: the glimpse it would have been comes in the next.
    void on_draw() override {
        if (engine::time().frame - _last_glimpse < 30) return;
        _last_glimpse = engine::time().frame;
        engine::app().system<engine::Drawing>().render(_renderer);
        _window.present();
        if (murko::game::instance()) highest_in_run = std::max(highest_in_run, probe::memory("VmRSS:"));
    }

    platform::Window _window{"Murko", size};
    platform::GlesRenderer _renderer;
    std::int64_t _last_glimpse = -30;
};

/// The same act each time, so that a growth cannot be put down to new content.
void play_ten_runs() {
    playtest::Driver driver({.prepare = [](engine::Application& application) {
        application.system<Glimpses>();
        application.provide<engine::AudioOutput>(platform::open_sdl_audio());
    }});
    for (int run = 1; run <= 10; ++run) {
        playtest::set_out(driver,
                          {.hero = run % playtest::Outfit::heroes, .stage = 1, .gear = run == 1 ? 4 : 0});
        playtest::Bot bot(driver, {.immortal = true});
        if (bot.play().outcome != playtest::Outcome::cleared) throw playtest::Failure(bot.report().trouble);
        driver.wait_seconds(1);
        probe::print_memory(std::to_string(run));
    }
    probe::print("highest_in_run", driver.app().system<Glimpses>().highest_in_run);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 2 && words[0] == "start") {
        start(words[1]);
    } else if (words.size() == 1 && words[0] == "runs") {
        play_ten_runs();
    } else {
        throw app::UsageError("expected 'start DATA_DIR' or 'runs'");
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "probe_game: " << error.what() << '\n';
    return 1;
}
