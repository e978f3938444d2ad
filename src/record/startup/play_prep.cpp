#include "record/startup/play_prep.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/prepare_sounds.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/preparation.h"
#include "engine/storage/auto_save.h"
#include "engine/storage/save_file.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "equipment/equip.h"
#include "record/core.h"
#include "record/services/kestamAdNetwork.h"
#include "record/startup/scene_prep.h"
#include "record/strings/localStr.h"
#include "run/floor/layout.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/tutorial/storyCut.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"
#include "units/obj.h"

namespace murko {
namespace {

/// Names take a few new glyphs each in most languages, but in Chinese or Japanese nearly every name
/// brings its own. Past this many distinct characters the rest are drawn when first shown.
constexpr std::size_t mostNameCharacters = 600;

/// What the jobs of one scene have queued already.
struct Queued {
    std::set<std::string> clips;
    std::set<std::string> names;
    std::set<char32_t> characters;
};

engine::Preparation& preparation() { return engine::app().system<engine::Preparation>(); }

/// The first run played on this device, new and on the first floor, opens on the tutorial's floor: its two
/// monsters, which no act's folder holds, and its hints, made in the run's first frame.
bool opensOnTutorial() { return !core::instance()->bl_continueGame && game::bl_tut0(); }

std::vector<Template> tutorialTemplates() {
    if (!opensOnTutorial()) return {};
    std::vector<Template> templates;
    for (const char* monster : map::tutorialMonsters) templates.push_back(map::enemyTemplate(monster));
    templates.push_back(Template::load(game::tutorialHints));
    return templates;
}

/// Where a run shows names and plays voices: the hero, the act's monsters and what a floor may hold.
/// Only the chosen hero's voice, since the others' would be kept for nothing.
std::vector<Template> templatesOf(const std::string& scene) {
    std::vector<Template> templates{Template::load("scene/" + scene)};
    if (scene != "game") return templates;
    templates.push_back(core::instance()->selectedHeroPre());
    std::ranges::move(tutorialTemplates(), std::back_inserter(templates));
    for (const std::string& folder :
         {"object/enemy/" + std::to_string(actToPlay()), std::string("object/incident"),
          std::string("object/item"), std::string("object/trap")}) {
        for (const Template& pre :
             engine::resources().templates_in(folder, engine::Resources::Depth::recursive))
            templates.push_back(pre);
    }
    return templates;
}

std::set<engine::Font> fontsInPlay() {
    return {engine::Font::body, engine::Font::heading, localStr::localFont()};
}

void prepareText(const std::string& text) {
    for (const engine::Font font : fontsInPlay()) {
        preparation().add_steps(engine::app().system<engine::Fonts>().prepare_in_steps(text, font, false));
    }
}

bool withinBound(const std::string& name, std::set<char32_t>& characters) {
    std::set<char32_t> more = characters;
    for (std::size_t at = 0; at < name.size();) more.insert(engine::text::next_character(name, at));
    if (more.size() > mostNameCharacters) return false;
    characters = std::move(more);
    return true;
}

void prepareName(const std::string& name, Queued& queued) {
    if (name.empty() || queued.names.contains(name) || !withinBound(name, queued.characters)) return;
    queued.names.insert(name);
    prepareText(name);
}

/// The digits and signs in which the language of the moment writes amounts, shares and damage. No letter
/// among them, or the heading font would set them as a word rather than as a number.
std::string numberCharacters() {
    const auto& language = localStr::languages()[static_cast<std::size_t>(localStr::languageNum())];
    std::string characters = "0123456789+-.,:/%×";
    for (const std::string_view sign :
         {language.numbers.decimal, language.numbers.thousands, language.percent})
        characters += sign;
    return characters;
}

/// Each effect and each text a job of its own: the longest effects take a millisecond to read here. The
/// run's tree takes longer than a slice to look through, so it is looked through a slice at a time, and so
/// are the names below.
void prepareClipsOf(const Template& pre, const std::shared_ptr<Queued>& queued) {
    preparation().add_look_through_next(pre.prototype(), [queued](const engine::Object& object) {
        for (const auto& clip : engine::clips_named_in(object)) {
            if (!queued->clips.insert(clip.path()).second) continue;
            preparation().add([clip] { engine::app().system<engine::Audio>().prepare(clip); });
        }
    });
}

void prepareNamesOf(const Template& pre, const std::shared_ptr<Queued>& queued) {
    if (!localStr::tableRead()) return;
    preparation().add_look_through_next(pre.prototype(), [queued](const engine::Object& object) {
        for (const info* named : object.get_all<info>()) {
            if (!named->localizeCode.empty())
                prepareName(localStr::find(named->localizeCode).value_or(""), *queued);
        }
    });
}

/// The gear that the hero wears, its skills among it, whose names the run's screens show.
void prepareWornNames(Queued& queued) {
    if (!localStr::tableRead()) return;
    if (const Ref<Object> worn = core::instance()->box_wear_equip()) {
        for (const equip* gear : worn->get_all_below<equip>(engine::Search::all))
            prepareName(gear->cName(), queued);
    }
}

/// The floor that a run opens on: the saved one when it goes on, else any that its first floor may be.
std::pair<std::vector<map::grid>, std::string> firstFloor() {
    if (core::instance()->bl_continueGame) {
        return {{core::playFile().get<map::grid>("map")},
                core::playFile().get<data_play>("data").conceptCode};
    }
    std::vector<map::grid> layouts;
    for (const std::string& path : map::firstFloorLayouts()) layouts.push_back(layout::kept(path));
    return {std::move(layouts), std::to_string(core::currentRealAct())};
}

void countCopy(std::vector<std::pair<Template, size_t>>& copies, const Template& pre) {
    const auto found = std::ranges::find(copies, pre, &std::pair<Template, size_t>::first);
    ++(found != copies.end() ? *found : copies.emplace_back(pre, 0)).second;
}

Template newRunHero() {
    const core& record = *core::instance();
    return record.start_hero ? record.start_hero : record.selectedHeroPre();
}

/// The hero that a new run's first frame makes; when the run goes on, what its save makes anew in that
/// frame instead: the hero, its skills and what lies on the floor.
std::vector<std::pair<Template, size_t>> runCopies() {
    if (!core::instance()->bl_continueGame) return {{newRunHero(), 1}};
    std::vector<std::pair<Template, size_t>> copies;
    for (const std::string& path : engine::AutoSaveManager::stored_templates(core::path_saveFileName_play)) {
        const Template pre = path.empty() ? Template() : Template::find(path);
        if (!pre) continue;
        countCopy(copies, pre);
    }
    return copies;
}

/// What a new first floor is furnished with besides its monsters and barrels: at most so many traps of each
/// kind, a pickup of each kind, and the tileset's ambience when it has one.
std::vector<std::pair<Template, size_t>> furnishingCopies(const map& floor, const std::string& conceptCode) {
    std::vector<std::pair<Template, size_t>> copies;
    if (!game::bl_tut0()) {
        copies.emplace_back(floor.pre_trap_spear, map::trapsPerFloor);
        copies.emplace_back(floor.pre_trap_bomb, map::trapsPerFloor);
    }
    for (const Template* pickup : {&floor.pre_heart, &floor.pre_energy, &floor.pre_chest})
        copies.emplace_back(*pickup, 1);
    if (const Template ambience = Template::find("tileset/" + conceptCode + "/ambience"))
        copies.emplace_back(ambience, 1);
    std::erase_if(copies, [](const auto& copy) { return !copy.first; });
    return copies;
}

/// The skills and passives that a new run's hero starts with.
std::vector<std::pair<Template, size_t>> startingGearCopies() {
    std::vector<std::pair<Template, size_t>> copies;
    if (const hero* starting = newRunHero().prototype().get_below<hero>(engine::Search::all)) {
        for (const auto* kinds : {&starting->ar_baseSkill, &starting->ar_passive}) {
            for (const Template& gear : *kinds) {
                if (gear) countCopy(copies, gear);
            }
        }
    }
    return copies;
}

/// The run's first frame makes the hero, covers the floor with fog, builds it and furnishes it, or restores
/// what the save holds: the hero, veils, blocks, tiles, barrels and monsters are copied here instead, for it
/// to take. What it does not take is let go as the floor is built.
void prepareFirstFloorCopies() {
    const Object& scene = Template::load("scene/game").prototype();
    const auto maps = scene.get_all_below<map>(engine::Search::all);
    if (maps.empty()) return;
    const auto [layouts, conceptCode] = firstFloor();
    auto copies = runCopies();
    const bool furnished = !core::instance()->bl_continueGame;
    std::ranges::move(maps.front()->firstCopies(layouts, conceptCode, furnished), std::back_inserter(copies));
    if (furnished) {
        std::ranges::move(furnishingCopies(*maps.front(), conceptCode), std::back_inserter(copies));
        // Last, as each kind is looked for in the order in which it was first copied, and the floor takes
        // over a thousand veils, blocks and tiles after the gear's few.
        std::ranges::move(startingGearCopies(), std::back_inserter(copies));
    }
    for (const auto& [from, count] : copies) {
        if (count == 0) continue;
        preparation().add_steps([from, left = count](auto until) mutable {
            try {
                do {
                    engine::make_spare_for_next_scene(from);
                } while (--left > 0 && std::chrono::steady_clock::now() < until);
            } catch (const std::exception& error) {
                // A saved name whose template no longer builds: the restore passes over it with a warning.
                engine::log_warning("no copy made ahead of " + from.path() + ": " + error.what());
                return true;
            }
            return left == 0;
        });
    }
}

/// A new act's story plays from the run's first frame: its text is shaped here, which left that frame only
/// its layout.
void prepareIntroStory() {
    if (core::instance()->bl_continueGame || !localStr::tableRead()) return;
    Object& scene = Template::load("scene/game").prototype();
    const Object* run = scene.find("game");
    const game* play = run ? run->get<game>() : nullptr;
    const std::string text = play ? play->introStoryText() : "";
    if (text.empty()) return;
    for (storyCut* story : scene.get_all_below<storyCut>(engine::Search::all)) story->prepareText(text);
}

}  // namespace

void prepareToPlay(const std::string& scene) {
    // Queued once the scene's own jobs have queued the templates that they build, so that these come
    // after them and find them built.
    preparation().add([scene] {
        if (localStr::tableRead()) prepareText(numberCharacters());
        const auto queued = std::make_shared<Queued>();
        // The loading doors, which leaving the lobby or a run shows first: composed on the worker meanwhile,
        // which leaves the frame that shows them only their making. Built here, they would hold up the start.
        // Asked for again behind the run's doors, so that the files they were composed from stay through it.
        if (scene == "lobby" || scene == "game") {
            preparation().add([] { Template::find("scene/sceneLoad").prepare_ahead(); });
        }
        if (scene == "game") {
            // The first monster in sight falls asleep in that frame.
            prepareTemplate(enemy::pre_sleepEf());
            // Built in that frame otherwise, a few milliseconds of it.
            for (const Template& pre : tutorialTemplates()) prepareTemplate(pre);
            // The camp floor's advertisement, where the game draws it itself: its frame only makes the copy.
            if (const auto ads = kestamAdNetwork::instance(); ads && ads->showsInterstitials()) {
                if (const Template look =
                        engine::service<engine::Advertisements>().look(engine::AdKind::interstitial))
                    prepareTemplate(look);
            }
            // Each in a lambda of its own, so that each one's length is guessed from its own kind.
            preparation().add([] { prepareFirstFloorCopies(); });
            preparation().add([] { prepareIntroStory(); });
            preparation().add([queued] { prepareWornNames(*queued); });
        }
        // Looking through a large tree takes a slice, so its sounds and its names are looked for apart.
        for (const Template& pre : templatesOf(scene)) {
            preparation().add([pre, queued] { prepareClipsOf(pre, queued); });
            preparation().add([pre, queued] { prepareNamesOf(pre, queued); });
        }
    });
}

}  // namespace murko
