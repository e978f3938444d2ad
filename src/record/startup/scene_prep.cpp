#include "record/startup/scene_prep.h"

#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/draw/prepare_drawing.h"
#include "engine/draw/sprite.h"
#include "engine/scene/preparation.h"
#include "engine/storage/save_file.h"
#include "engine/storage/settings.h"
#include "engine/text/fonts.h"
#include "equipment/equip.h"
#include "record/core.h"
#include "record/startup/play_prep.h"
#include "record/strings/labels.h"
#include "run/floor/layout.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

// Enough to keep the loading screen's doors swinging smoothly on a slow phone.
constexpr double sliceSeconds = 0.004;

engine::Preparation& preparation() { return engine::app().system<engine::Preparation>(); }

void prepare(const Template& pre) {
    // Built in steps, its files composed on the worker while the jobs before it run.
    preparation().add_steps([pre](auto until) { return pre.prepare(until); }, [pre] { pre.prepare_ahead(); });
    preparation().add([pre] {
        engine::prepare_drawing(pre.prototype());
        // Each text a job of its own, since a whole scene's glyphs take longer than a slice.
        for (ShownText& shown : textsToShow(pre.prototype())) {
            preparation().add([shown = std::move(shown)] {
                engine::app().system<engine::Fonts>().prepare(shown.text, shown.font, shown.rich);
            });
        }
    });
}

void prepareFolder(const std::string& folder) {
    for (const Template& pre : engine::resources().templates_in(folder, engine::Resources::Depth::recursive))
        prepare(pre);
}

void prepareLobby() {
    // The hero choice shows every hero, the guide every set bonus, and the gear of the bag and the heroes
    // takes its options from their templates.
    for (const char* folder : {"hero", "equip/setOption", "equip/itemOption"}) prepareFolder(folder);
    for (const char* path :
         {"ui/items/page_button", "ui/items/reinforce_page_button", "ui/lobby/quest_row", "equip/base/wear"})
        prepare(Template::load(path));
    // The record and the installation's settings, which the lobby's first frame reads otherwise.
    preparation().add([] {
        core::mainFile();
        engine::app().system<engine::Settings>();
    });
}

void prepareRun() {
    // The act's monsters and bosses, and what a floor of any act may hold.
    const std::string act = std::to_string(actToPlay());
    for (const std::string& folder :
         {"object/enemy/" + act, "tileset/" + act, std::string("object/block"),
          std::string("object/incident"), std::string("object/item"), std::string("object/trap")})
        prepareFolder(folder);
    // The pictures that the first frame shows by the code's choice: the ground, the hero's portrait and
    // the skills' icons, which share a page; then the passives' page, which the first level-up shows.
    engine::prepare_picture(Asset<engine::Sprite>::find("tileset/" + act + "/bottom"));
    if (const auto* shown = core::instance()->selectedHeroPre().prototype().get<hero>())
        engine::prepare_picture(shown->spr_portrait());
    for (const char* folder : {"equip/skill", "equip/passive"}) {
        for (const Template& gear : engine::resources().templates_in(folder)) {
            preparation().add([gear] {
                if (const auto* item = gear.prototype().get<equip>())
                    engine::prepare_picture(item->uiSprite());
            });
        }
    }
    for (const std::string& path : layout::every()) preparation().add([path] { layout::kept(path); });
}

}  // namespace

// A continued run's record is read back only once the game scene is in, so its act is taken from the save.
int actToPlay() {
    if (!core::instance()->bl_continueGame) return core::currentRealAct();
    const data_play saved = core::playFile().get<data_play>("data");
    return saved.currentAct + core::maxAct * (saved.currentWorld - 1);
}

void prepareScene(const std::string& scene) {
    prepare(Template::load("scene/" + scene));
    // As a job of its own, so that a damaged save costs only the preparing.
    preparation().add([scene] {
        if (scene == "lobby") prepareLobby();
        if (scene == "game") prepareRun();
    });
    prepareToPlay(scene);
}

bool prepareSlice(const engine::SceneLoad& load) {
    // The scene itself is read in a frame of its own, before the rest.
    if (load.progress < engine::SceneLoad::held_progress) return false;
    preparation().run_for(sliceSeconds);
    return preparation().done();
}

}  // namespace murko
