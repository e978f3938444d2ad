/*
 * Gives the test panel buttons that change live game data directly: gear, progress, quests, floors
 * and skill levels, with a frame rate label besides. They work through the singletons, so those
 * must exist when a button is pressed. The buttons that make gear put it in the bag with
 * make_in_bag, and each that makes or alters gear ends with one store_gear for the whole batch,
 * which saves it and then has the inventory check itself.
 */
#include "engine/content/type.h"
#include "engine/storage/storage.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "equipment/equip.h"
#include "equipment/hero_equip.h"
#include "equipment/inventory.h"
#include "equipment/itemGenerator.h"
#include "record/core.h"
#include "record/quests/quest_manager.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "ui/hud/ui_skillBar.h"

namespace murko {

namespace {

// Stands for a part or weapon type that is left open. bt_testFullset also passes it as seriesPer,
// where it becomes -1.0f.
constexpr int any = -1;

Object* make_in_bag(int lv, float seriesPer, int partType, int weaponType) {
    return itemGenerator::instance()->makeRandomItem(&*core::instance()->box_wear_inven, lv, seriesPer, "",
                                                     partType, weaponType);
}

void store_gear() {
    core::instance()->save_wear();
    inventory::instance()->check(false);
}

}  // namespace

/// A button of the test panel.
class test_button : public Component {
public:
    static void describe(Type<test_button>& type) { type.operation("OnClick", &test_button::OnClick); }

    virtual void OnClick() = 0;
};

class bt_clearInven : public test_button {
    void OnClick() override { inventory::instance()->clearInven(); }
};
ENGINE_COMPONENT(bt_clearInven);

class bt_testAllAct : public test_button {
    void OnClick() override {
        core::instance()->set_accountLastDifficult(core::maxDifficult);
        core::instance()->set_accountLastAct(core::maxAct);
    }
};
ENGINE_COMPONENT(bt_testAllAct);

class bt_testAllQuest : public test_button {
    void OnClick() override {
        quest_manager& quests = *quest_manager::instance();
        // Goes through pointers, so the lists themselves are not copied. Only the scores change;
        // claiming the rewards is still left to do.
        for (const auto* list : {&quests.ar_dailyQuest, &quests.ar_normalQuest}) {
            for (const auto& entry : *list) entry->score = entry->maxScore;
        }
        quests.save();
    }
};
ENGINE_COMPONENT(bt_testAllQuest);

/// Fills the bag with one item for each skill that gear can carry.
class bt_testAllSkillOption : public test_button {
    void OnClick() override {
        for (const std::string& path : itemGenerator::instance()->ar_path_skillOption) {
            equip& item = *make_in_bag(1, 5, any, any)->get<equip>();
            // The path goes in first, so that the list already has it when
            // setupAll_optionComponent runs.
            item.ar_path_option.push_back(path);
            item.setupAll_optionComponent();
        }
        store_gear();
    }
};
ENGINE_COMPONENT(bt_testAllSkillOption);

/// Makes every piece of armour, two rings and every weapon, of the grade typed.
class bt_testFullset : public test_button {
public:
    static void describe(Type<bt_testFullset>& type) {
        // This describe hides the inherited one, so the base is brought in to keep OnClick
        // registered.
        type.base<test_button>();
        type.field("ipf", &bt_testFullset::ipf);
    }

    Ref<engine::TextInput> ipf;

private:
    static constexpr int ring = 5, weapon = 6, weaponTypes = 6, topGrade = 6;

    void on_create() override { ipf->set_text(engine::to_text(topGrade)); }

    void OnClick() override {
        // Text that is not a number becomes 0, which the range check turns away just as it does 7.
        const int grade = engine::parse_int(ipf->text()).value_or(0);
        if (grade < 1 || grade > topGrade) return;
        const auto make = [grade](int part, int weaponType) {
            make_in_bag(verse::GradeToRandomItemLv(grade), any, part, weaponType);
        };
        // One each of parts 0 to 5, a second ring, then weapon types 0 to 5: 13 items a click.
        for (int part = 0; part <= ring; ++part) make(part, any);
        make(ring, any);
        for (int weaponType = 0; weaponType < weaponTypes; ++weaponType) make(weapon, weaponType);
        store_gear();
    }
};
ENGINE_COMPONENT(bt_testFullset);

// Gives every item, worn or in the bag, the level that comes with the call; the class fixes none
// itself. It does not derive from test_button, because OnClick there takes no argument.
class bt_testReinforce8 : public Component {
public:
    static void describe(Type<bt_testReinforce8>& type) {
        type.operation("OnClick", &bt_testReinforce8::OnClick);
    }

    void OnClick(int lv) {
        const core& record = *core::instance();
        for (const Ref<Object>& holder : {record.box_wear_equip(), record.box_wear_inven}) {
            for (const Object* item : holder->children()) item->get<equip>()->reinforceLv = lv;
        }
        store_gear();
    }
};
ENGINE_COMPONENT(bt_testReinforce8);

/// Jumps to the floor typed.
class bt_debug_goFloor : public test_button {
public:
    static void describe(Type<bt_debug_goFloor>& type) {
        type.base<test_button>();
        type.field("inf", &bt_debug_goFloor::inf);
        type.field("toggle", &bt_debug_goFloor::toggle);
    }

    Ref<engine::TextInput> inf;
    Ref<Object> toggle;  ///< while active, the skills get the levels that they would have by then

private:
    static constexpr const char* key = "debug_goFloor_inf";
    static constexpr int deepestFloor = 30;

    void on_create() override { inf->set_text(engine::prefs().get(key, std::string())); }

    void OnClick() override {
        const std::optional<int> floor = engine::parse_int(inf->text());
        if (!floor) return;
        // Stored as soon as it parses, so 99 is filled in again next time although the range check
        // refuses it.
        engine::prefs().set(key, inf->text());
        // A jump that the run would refuse must not revive the boss or change the skills either.
        if (*floor < 1 || *floor > deepestFloor) return;
        // Read before moveToFloor, so that nothing the jump changes can affect it.
        const float skillFactor = map::dSkillFactor();
        game::set_bossIsDeathSave(false);
        game::instance()->moveToFloor(*floor);
        if (toggle->active_self()) predictSkillLevels(*floor, skillFactor);
    }

    // Adds up a weight for each floor before the target. For floor 11 with a skillFactor of 1,
    // floors 4 and 9 add 0.5 each, floor 10 adds 2 and the other seven add 1 each, 10 in all;
    // times 0.4 that is 4, on top of dStartSkillFactor. Floor 1 adds nothing. Each skill held gets
    // the same level, whatever it had before.
    static void predictSkillLevels(int floor, float skillFactor) {
        float sum = 0;
        for (int i = 1; i < floor; ++i) sum += skillFactor * (i % 10 == 0 ? 2 : i % 5 == 4 ? 0.5f : 1);
        const int lv = engine::round_to_int(sum * 0.4f + map::dStartSkillFactor());
        for (const Object* skill : hero_equip::instance()->box_skill->children())
            skill->get<equip>()->lv = lv;
        ui_skillBar::instance()->updateEquipAll();
    }
};
ENGINE_COMPONENT(bt_debug_goFloor);

/// Shows the frame rate on its object's label, averaged over half a second.
class tx_fps : public Component {
    void on_frame() override {
        ++frames;
        elapsed += engine::time().real_delta;
        if (elapsed < 0.5f) return;
        // For example, 30 frames in 0.5 seconds give 60 fps. Both sums then restart, so a reading
        // covers only its own stretch of time.
        get<engine::Label>()->set_text(engine::format_number(frames / elapsed, "F0") + " fps");
        frames = elapsed = 0;
    }

    float frames = 0, elapsed = 0;
};
ENGINE_COMPONENT(tx_fps);

}  // namespace murko
