/*
 * Collects typed characters into a string while the field has the keyboard, and mirrors that
 * string in a label with a blinking caret. Focus changes go through set_focused, which keeps
 * Pointers, Input and the caret in step.
 */
#include "engine/widgets/text_input.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/text/utf8.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointers.h"

namespace engine {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

void TextInput::describe(Type<TextInput>& type) {
    type.base<Control>();
    type.field("text", &TextInput::_text);
    type.field("label", &TextInput::label);
    type.field("placeholder", &TextInput::placeholder);
    type.field("max_length", &TextInput::max_length);
    type.field("on_submit", &TextInput::on_submit);
}
ENGINE_COMPONENT(TextInput);

void TextInput::set_text(std::string text) {
    _text = std::move(text);
    show();
}

void TextInput::set_focused(bool focused) {
    if (focused == _focused) return;
    // Comes before set_typing, because another field that gives up its focus here switches typing
    // off.
    if (focused) app().system<Pointers>().give_keyboard(this);
    _focused = focused;
    app().system<Input>().set_typing(focused);
    if (label) label->show_caret = focused;
}

void TextInput::on_frame() {
    if (_focused) {
        const Input& input = app().system<Input>();
        append(input.typed_text());
        if (input.key_typed(Key::backspace)) erase_last();
        const bool submitted = input.key_typed(Key::enter);
        // Focus goes before on_submit runs, so a handler finds the field idle and may focus it
        // again.
        if (submitted || input.key_typed(Key::escape)) set_focused(false);
        if (submitted) on_submit.invoke();
    }
    show();
}

void TextInput::append(const std::string& typed) {
    // The limit counts characters, not bytes: an é takes two bytes but one place.
    auto length = std::ranges::count_if(_text, starts_character);
    for (size_t at = 0; at < typed.size() && length < max_length;) {
        const char32_t character = text::next_character(typed, at);
        if (character < U' ') continue;
        text::append_character(_text, character);
        ++length;
    }
}

void TextInput::erase_last() {
    while (!_text.empty() && !starts_character(_text.back())) _text.pop_back();
    // The trailing bytes are gone by now, so this removes the first byte of the character.
    if (!_text.empty()) _text.pop_back();
}

void TextInput::show() {
    if (placeholder) placeholder->set_active(_text.empty() && !_focused);
    if (!label) return;
    label->rich = false;
    label->set_text(_text);
    label->show_caret = _focused && std::fmod(time().real_elapsed, 1.0) < 0.6;
}

}  // namespace engine
