#pragma once

#include <array>
#include <optional>

#include "record/common.h"

namespace engine {
class Widget;
}  // namespace engine

namespace murko {

/// The scene's message box. To ask a question:
///
///     pop_message::OnButton.add(*this, [this](int n) { if (n == 1) sell(); });
///     pop_message::instance()->open(question, localStr::getStr("no"), localStr::getStr("yes"));
///
/// Opening it again replaces the text and the buttons, but earlier listeners stay.
class pop_message : public Component, public single<pop_message> {
public:
    using OnButtonEvent = Event<int>;

    static void describe(Type<pop_message>& type);

    Ref<Object> pop;
    Ref<engine::Label> tx;
    std::array<Ref<Object>, 2> ar_bt;
    std::array<Ref<engine::Label>, 2> ar_tx_bt;
    Ref<engine::Widget> tr_box;

    /// Raised with the button's index at the end of the frame of the press, and then cleared: also of
    /// listeners that were added while it ran.
    static inline OnButtonEvent OnButton;

    /// A notice with an OK button.
    void open(const std::string& message);
    void open(const std::string& message, const std::string& str0);
    void open(const std::string& message, const std::string& str0, const std::string& str1);
    /// Back normally presses button 0. Call this after `open` where that answer would throw something away.
    void requireAnswer() { _backButton.reset(); }
    /// The same, where the harmless answer is another button.
    void backPresses(int n) { _backButton = n; }
    void close();

    Routine OnClick(int n);

private:
    void on_create() override;
    void on_frame() override { fitBox(); }

    void back();
    void fitBox();

    std::optional<int> _backButton = 0;
};

}  // namespace murko
