/*
 * Draws a monster's hit points and shields along two paths. The monster calls check, which sets
 * the bar, the badges and the hold timer at once; on_frame only moves the gap towards the bar and
 * finally hides the skin. The two meet in changeTimer and the bar's fill, and both work on the
 * enemy that on_start finds.
 */
#include "ui/hud/ui_enemyHpBar.h"

#include "engine/content/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "units/monsters/enemy.h"

namespace murko {

namespace {

constexpr float boss_width = 1.7f;
constexpr float gap_rate = 3;  // the share of the difference closed in a second

void show_shield(Object& badge, engine::Label& label, int points) {
    badge.set_active(points > 0);
    label.set_text(points > 0 ? engine::to_text(points) : "");
}

}  // namespace

void ui_enemyHpBar::describe(Type<ui_enemyHpBar>& type) {
    type.field("skin", &ui_enemyHpBar::skin);
    type.field("img_bg", &ui_enemyHpBar::img_bg);
    type.field("img_bar", &ui_enemyHpBar::img_bar);
    type.field("img_barGap", &ui_enemyHpBar::img_barGap);
    type.field("gbj_physicalProtect", &ui_enemyHpBar::gbj_physicalProtect);
    type.field("gbj_magicalProtect", &ui_enemyHpBar::gbj_magicalProtect);
    type.field("tm_physicalProtect", &ui_enemyHpBar::tm_physicalProtect);
    type.field("tm_magicalProtect", &ui_enemyHpBar::tm_magicalProtect);
    type.field("changeTime", &ui_enemyHpBar::changeTime);
}
ENGINE_COMPONENT(ui_enemyHpBar);

void ui_enemyHpBar::on_start() {
    enemy = object().get_above<murko::enemy>();
    if (enemy->isBoss() || enemy->isEventBoss()) {
        engine::Widget& frame = *img_bg->get<engine::Widget>();
        frame.set_width(frame.width() * boss_width);
    }
    check();
}

void ui_enemyHpBar::check() {
    // A monster is set up before its bar starts; the start catches up.
    if (!enemy) return;
    const float per = static_cast<float>(enemy->hp()) / static_cast<float>(enemy->maxHp());
    // A further change restarts the hold. prevPer begins at 1, so an unhurt monster starts without
    // one.
    if (std::exchange(prevPer, per) != per) changeTimer = changeTime;
    img_bar->set_fill(per);
    show_shield(*gbj_physicalProtect, *tm_physicalProtect, enemy->physicalProtect);
    show_shield(*gbj_magicalProtect, *tm_magicalProtect, enemy->magicalProtect);
}

void ui_enemyHpBar::on_frame() {
    const float delta = engine::time().delta;
    const float gap = img_barGap->fill();
    if (changeTimer > 0) {
        changeTimer -= delta;
    } else if (enemy->hp() <= 0 && gap <= 0) {
        // A dead monster's bar stays until the gap has run out, so the last blow can still be
        // seen.
        skin->set_active(false);
    } else {
        // The gap slows down as it nears the bar: with a delta of 0.02 the step is 0.06, and a gap
        // of 1.0 over a bar of 0.4 goes to 0.964. Once the difference is no larger than the step,
        // the gap jumps onto the bar; without that it would creep towards zero and hold up the
        // hiding of the skin.
        const float step = gap_rate * delta;
        const float difference = img_bar->fill() - gap;
        img_barGap->set_fill(std::abs(difference) > step ? gap + step * difference : img_bar->fill());
    }
}

}  // namespace murko
