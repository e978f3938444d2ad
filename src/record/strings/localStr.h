#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/scene/device.h"
#include "engine/text/text_style.h"
#include "record/common.h"

namespace murko {

/// The string table and the player's language. It belongs at the top of the lobby scene, so that it is
/// created before anything asks for a text, and it outlives scene changes.
class localStr : public Component, public single<localStr> {
public:
    struct language {
        std::string_view code;                   ///< also its folder under Assets/Strings
        std::optional<engine::Language> system;  ///< the device language that picks it on a first start
        engine::NumberStyle numbers;             ///< its decimal mark and thousands
        std::string_view percent = "%";          ///< what follows a share in hundredths
    };
    /// By language number, which is also the row of the table.
    static std::span<const language> languages();
    static constexpr int english = 1;
    static constexpr float lineSpacing_global = 0.64f;

    static void describe(engine::Type<localStr>& type);

    /// The table that the lobby reads, unless its scene names another.
    static constexpr std::string_view tablePath = "strings/table";

    engine::Font font_eng = engine::Font::body;
    engine::Font font_global = engine::Font::global;
    std::string filePath{tablePath};

    static int languageNum();
    /// `font_eng` in English, else `font_global`.
    static engine::Font localFont();
    static engine::Font globalFont();

    /// Whether the table has been read, by the lobby's instance or ahead of it.
    static bool tableRead();
    /// Reads the table as the instance under `root` will, while that is not yet created: a loader that
    /// prepares the scene's texts needs them before its first frame.
    static void readAhead(const engine::Object& root);
    /// Has the worker read the table `file` for the next reading of it, here or by the lobby's instance,
    /// which then only waits for what the worker has begun. Nothing when it has been read already.
    static void readSoon(std::string_view file);

    /// The key's text in the current language, with "/n" as a line break; "#none" when there is none.
    static std::string getStr(std::string_view key);
    /// The same, but empty when there is none.
    static std::optional<std::string> find(std::string_view key);
    /// A number as the player's language writes it; `pattern` is one of engine::format_number's.
    static std::string number(float value, std::string_view pattern);
    /// An amount, a price or a score, with the language's thousands.
    static std::string count(long long value);
    /// `number` followed by the language's percent sign.
    static std::string percent(std::string number);
    /// Stores the choice. It takes effect when the table is next read: `restart` reloads the lobby for that.
    static void setLang(int number, bool restart);

private:
    void on_create() override;
    static void readTable(const localStr& settings);
};

}  // namespace murko
