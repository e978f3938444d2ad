#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace murko {

/// The scene's message box. To ask a question:
///
///     pop_message::OnButton.add(*this, [this](int n) { if (n == 1) sell(); });
///     pop_message::instance()->open(question, localStr::getStr("no"), localStr::getStr("yes"));
///
/// Opening it again replaces the text and the buttons, but earlier listeners stay.
class pop_message : public engine::Component {
public:
    using OnButtonEvent = engine::Event<int>;

    static void describe(engine::Type<pop_message>& type);

    engine::Ref<engine::Object> pop;
    engine::Ref<engine::Label> tx;
    std::array<engine::Ref<engine::Object>, 2> ar_bt;
    std::array<engine::Ref<engine::Label>, 2> ar_tx_bt;
    engine::Ref<engine::Widget> tr_box;

    /// Raised with the button's index at the end of the frame of the press, and then cleared: also of
    /// listeners that were added while it ran.
    static inline OnButtonEvent OnButton;

    static pop_message* instance() { return _instance.get(); }

    /// A notice with an OK button.
    void open(const std::string& message);
    void open(const std::string& message, const std::string& str0);
    void open(const std::string& message, const std::string& str0, const std::string& str1);
    /// Back normally presses button 0. Call this after `open` where that answer would throw something away.
    void requireAnswer() { _backAnswers = false; }
    void close();

    engine::Routine OnClick(int n);

private:
    void on_create() override;
    void on_frame() override { fitBox(); }

    void back();
    void fitBox();

    static inline engine::Ref<pop_message> _instance;
    bool _backAnswers = true;
};

}  // namespace murko
