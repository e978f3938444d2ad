/*
 * Places a text box at the pointer, fits it to its text and then pushes it back inside the screen.
 * The fit is repeated every frame, but the position is settled only when the box opens.
 */
#include "ui/common/tooltip.h"

#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/widgets/label.h"

namespace murko {

void tooltip::describe(Type<tooltip>& type) {
    type.field("pop", &tooltip::pop);
    type.field("tr_box", &tooltip::tr_box);
    type.field("tx", &tooltip::tx);
    type.field("margin", &tooltip::margin);
    type.operation("close", &tooltip::close);
}
ENGINE_COMPONENT(tooltip);

void tooltip::on_create() {
    become_instance();
    close();
}

void tooltip::open(const std::string& str) {
    if (isOpened() || str.empty()) return;
    pop->set_active(true);
    if (const engine::Camera* camera = engine::Camera::main()) {
        constexpr float above_finger = 0.7f;
        const auto at = camera->screen_to_world(engine::app().system<engine::Input>().pointer_position());
        // Keeps the box's own depth and takes only x and y from the pointer. Without a main camera
        // the box opens where it last was.
        tr_box->object().set_position({at.x, at.y + above_finger, tr_box->position().z});
    }
    // The order matters: the box is sized from the rendered text, and the screen limits depend on
    // the box's size.
    tx->set_text(str);
    fitBox();
    keepOnScreen();
}

// The margin is the total for both sides: a text of 200 by 40 gets a box of 225 by 65.
void tooltip::fitBox() { tr_box->set_size(tx->rendered_size() + Vec2{margin, margin}); }

void tooltip::keepOnScreen() {
    Object& box = tr_box->object();
    const auto* screen = box.parent()->get_above<engine::Widget>();
    if (!screen) return;
    // These are the positions at which the edges meet. A screen from -400 to 400 and a box from
    // -100 to 100 allow x from -300 to 300.
    const Vec2 low = screen->rect().min() - tr_box->rect().min();
    const Vec2 high = screen->rect().max() - tr_box->rect().max();
    const Vec3 at = box.local_position();
    box.set_local_position({engine::clamp(at.x, low.x, high.x), engine::clamp(at.y, low.y, high.y), at.z});
}

}  // namespace murko
