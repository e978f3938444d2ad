/*
 * Fills the text labels shown during a run. The simple ones derive from hud_label, which finds the
 * label once, polls every frame and leaves the wording to text(). The others read the hero, the
 * run or the scene themselves, every frame too, apart from the chest count, which has a slower
 * loop of its own.
 */
#include <algorithm>
#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "run/game.h"
#include "run/pickups/item_chest.h"
#include "units/hero/hero.h"

namespace murko {

/// Rewrites its object's label every frame of a run, once the hero is there.
class hud_label : public Component {
protected:
    // The label must be on the same object. A subclass that overrides this has to call it, or
    // on_frame has no label to write to.
    void on_create() override { tx = get<engine::Label>(); }

    Ref<engine::Label> tx;

private:
    void on_frame() override {
        if (const Ref<hero> player = hero::instance()) tx->set_text(text(*player));
    }
    virtual std::string text(const hero& player) const = 0;
};

class ui_enemyHitCombo : public hud_label {
    std::string text(const hero& player) const override {
        return player.enemyHitCombo != 0 ? engine::format("x{0}", player.enemyHitCombo) : "";
    }
};
ENGINE_COMPONENT(ui_enemyHitCombo);

class tx_floor : public hud_label {
    std::string text(const hero&) const override {
        // The start floor is itself one of the floors, hence the minus one: a start of 1 with a
        // maxOffsetFloor of 10 ends at 10.
        return engine::format("<sprite name=floor_s> {0} / {1}", game::realCurrentFloor(),
                              game::realStartFloor() + core::maxOffsetFloor - 1);
    }
};
ENGINE_COMPONENT(tx_floor);

class tx_heroLv : public hud_label {
    std::string text(const hero& player) const override { return engine::format("LV.{0}", player.lv); }
};
ENGINE_COMPONENT(tx_heroLv);

/// Warns of hunger.
class ui_status : public Component {
public:
    static void describe(Type<ui_status>& type) { type.field("tx_status0", &ui_status::tx_status0); }

    Ref<engine::Label> tx_status0;

private:
    static constexpr float hungryShare = 0.2f;

    void on_frame() override {
        if (const Ref<hero> player = hero::instance()) tx_status0->set_text(warning(*player));
    }

    static std::string warning(const hero& player) {
        // Zero also lies within the hungry share, so it has to be tested first to get the red
        // warning.
        if (player.stemina() <= 0) return "<color=red>" + localStr::getStr("log_hungry1") + "</color>";
        // The limit itself counts: 20 of 100 is orange, 21 is not.
        if (static_cast<float>(player.stemina()) / static_cast<float>(player.maxStemina) <= hungryShare) {
            return "<color=orange>" + localStr::getStr("log_hungry0") + "</color>";
        }
        return "";
    }
};
ENGINE_COMPONENT(ui_status);

/// The run's gold.
class tx_playCoin : public Component {
public:
    static void describe(Type<tx_playCoin>& type) { type.field("str_header", &tx_playCoin::str_header); }

    std::string str_header = "<sprite name=gold_s> ";

private:
    void on_create() override { tm = get<engine::Label>(); }
    void on_enable() override {
        // From the second time on, a label that is switched on again writes the present sum at
        // once instead of showing the old one until its next frame.
        if (!std::exchange(first, false)) on_frame();
    }
    void on_frame() override {
        if (const Ref<game> run = game::instance()) tm->set_text(str_header + localStr::count(run->coin()));
    }

    Ref<engine::Label> tm;
    bool first = true;
};
ENGINE_COMPONENT(tx_playCoin);

/// The chests left on this floor. Counting searches the scene, so it happens only once a second.
class tx_chest : public Component {
public:
    static void describe(Type<tx_chest>& type) { type.field("str_header", &tx_chest::str_header); }

    std::string str_header = "<sprite name=chest_s> ";

private:
    void on_create() override { tx = get<engine::Label>(); }
    void on_enable() override {
        count();
        // The old loop is stopped before the new one starts, so that switching the label off and
        // on does not pile up loops.
        counting.stop();
        counting = start(co_count());
    }

    Routine co_count() {
        co_await engine::end_of_frame();
        while (true) {
            count();
            co_await engine::seconds(1);
        }
    }

    void count() {
        // A chest is found only if its object carries the tag. Of five tagged objects with two
        // chests among them, the label shows 2.
        const auto chests = std::ranges::count_if(engine::find_all_with_tag("item"), [](const Object* item) {
            return item->get<item_chest>() != nullptr;
        });
        tx->set_text(str_header + engine::to_text(chests));
    }

    Ref<engine::Label> tx;
    RoutineHandle counting;
};
ENGINE_COMPONENT(tx_chest);

}  // namespace murko
