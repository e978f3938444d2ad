#include "record/strings/labels.h"

#include <memory>
#include <set>
#include <utility>

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/scene/preparation.h"
#include "engine/text/world_text.h"
#include "engine/widgets/label.h"
#include "record/strings/localStr.h"

namespace murko {
namespace {

/// A label that has the font already has the spacing too: it is a copy of one that was switched, or it
/// carries two of these components.
bool needs_global_font(engine::Font present) {
    const engine::Font global = localStr::globalFont();
    return localStr::tableRead() && localStr::localFont() == global && present != global;
}

void use_local_font(engine::Label& label) {
    if (!needs_global_font(label.font())) return;
    label.set_font(localStr::localFont());
    label.set_line_spacing(label.line_spacing() * localStr::lineSpacing_global);
}

template <class Text>
Text& text_beside(const engine::Component& component) {
    return *engine::Ref<Text>(component.get<Text>());  // throws where the object has none
}

/// False when no text can be listed: the string table is not read, nor is there one in the tree to read.
bool tableReadFor(const engine::Object& root) {
    // The lobby's texts are prepared before its first frame, and so before its table would be read.
    localStr::readAhead(root);
    return localStr::tableRead();
}

/// The texts that one object shows, into `texts`.
void addTextsOf(const engine::Object& object, std::set<ShownText>& texts) {
    for (const engine::Label* label : object.get_all<engine::Label>()) {
        const auto* local = object.get<local_ui_tx>();
        texts.insert(
            {local ? localStr::getStr(local->code) : label->text(), fontShown(label->font()), label->rich});
    }
    const auto* sign = object.get<engine::WorldText>();
    for (const local_ui_tm* local : sign ? object.get_all<local_ui_tm>() : std::vector<local_ui_tm*>())
        texts.insert({localStr::getStr(local->code), fontShown(sign->font)});
}

std::vector<ShownText> listed(std::set<ShownText> texts) {
    std::erase_if(texts, [](const ShownText& shown) { return shown.text.empty(); });
    return {texts.begin(), texts.end()};
}

}  // namespace

engine::Font fontShown(engine::Font present) {
    return needs_global_font(present) ? localStr::localFont() : present;
}

std::vector<ShownText> textsToShow(const engine::Object& root) {
    TextGathering whole(root);
    whole.advance(TextGathering::Clock::time_point::max());
    return whole.take();
}

void listTextsToShow(engine::Preparation& preparation, const engine::Object& root,
                     std::function<void(std::vector<ShownText>)> then) {
    if (!tableReadFor(root)) return;
    auto texts = std::make_shared<std::set<ShownText>>();
    preparation.add_look_through_next(
        root, [texts](const engine::Object& object) { addTextsOf(object, *texts); },
        [texts, then = std::move(then)] { then(listed(std::move(*texts))); });
}

TextGathering::TextGathering(const engine::Object& root) {
    if (tableReadFor(root)) _walk.emplace(root);
}

bool TextGathering::advance(Clock::time_point until) {
    if (!_walk) return true;
    while (const engine::Object* object = _walk->next()) {
        addTextsOf(*object, _texts);
        if (!_walk->over() && Clock::now() >= until) return false;
    }
    return true;
}

std::vector<ShownText> TextGathering::take() { return listed(std::exchange(_texts, {})); }

ENGINE_COMPONENT(local_ui_tx);
ENGINE_COMPONENT(local_ui_tm);
ENGINE_COMPONENT(local_ui_font);
ENGINE_COMPONENT(local_lang_bt);

void local_ui_tx::describe(engine::Type<local_ui_tx>& type) { type.field("code", &local_ui_tx::code); }

void local_ui_tx::on_start() {
    auto& label = text_beside<engine::Label>(*this);
    use_local_font(label);
    label.set_text(localStr::getStr(code));
}

void local_ui_tm::describe(engine::Type<local_ui_tm>& type) { type.field("code", &local_ui_tm::code); }

void local_ui_tm::on_start() {
    auto& label = text_beside<engine::WorldText>(*this);
    if (needs_global_font(label.font)) {
        label.font = localStr::localFont();
        label.line_spacing *= localStr::lineSpacing_global;
    }
    label.text = localStr::getStr(code);
}

void local_ui_font::on_create() { use_local_font(text_beside<engine::Label>(*this)); }

void local_lang_bt::describe(engine::Type<local_lang_bt>& type) {
    type.field("tx", &local_lang_bt::tx);
    type.field("ar_langName", &local_lang_bt::ar_langName);
}

void local_lang_bt::show() { tx->set_text(ar_langName.at(localStr::languageNum())); }

}  // namespace murko
