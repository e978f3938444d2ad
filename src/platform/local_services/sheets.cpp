/*
 * Shows queued dialogs one by one and reports how each was answered. on_input builds the view for
 * the sheet at the front of the queue, and on_layout runs its countdown, reads Back and takes the
 * view down. Buttons and Back only record an answer in _accepted; the closing itself happens in
 * on_layout. The sheet stays at the front of the queue while it shows, since current() points to
 * it there.
 */
#include "platform/local_services/sheets.h"

#include <cmath>

#include "engine/base/enum_names.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "platform/local_services/network.h"

namespace platform {

namespace {

using engine::Object;

// The path must lead to an object with a Label, as neither lookup is checked.
void write(const Object& view, const char* path, const std::string& text) {
    view.find(path)->get<engine::Label>()->set_text(text);
}

Object& part(const Object& view, const char* name) { return *view.find_descendant(name); }

void add_row(Object& list, const SheetRow& row) {
    // The name of the enum value is part of the template's name: Look::heading loads
    // "services/row_heading". Renaming a value means renaming its template.
    const auto look = engine::Template::load("services/row_" + engine::enum_name(row.look));
    const Object& line = engine::instantiate(look, &list);
    write(line, "text", row.text);
    write(line, "value", row.value);
}

void set_up_button(Object& button, const std::string& caption, Sheets& owner, void (Sheets::*act)()) {
    write(button, "tx", caption);
    button.get<engine::Button>()->invoked.add(owner, act);
    button.set_active(!caption.empty());
}

}  // namespace

engine::Template sheet_look() { return engine::Template::load("services/sheet"); }

std::string words(const std::string& key) {
    const auto& translate = sheets().translate;
    // A missing translator and a key that it does not know both give back the key itself.
    return translate ? translate(key).value_or(key) : key;
}

void Sheets::accept() {
    if (_view && _wait <= 0) _accepted = true;
}

void Sheets::cancel() {
    // With a countdown of 5 and 2 seconds left this records false; once the wait is over it
    // records true. A sheet without a countdown records false, although its _wait is 0 from the
    // start.
    if (_view) _accepted = current()->countdown > 0 && _wait <= 0;
}

void Sheets::on_input() {
    if (!_view && !_queue.empty()) open();
}

// Not in the input phase: the game would wake up to the same press of Back that closed the sheet.
void Sheets::on_layout() {
    if (!_view) return;
    // Counts before looking at Back, so a press in the very frame that ends the countdown already
    // accepts.
    if (current()->countdown > 0) count_down();
    if (engine::app().system<engine::Input>().back_pressed()) cancel();
    // Asks whether there is an answer, not what it is: a recorded false closes the sheet too.
    if (!_accepted) return;

    // The callback is moved out before pop_front destroys its sheet. Posting it lets it run after
    // the cover is gone, so it may well show another sheet.
    if (auto closed = std::move(_queue.front().closed))
        network().post([closed, accepted = *_accepted] { closed(accepted); });
    // Without this, the next sheet would close on its first layout with the old answer.
    _accepted.reset();
    _queue.pop_front();
    _view->destroy();
    engine::app().set_covered(false);
}

void Sheets::open() {
    const Sheet& sheet = _queue.front();
    Object& view = engine::instantiate(sheet_look());
    _view = view;
    _wait = sheet.countdown;
    view.keep_across_scenes();

    Object& box = part(view, "box");
    // From here on the object no longer goes by "box", which is why count_down looks for "timer"
    // and "accept" at any depth instead of by a path through it.
    box.set_name(sheet.name);
    write(box, "title", sheet.title);
    write(box, "message", sheet.message);
    box.find("message")->set_active(!sheet.message.empty());
    box.find("timer")->set_active(sheet.countdown > 0);
    box.find("rows")->set_active(!sheet.rows.empty());
    for (const SheetRow& row : sheet.rows) add_row(*box.find("rows"), row);
    set_up_button(part(box, "accept"), sheet.accept, *this, &Sheets::accept);
    set_up_button(part(box, "cancel"), sheet.cancel, *this, &Sheets::cancel);
    engine::app().set_covered(true);
}

void Sheets::count_down() {
    // Uses real time, because the game is paused beneath the sheet.
    _wait -= engine::time().real_delta;
    const bool over = _wait <= 0;
    const Object& timer = part(*_view, "timer");
    // Rounded up, so 4.2 seconds left reads "5" and "1" stays until the wait is over; then the
    // text is cleared and "done" appears.
    write(timer, "seconds", over ? "" : std::to_string(static_cast<int>(std::ceil(_wait))));
    timer.find("done")->set_active(over);
    // The arc fills as time passes: 2 of 5 seconds left gives 0.6. The division holds because
    // on_layout calls this only for a countdown above zero.
    timer.find("arc")->get<engine::Image>()->set_fill(1 - _wait / current()->countdown);
    part(*_view, "accept").get<engine::Button>()->set_interactable(over);
}

}  // namespace platform
