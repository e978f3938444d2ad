/*
 * Shows short texts that drift toward the viewer, fade and are destroyed at zero alpha. Every text
 * enters the shared list on creation, and since a column is that list filtered by target, its
 * order is the order of creation. on_frame() advances the fade and drift; on_late_frame() then
 * places the texts that have a target, from the state of the whole column. Damage numbers may be
 * merged into the newest text instead of adding one.
 */
#include "units/effects/ef_text.h"

#include <algorithm>

#include "engine/anim/timeline.h"
#include "engine/content/type.h"
#include "engine/text/world_text.h"
#include "record/strings/localStr.h"
#include "units/camera/camera_aids.h"
#include "units/camera/heroCam.h"

namespace murko {
namespace {

constexpr Color paleOutline{1, 0.96f, 0.9f, 1};
constexpr Vec3 towardViewer{0, 0, -1};
constexpr size_t columnLength = 3;  // older texts than these give way at once
constexpr float columnGap = 0.02f;  // units between two texts of a column, before zooming
constexpr float addingTime = 0.6f;  // seconds in which a hit still adds to the number before it

/// Pure red and pure blue would sink into the floor inside the usual dark outline.
bool isDark(Color color) { return 0.21f * color.r + 0.72f * color.g + 0.07f * color.b < 0.25f; }

// Alpha is left out because a fading text has already lost some of its own.
bool sameLook(Color a, Color b) { return a.with_alpha(1) == b.with_alpha(1); }

/// Which way is up on the screen.
Vec3 screenUp() {
    const Object* eye = MainCamera::tr();
    return eye ? eye->up() : Vec3{0, 1, 0};
}

}  // namespace

void ef_text::describe(Type<ef_text>& type) {
    type.field("tm_p", &ef_text::tm_p);
    type.field("move_speed", &ef_text::move_speed);
}
ENGINE_COMPONENT(ef_text);

void ef_text::on_create() {
    tm_p->color.a = 1;
    ar_live->emplace_back(*this);
}

void ef_text::setup(const std::string& text, Color color, float fontScale) {
    tm_p->text = text;
    tm_p->color = color;
    if (isDark(color)) tm_p->outline_color = paleOutline;
    tm_p->size *= fontScale;
    bl_fade = true;
    object().set_local_scale(Vec3::all(zoom()));
}

void ef_text::stackOn(Object& stackTarget) {
    target = stackTarget;
    const Object* parent = object().parent();
    anchor = parent ? position() - parent->position() : position();
    std::vector<ef_text*> texts = column(stackTarget);
    // With five texts, n takes 0 and 1, so the two oldest go. The new text is counted too, since
    // target is set above.
    for (size_t n = 0; n + columnLength < texts.size(); ++n) texts[n]->object().destroy();
}

void ef_text::setAmount(const std::string& textPrefix, int value) {
    prefix = textPrefix;
    amount = value;
}

bool ef_text::addToNewest(const Object& stackTarget, const std::string& textPrefix, Color color, int value) {
    const std::vector<ef_text*> texts = column(stackTarget);
    if (texts.empty()) return false;
    ef_text& newest = *texts.back();
    const bool adds = newest.amount > 0 && newest.prefix == textPrefix &&
                      sameLook(newest.tm_p->color, color) && newest.age < addingTime;
    if (!adds) return false;
    newest.amount = engine::saturating_add(newest.amount, value);
    newest.tm_p->text = newest.prefix + localStr::count(newest.amount);
    newest.a = 1;
    newest.tm_p->color.a = 1;
    // A full restart: the number is opaque again, returns to the foot and has another 0.6 seconds
    // in which to take hits.
    newest.age = newest.rise = 0;
    if (auto* thump = newest.tm_p->get<engine::Timeline>()) {
        thump->stop();
        thump->play();
    }
    return true;
}

std::vector<ef_text*> ef_text::column(const Object& stackTarget) {
    // Destroyed texts leave empty references in the list; they are dropped before the search reads
    // through them.
    std::erase_if(*ar_live, [](const Ref<ef_text>& text) { return !text; });
    std::vector<ef_text*> texts;
    for (const Ref<ef_text>& text : *ar_live) {
        if (text->target.get() == &stackTarget) texts.push_back(text.get());
    }
    return texts;
}

void ef_text::clearAll() {
    for (const Ref<ef_text>& text : *ar_live) {
        if (text) text->object().destroy();
    }
    ar_live->clear();
}

float ef_text::zoom() const { return heroCam::instance() ? heroCam::instance()->r_orth() : 1.0f; }

void ef_text::on_frame() {
    object().set_local_scale(Vec3::all(zoom()));
    if (!bl_fade) return;
    const float change = move_speed * engine::time().delta;
    // At the default 0.2 a second, alpha runs from 1 to 0 in 5 seconds while the text drifts 1
    // unit.
    a -= change;
    rise += change;
    age += engine::time().delta;
    tm_p->color.a = a;
    if (!target) object().set_position(position() + towardViewer * change);
    if (a <= 0) object().destroy();
}

void ef_text::on_late_frame() {
    if (!target || a <= 0) return;
    const Vec3 up = screenUp();
    const Object* parent = object().parent();
    const Vec3 from = parent ? parent->position() + anchor : anchor;
    // Part of the drift already shows as height on a tilted view. With rise 0.2 and a dot of 0.5
    // that is 0.1, so a wanted height of 0.25 needs 0.15 more along up.
    const float drifted = rise * dot(towardViewer, up);
    object().set_position(from + towardViewer * rise + up * std::max(0.0f, heightOnScreen() - drifted));
}

float ef_text::heightOnScreen() const {
    const float toScreen = dot(towardViewer, screenUp());
    float height = rise * toScreen, belowHalf = 0;
    bool foot = true;
    const std::vector<ef_text*> texts = column(*target);
    for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
        // Heights are those of the centres, so two halves and the gap part neighbours: with a foot
        // at 0.1, halves of 0.05 and zoom 1, the next text stands at 0.22 at least.
        const float half = (*text)->tm_p->rendered_size().y * 0.5f * (*text)->tm_p->object().world_scale().y;
        const float own = (*text)->rise * toScreen;
        // The column rises with its newest text, so that a burst of hits stays close to its target. A text
        // that has drifted higher by itself stays there, and the ones above it make room.
        height = foot ? own : std::max(own, height + belowHalf + columnGap * zoom() + half);
        if (*text == this) return height;
        belowHalf = half;
        foot = false;
    }
    return height;
}

}  // namespace murko
