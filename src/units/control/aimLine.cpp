/*
 * Draws aiming aids by placing, turning and stretching flat objects, and passes aim messages on to
 * a binding. Both kinds of line share one layout helper. The hero's line must be given its mode
 * before its pull, because the mode decides which bar shows and how the pull is drawn.
 */
#include "units/control/aimLine.h"

#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"
#include "run/gameUtil.h"

namespace murko {
namespace {

// The shapes point up when unturned, hence the 90 degrees taken off: an angle of 90 gives no
// rotation.
void lay(Object& line, Vec2 from, float angle, Vec2 size) {
    line.set_position(from);
    line.set_rotation(Quat::about_z(angle - 90));
    line.set_local_scale({size, 1});
}

}  // namespace

void heroAimLine::describe(Type<heroAimLine>& type) {
    type.field("gbj_skin", &heroAimLine::gbj_skin);
    type.field("ar_bar", &heroAimLine::ar_bar);
    type.field("mr", &heroAimLine::mr);
    type.field("tr_cancelStretch", &heroAimLine::tr_cancelStretch);
}
ENGINE_COMPONENT(heroAimLine);

void heroAimLine::on_create() {
    visible(false);
    mr->sorting_layer = engine::SortingLayer::ingameUI;
    mr->sorting_order = 5;
}

void heroAimLine::setMode(bool move) {
    _move = move;
    ar_bar[0]->set_active(!move);
    ar_bar[1]->set_active(move);
}

void heroAimLine::setup(Vec2 pos0) { lay(*gbj_skin, pos0, 90, {1, 1}); }

void heroAimLine::setup(Vec2 pos0, float angle, float dist) {
    if (!_move) {
        lay(*gbj_skin, pos0, angle, {1, 1});
        tr_cancelStretch->set_local_scale({1, 2 * dist, 1});
        return;
    }
    // A pull of 0.6 gives a scale of 0.5 and a pattern offset of -0.8.
    const float size = 0.5f * dist + 0.2f;
    mr->offset = {0, -0.2f - dist};
    lay(*gbj_skin, pos0, angle, {size, size});
}

ENGINE_COMPONENT(aimLine);

// The sprite has to be found before it can be hidden.
void aimLine::on_create() {
    sr = object().get_below<engine::SpriteRenderer>();
    visible(false);
}

void aimLine::setup(Vec2 pos0, Vec2 pos1) {
    object().set_active(true);
    lay(object(), pos0, gameUtil::AngleTo(pos0, pos1), {1, distance(pos0, pos1)});
}

void aimLine::visible(bool shown) { sr->set_enabled(shown); }

void aimLine::visible(bool shown, Color color) {
    visible(shown);
    // Only the hue is taken over, and a line being hidden keeps its old colour.
    if (shown) sr->color = color.with_alpha(sr->color.a);
}

void aimedInfoLinker::describe(Type<aimedInfoLinker>& type) {
    type.field("func", &aimedInfoLinker::func);
    type.message("aimedInfo", &aimedInfoLinker::aimedInfo);
}
ENGINE_COMPONENT(aimedInfoLinker);

}  // namespace murko
