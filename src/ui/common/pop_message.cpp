/*
 * Shows one shared message box and reports which button was pressed. The `open` overloads build on
 * each other, from the OK notice up to the two-button question. A press, or Back standing in for
 * one, goes through `OnClick`, which closes the box and then raises `OnButton`.
 */
#include "ui/common/pop_message.h"

#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "record/strings/localStr.h"

namespace murko {

void pop_message::describe(Type<pop_message>& type) {
    type.field("pop", &pop_message::pop);
    type.field("tx", &pop_message::tx);
    type.field("ar_bt", &pop_message::ar_bt);
    type.field("ar_tx_bt", &pop_message::ar_tx_bt);
    type.field("tr_box", &pop_message::tr_box);
    type.operation("OnClick", &pop_message::OnClick);
    type.operation("back", &pop_message::back);
    type.operation("close", &pop_message::close);
}
ENGINE_COMPONENT(pop_message);

void pop_message::on_create() {
    become_instance();
    close();
}

void pop_message::open(const std::string& message) { open(message, localStr::getStr("ok")); }

void pop_message::open(const std::string& message, const std::string& str0) {
    tx->set_text(message);
    pop->set_active(true);
    ar_tx_bt[0]->set_text(str0);
    ar_bt[0]->set_active(true);
    ar_bt[1]->set_active(false);
    // Undoes an earlier `requireAnswer` or `backPresses`, so each of those lasts for one message.
    _backButton = 0;
    fitBox();
}

void pop_message::open(const std::string& message, const std::string& str0, const std::string& str1) {
    // Runs first because it hides button 1, which is shown again below.
    open(message, str0);
    ar_tx_bt[1]->set_text(str1);
    ar_bt[1]->set_active(true);
}

void pop_message::close() { pop->set_active(false); }

Routine pop_message::OnClick(int n) {
    // Closed before the listeners run, so that a listener can open the next message and have it
    // stay up.
    close();
    co_await engine::end_of_frame();
    OnButton.raise(n);
    OnButton.clear();
}

void pop_message::back() {
    if (_backButton) start(OnClick(*_backButton));
}

void pop_message::fitBox() {
    constexpr float frame_and_buttons = 230;
    // A text 100 high gives a box 330 high.
    tr_box->set_height(tx->rendered_height() + frame_and_buttons);
}

}  // namespace murko
