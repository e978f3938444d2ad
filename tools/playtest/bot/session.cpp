/*
 * Plays one run with the bot, from setting out to a summary, and throws on a logged error or a
 * stuck bot. The bot's pause hook serves as an observer: it prints and takes pictures, and returns
 * false so that play goes on. It reads the bot's report by reference, so it sees the present floor
 * and turn. The summary is written before anything is thrown about the result, so a failed run
 * leaves its line too.
 */
#include "playtest/bot/session.h"

#include <ctime>
#include <filesystem>
#include <ostream>

#include "engine/base/strings.h"
#include "playtest/driver.h"
#include "run/game.h"
#include "units/hero/hero.h"

namespace playtest {
namespace {

using namespace murko;
using engine::format;

constexpr int turns_per_picture = 8;
// Indexed by Outcome, so the order must be that of the enum.
constexpr const char* outcome_names[] = {"playing", "cleared", "died", "stuck"};

void print_hero(std::ostream& out, int turn) {
    const hero& player = *hero::instance();
    const Survey survey = Survey::take();
    float monster_hp = 0, boss_hp = 0;
    for (const Survey::Foe& foe : survey.foes) (foe.boss ? boss_hp : monster_hp) += foe.hp;
    out << "floor " << game::offsetCurrentFloor() << ", turn " << turn << ": at " << player.position().xy()
        << ", level " << player.lv << ", HP " << player.hp() << '/' << player.maxHp << ", MP " << player.mp()
        << ", stamina " << player.stemina() << ", gold " << game::instance()->coin() << ", "
        << survey.foes.size() << " monsters, their HP " << monster_hp << ", boss HP " << boss_hp << '\n';
}

}  // namespace

void play_act(Driver& driver, const BotRequest& request, std::ostream& out) {
    const auto take_picture = [&](const std::string& name) {
        if (!request.shots.empty()) driver.screenshot().save_png(request.shots + '/' + name + ".png");
    };
    if (!request.shots.empty()) std::filesystem::create_directories(request.shots);
    set_out(driver, request.outfit);

    const std::clock_t began = std::clock();
    Bot bot(driver, request.habits);
    const Report& report = bot.report();
    // The -1 lets turn 0 through as a new turn.
    int seen_floor = 0, seen_turn = -1;
    bot.play([&] {
        const bool arrived = std::exchange(seen_floor, report.floor) != report.floor;
        // The hook may be asked several times in one turn, as after a skill or a refused touch;
        // repeats are passed over.
        if (std::exchange(seen_turn, report.turns) == report.turns) return false;
        if (arrived || request.trace) print_hero(out, report.turns);
        // Pictures come at turns 0, 8, 16 and so on, and on arrival at a floor.
        if (arrived || report.turns % turns_per_picture == 0)
            take_picture(format("floor{0}_turn{1}", report.floor, report.turns));
        return false;
    });
    // Processor time, which other programs do not stretch.
    const double took = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
    if (driver.running()) take_picture("end");
    driver.quit();

    // Taken after quit(), so that errors logged while quitting count as well.
    const auto errors = driver.take_errors();
    // 1200 s of play in 60 s of processor time make 20 times.
    out << static_cast<int>(report.seconds) << " s of play, " << static_cast<int>(report.seconds / took)
        << " times faster than real time\n"
        << R"({"hero": )" << request.outfit.hero << R"(, "stage": )" << request.outfit.stage
        << R"(, "seed": )" << driver.settings().seed << R"(, "outcome": ")"
        << outcome_names[static_cast<int>(report.outcome)] << R"(", "floor": )" << report.floor
        << R"(, "turns": )" << report.turns << R"(, "frames": )" << report.frames << R"(, "errors": )"
        << errors.size() << '}' << std::endl;
    // A logged error goes before being stuck, as it may well be the cause.
    if (!errors.empty()) throw Failure("logged: " + errors.front().message + ' ' + errors.front().where);
    if (report.outcome == Outcome::stuck) throw Failure("stuck: " + report.trouble);
}

}  // namespace playtest
