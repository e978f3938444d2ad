#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/preparation.h"
#include "engine/text/text_style.h"

namespace engine {
class Label;
class Object;
template <class T>
class Type;
}  // namespace engine

namespace murko {

struct ShownText {
    std::string text;
    engine::Font font;
    bool rich = true;

    auto operator<=>(const ShownText&) const = default;
};

/// The font that a label with `present` shows its text in, once it has the language's.
engine::Font fontShown(engine::Font present);

/// The texts under `root`, inactive parts too, as they will show in the language of the moment: those
/// that the string table fills in and those written in its labels. Each once, none empty.
std::vector<ShownText> textsToShow(const engine::Object& root);

/// The same texts, listed before every other job of `preparation` a slice at a time, since a large tree
/// takes longer than one; `then` is given them once the whole tree is looked through. Nothing is listed
/// when the string table cannot be read.
void listTextsToShow(engine::Preparation& preparation, const engine::Object& root,
                     std::function<void(std::vector<ShownText>)> then);

/// The same texts, gathered a slice at a time from a tree that is shown meanwhile, for a screen that lists
/// its own: objects destroyed before their turn are passed over, and those made meanwhile are looked at
/// only if their parent's turn is still to come. Nothing is gathered when the string table cannot be read.
class TextGathering {
public:
    using Clock = std::chrono::steady_clock;

    explicit TextGathering(const engine::Object& root);
    /// Looks at the objects in turn until `until`, at least one; true once the whole tree has been seen.
    bool advance(Clock::time_point until);
    /// What has been gathered, as `textsToShow` lists it; the gathering is left empty.
    std::vector<ShownText> take();

private:
    std::optional<engine::TreeWalk> _walk;  ///< none when the string table cannot be read
    std::set<ShownText> _texts;
};

/// Fills its object's Label from the string table on its first frame, in the language's font.
class local_ui_tx final : public engine::Component {
public:
    static void describe(engine::Type<local_ui_tx>& type);

    std::string code;  ///< text key

private:
    void on_start() override;
};

/// The same for a WorldText.
class local_ui_tm final : public engine::Component {
public:
    static void describe(engine::Type<local_ui_tm>& type);

    std::string code;  ///< text key

private:
    void on_start() override;
};

/// Gives the language's font to a Label that something else fills.
class local_ui_font : public engine::Component {
    void on_create() override;
};

/// Shows the name of the current language.
class local_lang_bt : public engine::Component {
public:
    static void describe(engine::Type<local_lang_bt>& type);

    engine::Ref<engine::Label> tx;
    /// By language number, each in its own language.
    std::vector<std::string> ar_langName{"한국어",    "English",  "Español",   "Français", "Deutsch",
                                         "日本語",    "简体中文", "繁體中文",  "Italiano", "Bahasa Indonesia",
                                         "Português", "ไทย",      "Tiếng Việt"};

private:
    void on_enable() override { show(); }
    void on_frame() override { show(); }
    void show();
};

}  // namespace murko
