#pragma once

#include <string>

#include "engine/content/binding.h"
#include "engine/widgets/element.h"

namespace engine {

class Label;

/// One line that the player types. A tap gives it the keyboard; Enter, Back or a touch elsewhere takes it
/// away.
class TextInput : public Control {
public:
    static void describe(Type<TextInput>& type);

    Ref<Label> label;
    Ref<Object> placeholder;  ///< optional: shown while the field is empty and idle
    int max_length = 32;      ///< characters
    Binding on_submit;        ///< Enter was pressed

    const std::string& text() const { return _text; }
    void set_text(std::string text);

    bool focused() const { return _focused; }
    void set_focused(bool focused);

private:
    void on_enable() override { show(); }
    void on_frame() override;
    void on_disable() override { set_focused(false); }
    void clicked() override { set_focused(true); }

    void append(const std::string& typed);
    void erase_last();
    void show();

    std::string _text;
    bool _focused = false;
};

}  // namespace engine
