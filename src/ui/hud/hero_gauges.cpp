/*
 * Draws the hero's state as bars, numbers and icons by polling: the widgets read the hero again in
 * on_frame and store only what their animation or slots need. Those that use hero::instance()
 * leave their last picture standing while there is no hero, except the portrait, which hides its
 * face. The stack bar instead takes the hero it hangs under. The health and mana bars share
 * trailing_bar, whose show has to be called every frame because it also moves the gap.
 */
#include <algorithm>
#include "engine/content/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/strings/localStr.h"
#include "units/buff.h"
#include "units/hero/hero.h"

namespace murko {

namespace {

// Converts before dividing, as whole numbers would give 0 for 30 of 120 instead of 0.25.
float share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

/// A bar with its numbers, and a paler gap that follows each change after a while.
class trailing_bar : public Component {
public:
    static void describe(Type<trailing_bar>& type) {
        type.field("img_bar", &trailing_bar::img_bar);
        type.field("img_barGap", &trailing_bar::img_barGap);
        type.field("tx", &trailing_bar::tx);
        type.field("changeTime", &trailing_bar::changeTime);
    }

    Ref<engine::Image> img_bar, img_barGap;
    Ref<engine::Label> tx;
    float changeTime = 1;  ///< seconds that the gap holds after a change

protected:
    // Has to run even when nothing changed, as it is also the clock of the gap. moveGap comes
    // first and still sees the fill of the frame before, so a new change starts its hold before
    // the gap has moved towards it.
    void show(int value, int maximum) {
        moveGap();
        // A maximum of zero or less draws an empty bar instead of dividing by it.
        const float per = maximum > 0 ? share(value, maximum) : 0;
        // Any change, up or down, starts the full hold again, so quick hits in a row keep the gap
        // still until changeTime has passed since the last one. prevPer begins at 1, so a bar that
        // starts full causes no hold.
        if (std::exchange(prevPer, per) != per) changeTimer = changeTime;
        img_bar->set_fill(per);
        tx->set_text(localStr::count(value) + "/" + localStr::count(maximum));
    }

private:
    static constexpr float gapSpeed = 0.5f;  ///< bars a second

    void moveGap() {
        const float delta = engine::time().delta;
        if (changeTimer > 0) {
            changeTimer -= delta;
            return;
        }
        const float gap = img_barGap->fill();
        // The clamp steps towards the bar from either side and lands on it exactly. With a gap at
        // 0.80, a bar at 0.50 and a delta of 0.02, the step is 0.01 and the gap goes to 0.79; the
        // whole way takes 0.6 seconds.
        img_barGap->set_fill(std::clamp(img_bar->fill(), gap - gapSpeed * delta, gap + gapSpeed * delta));
    }

    float changeTimer = 0;
    float prevPer = 1;
};

class ui_heroHpBar : public trailing_bar {
public:
    static void describe(Type<ui_heroHpBar>& type) {
        type.base<trailing_bar>();
        type.field("gbj_physicalProtect", &ui_heroHpBar::gbj_physicalProtect);
        type.field("gbj_magicalProtect", &ui_heroHpBar::gbj_magicalProtect);
        type.field("tx_physicalProtect", &ui_heroHpBar::tx_physicalProtect);
        type.field("tx_magicalProtect", &ui_heroHpBar::tx_magicalProtect);
    }

    Ref<Object> gbj_physicalProtect, gbj_magicalProtect;
    Ref<engine::Label> tx_physicalProtect, tx_magicalProtect;

private:
    void on_frame() override {
        const Ref<hero> player = hero::instance();
        if (!player) return;
        show(player->hp(), player->maxHp);
        showShield(*gbj_physicalProtect, *tx_physicalProtect, player->physicalProtect());
        showShield(*gbj_magicalProtect, *tx_magicalProtect, player->magicalProtect());
    }

    static void showShield(Object& badge, engine::Label& label, int points) {
        badge.set_active(points > 0);
        if (points > 0) label.set_text(engine::to_text(points));
    }
};
ENGINE_COMPONENT(ui_heroHpBar);

class ui_heroMpBar : public trailing_bar {
    void on_frame() override {
        if (const Ref<hero> player = hero::instance()) show(player->mp(), player->maxMp);
    }
};
ENGINE_COMPONENT(ui_heroMpBar);

class ui_expBar : public Component {
public:
    static void describe(Type<ui_expBar>& type) { type.field("img_bar", &ui_expBar::img_bar); }

    Ref<engine::Image> img_bar;

private:
    void on_frame() override {
        const Ref<hero> player = hero::instance();
        // The values are running totals, so the level's start is taken off both: exp 150 between
        // minExp 100 and maxExp 300 is 50 of 200, a quarter of the bar.
        if (player) img_bar->set_fill(share(player->exp() - player->minExp, player->maxExp - player->minExp));
    }
};
ENGINE_COMPONENT(ui_expBar);

/// Travels with the hero. Two stacks fill it.
class ui_heroStackBar : public Component {
public:
    static void describe(Type<ui_heroStackBar>& type) {
        type.field("skin", &ui_heroStackBar::skin);
        type.field("img_innerBar", &ui_heroStackBar::img_innerBar);
    }

    Ref<Object> skin;
    Ref<engine::Image> img_innerBar;

private:
    // The object must sit on or below the hero's, as on_frame relies on the hero found here.
    void on_create() override { hero = object().get_above<murko::hero>(); }
    void on_frame() override {
        const float fill = hero->stack() * 0.5f;
        skin->set_active(fill > 0);
        img_innerBar->set_fill(fill);
    }

    Ref<murko::hero> hero;
};
ENGINE_COMPONENT(ui_heroStackBar);

/// The stamina, and how much of its present point is left.
class ui_heroStemina : public Component {
public:
    static void describe(Type<ui_heroStemina>& type) {
        type.field("tx", &ui_heroStemina::tx);
        type.field("decimalBar", &ui_heroStemina::decimalBar);
    }

    Ref<engine::Label> tx;
    Ref<engine::Image> decimalBar;

private:
    void on_frame() override {
        const Ref<hero> player = hero::instance();
        if (!player) return;
        const Color color = player->stemina() <= 0 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1};
        tx->set_text(engine::to_text(player->stemina()));
        tx->set_color(color);
        decimalBar->set_fill(player->steminaDecimal());
        decimalBar->set_color(color);
    }
};
ENGINE_COMPONENT(ui_heroStemina);

/// The hero's face, which red covers as far as health is missing.
class ui_portrait : public Component, public single<ui_portrait> {
public:
    static void describe(Type<ui_portrait>& type) {
        type.field("img_skin", &ui_portrait::img_skin);
        type.field("img_red", &ui_portrait::img_red);
    }

    Ref<engine::Image> img_skin, img_red;

private:
    void on_create() override { become_instance(); }
    void on_frame() override {
        const Ref<hero> player = hero::instance();
        img_skin->set_enabled(static_cast<bool>(player));
        if (!player) return;
        img_skin->set_sprite(player->spr_portrait());
        // The red is the complement of health: at 30 of 120 it fills 0.75.
        img_red->set_fill(1 - share(player->hp(), player->maxHp));
    }
};
ENGINE_COMPONENT(ui_portrait);

/// An icon for each of the hero's buffs, with its turns left. It gains one slot a frame and keeps them all.
class ui_buffList_hero : public Component {
public:
    static void describe(Type<ui_buffList_hero>& type) {
        type.field("pre_slot", &ui_buffList_hero::pre_slot);
    }

    Template pre_slot;  ///< an image whose first child is a label

private:
    void on_frame() override {
        const Ref<hero> player = hero::instance();
        if (!player) return;
        const std::vector<Ref<buff>>& buffs = player->ar_buff;
        // At most one slot is made here, so three new buffs on an empty list take three frames to
        // appear. The loop below therefore runs over the slots that exist, not over the buffs.
        if (ar_gbj.size() < buffs.size()) addSlot();
        for (size_t i = 0; i < ar_gbj.size(); ++i) {
            const bool used = i < buffs.size() && buffs[i];
            ar_gbj[i]->set_active(used);
            if (!used) continue;
            ar_img[i]->set_sprite(buffs[i]->icon);
            ar_tm[i]->set_text(engine::to_text(buffs[i]->turn));
        }
    }

    void addSlot() {
        Object& slot = engine::instantiate(pre_slot, &object());
        ar_gbj.emplace_back(slot);
        ar_img.emplace_back(slot.get<engine::Image>());
        ar_tm.emplace_back(slot.child(0).get<engine::Label>());
    }

    // The three lists run in parallel: index i is the same slot in each, so addSlot must extend
    // them together.
    std::vector<Ref<Object>> ar_gbj;
    std::vector<Ref<engine::Image>> ar_img;
    std::vector<Ref<engine::Label>> ar_tm;
};
ENGINE_COMPONENT(ui_buffList_hero);

}  // namespace murko
