#include "record/startup/scene_prep.h"

#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/draw/frame.h"
#include "engine/draw/prepare_drawing.h"
#include "engine/draw/sprite.h"
#include "engine/scene/per_app.h"
#include "engine/scene/preparation.h"
#include "engine/storage/save_file.h"
#include "engine/storage/settings.h"
#include "engine/text/fonts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "equipment/equip.h"
#include "record/core.h"
#include "record/quests/quest_manager.h"
#include "record/startup/play_prep.h"
#include "record/startup/sceneLoad.h"
#include "record/strings/labels.h"
#include "run/floor/layout.h"
#include "run/game.h"
#include "ui/lobby/hero_choice.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

engine::Preparation& preparation() { return engine::app().system<engine::Preparation>(); }

/// Each text a job of its own, in steps, since a whole scene's glyphs take longer than a slice, and a long
/// text's new glyphs alone may. With `forFirstFrame` their shaping is kept for the scene's first frame.
void prepareTexts(std::vector<ShownText> texts, bool forFirstFrame = false) {
    engine::Fonts& fonts = engine::app().system<engine::Fonts>();
    for (ShownText& shown : texts) {
        preparation().add_steps(
            forFirstFrame ? fonts.prepare_for_first_frame(std::move(shown.text), shown.font, shown.rich)
                          : fonts.prepare_in_steps(std::move(shown.text), shown.font, shown.rich));
    }
}

/// Its prototype built in steps, its files composed on the worker while the jobs before it run.
void buildInSteps(const Template& pre) {
    preparation().add_steps([pre](auto until) { return pre.prepare(until); }, [pre] { pre.prepare_ahead(); });
}

void prepare(const Template& pre) {
    buildInSteps(pre);
    preparation().add([pre] { engine::prepare_drawing(pre.prototype()); });
    preparation().add([pre] {
        // A slice at a time.
        listTextsToShow(preparation(), pre.prototype(),
                        [](std::vector<ShownText> texts) { prepareTexts(std::move(texts)); });
    });
}

/// One such job at most: two would each find the other still queued and step behind it for ever.
engine::PerApp<bool> glyphPagesQueued{false};

void queueGlyphPages() {
    preparation().add_steps([waited = false](engine::Preparation::Clock::time_point until) mutable {
        if (!preparation().done()) {
            queueGlyphPages();  // behind what was queued meanwhile
            return true;
        }
        auto* renderer = engine::app().find<engine::Renderer>();
        constexpr auto sending = std::chrono::milliseconds(2);
        if (renderer && !waited && until - engine::Preparation::Clock::now() < sending) {
            waited = true;
            return false;
        }
        if (renderer) {
            for (const engine::Texture* page : engine::app().system<engine::Fonts>().glyph_pages()) {
                if (!renderer->prepare(*page, until)) return false;
            }
        }
        *glyphPagesQueued = false;
        return true;
    });
}

/// The glyph pages go to the renderer after every other job, once the texts' glyphs are drawn into them:
/// otherwise the first frame to show text sends a new page whole, a millisecond on the processor's
/// renderer. A page is sent in one go, so with less than twice that left of the slice it waits, once, for a
/// slice of its own. A page that the renderer holds already, as behind a run's doors, is left as it is:
/// what is drawn into a page once it is held the frame sends on its own, as before.
void prepareGlyphPagesLast() {
    if (!std::exchange(*glyphPagesQueued, true)) queueGlyphPages();
}

using Depth = engine::Resources::Depth;

/// The heroes' and creatures' moves: the first of them built reads its file, and the file it extends, in
/// the middle of a step on this thread otherwise (up to 3 ms). A few small files, which every run uses.
void readMovesAhead() {
    engine::Resources& files = engine::resources();
    files.worker().post([&files, paths = files.list("anim", ".anim.yaml")] {
        try {
            for (const std::string& path : paths) files.document(path + ".anim.yaml");
        } catch (...) {  // a damaged file is reported when it is read for its use
        }
    });
}

/// The folders whose templates a scene's preparing lists: the templates of those read whole are built,
/// and of the others (the gear whose icons a run shows) only their pictures are handed on.
std::vector<std::pair<std::string, Depth>> foldersListed(const std::string& scene) {
    if (scene == "lobby") {
        // The hero choice shows every hero, the guide every set bonus, and the gear of the bag and the
        // heroes takes its options from their templates. Worn gear makes its strike zone as it starts.
        return {{"hero", Depth::recursive},
                {"equip/setOption", Depth::recursive},
                {"equip/itemOption", Depth::recursive},
                {"object/bullet/zone", Depth::recursive}};
    }
    if (scene != "game") return {};
    // The act's monsters and bosses, and what a floor of any act may hold; then the skills' icons, which
    // share a page, and the passives' page, which the first level-up shows.
    const std::string act = std::to_string(actToPlay());
    return {{"object/enemy/" + act, Depth::recursive},
            {"tileset/" + act, Depth::recursive},
            {"object/block", Depth::recursive},
            {"object/incident", Depth::recursive},
            {"object/item", Depth::recursive},
            {"object/trap", Depth::recursive},
            {"equip/skill", Depth::folder},
            {"equip/passive", Depth::folder}};
}

/// Listing a folder's templates reads each of its files, which for a whole folder takes longer than a
/// slice: each file is read in a job of its own, next, so that the listing after them finds them read.
void readFoldersOf(const std::string& scene) {
    for (const auto& [folder, depth] : foldersListed(scene)) {
        for (const std::string& path : engine::resources().list(folder, ".yaml", depth))
            preparation().add_next([path] { engine::resources().document(path + ".yaml"); });
    }
}

/// With `composeAhead` the worker is set on every template's files at once, rather than four at a time as
/// their turns near: the lobby's are small and many, and the start screen otherwise waited for them.
void prepareFolder(const std::string& folder, bool composeAhead = false) {
    for (const Template& pre :
         engine::resources().templates_in(folder, engine::Resources::Depth::recursive)) {
        if (composeAhead) pre.prepare_ahead();
        prepare(pre);
    }
}

/// The hero's portrait, which the first frame shows by the code's choice.
void preparePortraitOf(const Template& chosen) {
    if (const auto* shown = chosen.prototype().get<hero>()) engine::prepare_picture(shown->spr_portrait());
}

void prepareLobby() {
    for (const auto& listed : foldersListed("lobby")) prepareFolder(listed.first, true);
    for (const char* path :
         {"ui/items/page_button", "ui/items/reinforce_page_button", "ui/lobby/quest_row", "equip/base/wear"})
        prepare(Template::load(path));
    // The heroes' cards, which a first start shows with the lobby's first frame: their texts are set as the
    // choice opens, and their descriptions are the lobby's first texts to wrap. That frame takes their
    // shaping too, which a lobby without the choice lets go.
    preparation().add([] {
        engine::app().system<engine::Fonts>().prepare_line_breaks();
        prepareTexts(heroChoiceTexts(Template::load("scene/lobby").prototype()), true);
    });
    // The record and the installation's settings, which the lobby's first frame reads otherwise.
    preparation().add([] {
        core::mainFile();
        engine::app().system<engine::Settings>();
    });
    // A first start's standing quests and first weapons, which the lobby's first frame makes and stores:
    // the quests are made here with the text that stores them, the weapons' copies before they are rolled.
    preparation().add([] { quest_manager::prepareNormalQuest(); });
    preparation().add([] { core::prepareBasicEquip(); });
    // The chosen hero, whom the lobby's first frame stands on its stage: the copy made here is the one it
    // takes. A hero chosen meanwhile is copied then, and this one goes with the scene it was made for.
    preparation().add([] {
        const core* record = core::instance() ? &*core::instance() : inBuiltLobby<core>();
        if (record) engine::make_spare_for_next_scene(record->selectedHeroPre());
    });
}

void prepareRun() {
    // The act's monsters and bosses, and what a floor of any act may hold.
    const auto folders = foldersListed("game");
    for (const auto& [folder, depth] : folders) {
        if (depth == Depth::recursive) prepareFolder(folder);
    }
    // The pictures that the first frame shows by the code's choice: the ground, the hero's portrait and
    // the gear's icons.
    const std::string act = std::to_string(actToPlay());
    preparation().add(
        [act] { engine::prepare_picture(Asset<engine::Sprite>::find("tileset/" + act + "/bottom")); });
    // The hero's template is built in steps before its portrait is looked up in it.
    const Template chosen = core::instance()->selectedHeroPre();
    buildInSteps(chosen);
    preparation().add([chosen] { preparePortraitOf(chosen); });
    // The act's story, which a new run shows first until the hero has seen it: a picture, or a clip. Before
    // the gear's icons, since preparing stops at the renderer's budget and the passives' page is not shown
    // until the first level-up.
    preparation().add([] {
        const Object* run = Template::load("scene/game").prototype().find("game");
        const game* play = run ? run->get<game>() : nullptr;
        const std::string story = play && !core::instance()->bl_continueGame ? play->introStoryPicture() : "";
        if (story.starts_with("mv")) {
            prepare(Template::load("storycut/" + story));
        } else if (!story.empty()) {
            engine::prepare_picture(Asset<engine::Sprite>::find("storycut/" + story));
        }
    });
    for (const auto& [folder, depth] : folders) {
        if (depth != Depth::folder) continue;
        for (const Template& gear : engine::resources().templates_in(folder)) {
            // Built whole in the job that looks up its icon, a template took up to a millisecond.
            buildInSteps(gear);
            preparation().add([gear] {
                if (const auto* item = gear.prototype().get<equip>())
                    engine::prepare_picture(item->uiSprite());
            });
        }
    }
    // Read on the worker meanwhile, after the files of the templates above, so that each of these jobs
    // only takes what it read.
    const std::vector<std::string> layouts = layout::every();
    layout::readAhead(layouts);
    for (const std::string& path : layouts) preparation().add([path] { layout::kept(path); });
}

// The scene itself is read first, in frames of its own: when work is spread, the frame that ends its
// reading has had its slice. (On a fixed clock both are whole in that frame, which keeps its count.)
bool mayPrepare(const engine::SceneLoad& load) {
    if (load.progress < engine::SceneLoad::held_progress) return false;
    return !engine::app().spreads_work() || load.last_read_frame != engine::time().frame;
}

}  // namespace

void prepareTemplate(const Template& pre) { prepare(pre); }

// A continued run's record is read back only once the game scene is in, so its act is taken from the save.
int actToPlay() {
    if (!core::instance()->bl_continueGame) return core::currentRealAct();
    const data_play saved = core::playFile().get<data_play>("data");
    return saved.currentAct + core::maxAct * (saved.currentWorld - 1);
}

void prepareScene(const std::string& scene) {
    readMovesAhead();
    // Back from a run, before the lobby's own pictures, which fill what preparing may take with pages not
    // yet opened: the home page shows the chosen hero's portrait, whose template the run has built.
    if (scene == "lobby") {
        preparation().add([] {
            if (core::instance()) preparePortraitOf(core::instance()->selectedHeroPre());
        });
    }
    prepare(Template::load("scene/" + scene));
    // When its load takes the tree whole, its widgets are placed here rather than in the frame that enters
    // it; a copy is placed again as it is made.
    preparation().add([scene] {
        if (const Template built = Template::find("scene/" + scene); built && built.built())
            engine::Widget::place_ahead(built.prototype());
    });
    // As jobs of their own, so that a damaged save costs only the preparing.
    preparation().add([scene] { readFoldersOf(scene); });
    preparation().add([scene] {
        if (scene == "lobby") prepareLobby();
        if (scene == "game") prepareRun();
    });
    prepareToPlay(scene);
    prepareGlyphPagesLast();
}

bool prepareSlice(const engine::SceneLoad& load, double seconds) {
    if (!mayPrepare(load)) return false;
    preparation().run_for(seconds);
    return preparation().done();
}

bool prepareInFrame(const engine::SceneLoad& load, double frameSeconds) {
    if (!mayPrepare(load)) return false;
    preparation().run_in_frame(frameSeconds);
    return preparation().done();
}

bool DoorsAhead::advance(std::chrono::steady_clock::time_point until) {
    if (_done) return true;
    const std::string doors = "sceneLoad";
    try {
        if (!_built) {
            if (!engine::app().prepare_scene(doors, until)) return false;
            _built = true;
            const Template built = Template::find("scene/" + doors);
            if (!built || !built.built()) return _done = true;
            engine::Widget::place_ahead(built.prototype());  // for their load, when it takes the tree whole
            // Its one text is the tip that its first frame picks, so all of them are drawn ahead.
            if (const auto* load = built.prototype().get_below<sceneLoad>(engine::Search::all);
                load && load->tx_tip) {
                for (std::string& tip : sceneLoad::tips())
                    _tips.push_back({std::move(tip), fontShown(load->tx_tip->font()), load->tx_tip->rich});
            }
            _drawing.emplace(built.prototype());
            return false;
        }
        auto& fonts = engine::app().system<engine::Fonts>();
        while (!_tips.empty()) {
            if (std::chrono::steady_clock::now() >= until) return false;
            fonts.prepare(_tips.front().text, _tips.front().font, _tips.front().rich);
            _tips.pop_front();
        }
        if (!_drawing->advance(until)) return false;
    } catch (const std::exception&) {
        // A faulty scene is reported by the load that enters it.
    }
    _tips.clear();
    _drawing.reset();
    return _done = true;
}

}  // namespace murko
