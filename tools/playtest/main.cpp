/*
 * Turns the command line into one play session and an exit code. `parse` fills a Request and
 * rejects a wrong choice of modes before anything starts; `play` then prepares the folders,
 * constructs the Driver, which starts the game, and hands it to a script, the bot or the monkey.
 * Settings have to be complete by then, because the Driver gets them in its constructor. Problems
 * travel as exceptions up to `main`, which prints them.
 */
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "engine/base/strings.h"
#include "engine/storage/disk_folder.h"
#include "engine/storage/memory_folder.h"
#include "playtest/abuse/journal.h"
#include "playtest/abuse/monkey.h"
#include "playtest/bot/session.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace {

// Ends in an empty line because `main` prints the script commands straight after it.
constexpr std::string_view usage = R"(Usage: playtest [OPTION]... --script FILE
       playtest [OPTION]... --bot [BOT OPTION]...
       playtest [OPTION]... --monkey FRAMES

Plays the game without a display. Fails when a command fails, the bot is stuck or an error is logged.

  --script FILE     the commands; - reads standard input
  --data-dir DIR    keep saves and preferences in DIR (default: in memory)
  --cloud-dir DIR   keep the cloud copy of the save in DIR
  --seed N          seed of the random generator (default: 1)
  --size WxH        size of the screen (default: 540x960)
  --fps 30|60       run at this frame rate, whatever the game asks for
  --scene NAME      start in the scene NAME, such as lobby
  --test-device     have the test tools; writes settings.json in the data folder
  --journal         print what the player owns whenever that is saved
  --window          play in a window of the display, on the machine's clock, through the game's own
                    main loop; fails when no frame comes for 2 s while the window is shown

The monkey touches at random, and fails at a dead end. --trace prints its moves, and
--shots DIR saves a picture of the failure.

The bot plays one act, and prints the result as its last line, in JSON.

  --hero 0-3        knight, rogue, mage or ranger, by name too (default: 0)
  --stage 0-17      the stage that the record has reached (default: 0)
  --gear 1-6        wear generated gear of this grade (default: the first weapon alone)
  --reinforce 0-12  with every piece reinforced so often
  --level 1-45      have this account level, with every rune point spent
  --runes           the same at the highest level
  --immortal        take no damage and spend no stamina
  --shots DIR       save pictures of every floor in DIR
  --trace           print the hero's state at every turn

)";

// What the command line asked for. An empty `script` and zero `monkey_frames` mean that this mode
// was not chosen; a `script` of "-" stands for standard input. The monkey borrows `trace` and
// `shots` from `bot`.
struct Request {
    playtest::Settings settings;
    std::string script;
    std::string data_dir;
    std::string cloud_dir;
    playtest::BotRequest bot;
    bool use_bot = false;
    int monkey_frames = 0;
    bool test_device = false;
    bool journal = false;
    bool help = false;
};

// Both ends are allowed. Text that is no number and a number out of range get the same message,
// which names the range.
int parse_number(const std::string& option, const std::string& text, int least, int most) {
    const auto number = engine::parse_int(text);
    if (!number || *number < least || *number > most)
        throw app::UsageError(engine::format("{0} takes {1} to {2}", option, least, most));
    return *number;
}

// `code` counts along with the names, so "mage" gives 2. Whatever is no name must be a number, so
// "2" gives the same hero. Names are compared exactly, capitals included.
int parse_hero(const std::string& text) {
    for (int code = 0; const char* name : {"knight", "rogue", "mage", "ranger"}) {
        if (text == name) return code;
        ++code;
    }
    return parse_number("--hero", text, 0, playtest::Outfit::heroes - 1);
}

/// False when the next word is none of the bot's options.
bool parse_bot_option(app::Arguments& args, playtest::BotRequest& bot) {
    // `value` stays in scope through the whole chain, so each branch reads the text that its own
    // condition stored.
    if (std::string value; args.value("--hero", value)) {
        bot.outfit.hero = parse_hero(value);
    } else if (args.value("--stage", value)) {
        bot.outfit.stage = parse_number("--stage", value, 0, playtest::Outfit::stages - 1);
    } else if (args.value("--gear", value)) {
        bot.outfit.gear = parse_number("--gear", value, 0, playtest::Outfit::grades);
    } else if (args.flag("--runes")) {
        // Sets the same field as --level, so the later of the two on the command line wins.
        bot.outfit.runes = playtest::Outfit::levels;
    } else if (args.value("--level", value)) {
        bot.outfit.runes = parse_number("--level", value, 1, playtest::Outfit::levels);
    } else if (args.value("--reinforce", value)) {
        bot.outfit.reinforce = parse_number("--reinforce", value, 0, playtest::Outfit::reinforcements);
    } else if (args.flag("--immortal")) {
        bot.habits.immortal = true;
    } else if (args.flag("--trace")) {
        bot.trace = true;
    } else {
        // The last option decides the result: no match here means that none of the options above
        // matched either.
        return args.value("--shots", bot.shots);
    }
    return true;
}

Request parse(app::Arguments args) {
    Request request;
    playtest::Settings& settings = request.settings;
    for (std::string value; !args.done();) {
        if (args.flag("--help")) {
            request.help = true;
        } else if (args.flag("--bot")) {
            request.use_bot = true;
            // Options apply in the order given: a --scene after --bot replaces the lobby, one
            // before it is overwritten.
            settings.scene = "lobby";
        } else if (args.value("--monkey", value)) {
            request.monkey_frames = parse_number("--monkey", value, 1, 1'000'000'000);
        } else if (args.flag("--test-device")) {
            request.test_device = true;
        } else if (args.flag("--journal")) {
            request.journal = true;
        } else if (args.flag("--window")) {
            settings.window = true;
        } else if (args.value("--seed", value)) {
            const auto seed = engine::parse_int(value);
            if (!seed) throw app::UsageError("--seed takes a whole number");
            settings.seed = *seed;
        } else if (args.value("--size", value)) {
            settings.size = app::parse_size(value);
        } else if (args.value("--fps", value)) {
            // Only these two texts get past this line, so the number parsed below cannot be
            // missing.
            if (value != "30" && value != "60") throw app::UsageError("--fps takes 30 or 60");
            settings.fps = *engine::parse_int(value);
        } else if (args.value("--scene", value)) {
            // Settings::scene is relative to "scene/", so "scene/lobby" and "lobby" both end up as
            // "lobby".
            settings.scene = value.starts_with("scene/") ? value.substr(value.find('/') + 1) : value;
        } else if (!args.value("--script", request.script) && !args.value("--data-dir", request.data_dir) &&
                   !args.value("--cloud-dir", request.cloud_dir) && !parse_bot_option(args, request.bot)) {
            args.reject();
        }
    }
    // Adds up the modes as zeros and ones: no mode gives 0, and --script with --bot gives 2, and
    // both are refused. With --help no mode is needed.
    if (!request.help && !request.script.empty() + request.use_bot + (request.monkey_frames > 0) != 1)
        throw app::UsageError("give one of --script, --bot and --monkey (try --help)");
    return request;
}

// On a Failure the picture is taken here, while the driver still holds the game as the monkey left
// it; the same Failure then goes on to `main`. Other exceptions pass without a picture.
void let_the_monkey_loose(playtest::Driver& driver, const Request& request) {
    playtest::Monkey monkey(driver, request.bot.trace ? &std::cout : nullptr);
    try {
        monkey.play(request.monkey_frames);
    } catch (const playtest::Failure&) {
        if (!request.bot.shots.empty()) driver.screenshot().save_png(request.bot.shots + "/failure.png");
        throw;
    }
    std::cout << monkey.summary() << std::endl;
}

void play(Request request) {
    // Opened before the game starts, so that an unreadable script fails at once. For "-" the
    // stream stays closed, which later selects standard input.
    std::ifstream file;
    if (!request.script.empty() && request.script != "-") {
        file.open(request.script);
        if (!file) throw playtest::Failure("cannot read " + request.script);
    }
    if (!request.data_dir.empty()) {
        const auto folder = std::make_shared<engine::DiskFolder>(request.data_dir);
        folder->claim();
        request.settings.data = folder;
    } else {
        // Set here although the Driver would supply a folder of its own: the test settings below
        // are written through this pointer before a Driver exists.
        request.settings.data = std::make_shared<engine::MemoryFolder>();
    }
    if (request.test_device) request.settings.data->replace("settings.json", R"({"forcedTestMode": true})");
    if (request.journal) playtest::keep_journal(request.settings, std::cout);
    if (!request.cloud_dir.empty()) {
        request.settings.cloud = std::make_shared<engine::DiskFolder>(request.cloud_dir);
    }

    // The Driver takes its settings by value and starts the game in its constructor, so the
    // folders, settings.json and the journal have to be set up above this line.
    playtest::Driver driver(request.settings);
    // The bot's session ends with this call; the quit and the look at the log below belong to the
    // script and the monkey.
    if (request.use_bot) return playtest::play_act(driver, request.bot, std::cout);
    if (request.monkey_frames > 0) {
        let_the_monkey_loose(driver, request);
    } else {
        playtest::run_script(driver, file.is_open() ? file : std::cin, std::cout);
    }
    // Quits before the errors are collected, so that those logged during shutdown count too. The
    // Driver's destructor then finds the game already ended.
    driver.quit();
    if (const auto errors = driver.take_errors(); !errors.empty()) {
        throw playtest::Failure(engine::format("{0} logged, the first: {1}",
                                               errors.size() == 1 ? "an error was" : "errors were",
                                               errors.front().message));
    }
}

}  // namespace

// The handler belongs to the whole function, so it also covers parsing. By the time it prints, the
// Driver in `play` has been destroyed and the game has ended. A failed session gives 1; a finished
// one, or --help, gives 0.
int main(int argc, char** argv) try {
    const Request request = parse(app::Arguments({argv + 1, argv + argc}));
    if (request.help) {
        std::cout << usage << playtest::command_help();
    } else {
        play(request);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
