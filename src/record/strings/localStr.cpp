#include "record/strings/localStr.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/strings.h"
#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/scene/per_app.h"
#include "engine/storage/storage.h"
#include "engine/text/fonts.h"
#include "record/strings/CSVReader.h"

namespace murko {
namespace {

using engine::Language, engine::NumberStyle;

constexpr NumberStyle points{".", ","};  // 3,250.5
constexpr NumberStyle commas{",", "."};  // 3.250,5
/// French sets its thousands and its percent sign apart with a space that never breaks.
constexpr std::string_view nbsp = "\u00A0";

// Spanish leaves a number of four digits whole: 3250, but 32.500.
constexpr localStr::language all_languages[] = {
    {"ko", Language::korean, points},
    {"en", Language::english, points},
    {"es", Language::spanish, {",", ".", 5}},
    {"fr", Language::french, {",", nbsp}, "\u00A0%"},
    {"de", Language::german, commas},
    {"ja", Language::japanese, points},
    {"zh-Hans", Language::chinese_simplified, points},
    {"zh-Hant", Language::chinese_traditional, points},
    {"it", std::nullopt, commas},
    {"id", Language::indonesian, commas},
    {"pt", Language::portuguese, commas},
    {"th", Language::thai, points},
    {"vi", Language::vietnamese, commas},
};

constexpr const char* language_key = "lang";

using Rows = std::vector<CSVReader::Row>;

/// A table that the worker reads ahead. Whoever takes it first reads it: the worker, or the main thread
/// when it needs the table before the worker has come to it.
struct table_ahead {
    std::string file;
    std::atomic<bool> taken = false;
    /// Nothing when the file is missing, which the main thread then reports.
    std::promise<std::optional<Rows>> promise;
    std::future<std::optional<Rows>> rows = promise.get_future();
};

/// Kept apart from the component: texts are still served between its destruction and its successor.
struct table_state {
    Rows ar_str;
    int languageNum = 0;
    engine::Font localFont = engine::Font::body;
    engine::Font globalFont = engine::Font::global;
    std::string file;  ///< empty until the table is read
    std::shared_ptr<table_ahead> ahead;
};

engine::PerApp<table_state> state;

/// What the worker has read of the table, else the table read now.
Rows readRows(const std::string& file) {
    const std::shared_ptr<table_ahead> ahead = std::exchange(state->ahead, nullptr);
    if (ahead && ahead->file == file && ahead->taken.exchange(true)) {
        if (std::optional<Rows> rows = ahead->rows.get()) return std::move(*rows);
    }
    return CSVReader::Read(file);
}

int number_of(Language systemLanguage) {
    const auto* found = std::ranges::find(all_languages, systemLanguage, &localStr::language::system);
    return found == std::end(all_languages) ? localStr::english : static_cast<int>(found - all_languages);
}

/// The words that a line of the language must not break inside: one line for each language, between tabs.
std::vector<std::string> unbroken_words(int number) {
    const auto words = engine::resources().read("strings/words.txt");
    const std::vector<std::string> lines = engine::split(words.value_or(""), "\n");
    if (number >= std::ssize(lines) || lines[size_t(number)].empty()) return {};
    return engine::split(lines[size_t(number)], "\t");
}

int choose_language() {
    if (!engine::prefs().has(language_key)) {
        localStr::setLang(number_of(engine::app().device().language), false);
    }
    const int stored = engine::prefs().get(language_key, localStr::english);
    return stored >= 0 && stored < std::ssize(all_languages) ? stored : localStr::english;
}

}  // namespace

ENGINE_COMPONENT(localStr);

void localStr::describe(engine::Type<localStr>& type) {
    type.field("font_eng", &localStr::font_eng);
    type.field("font_global", &localStr::font_global);
    type.field("filePath", &localStr::filePath);
}

std::span<const localStr::language> localStr::languages() { return all_languages; }

int localStr::languageNum() { return state->languageNum; }

engine::Font localStr::localFont() { return state->localFont; }

engine::Font localStr::globalFont() { return state->globalFont; }

bool localStr::tableRead() { return !state->file.empty(); }

void localStr::readAhead(const engine::Object& root) {
    if (instance()) return;
    if (const auto* settings = root.get_below<localStr>(engine::Search::all)) readTable(*settings);
}

void localStr::readSoon(std::string_view file) {
    if (state->file == file || (state->ahead && state->ahead->file == file)) return;
    auto ahead = std::make_shared<table_ahead>();
    ahead->file = file;
    state->ahead = ahead;
    engine::Resources& files = engine::resources();
    // Parsing the table is a good share of a loading screen's work: 6 ms in one of its frames.
    files.worker().post([ahead, &files] {
        if (ahead->taken.exchange(true)) return;
        try {
            const auto table = files.read(ahead->file + ".csv");
            ahead->promise.set_value(table ? std::optional(CSVReader::Parse(*table)) : std::nullopt);
        } catch (...) {
            ahead->promise.set_exception(std::current_exception());
        }
    });
}

void localStr::on_create() {
    if (become_lasting_instance()) readTable(*this);
}

void localStr::readTable(const localStr& settings) {
    const int number = choose_language();
    // Read ahead for this very instance, or kept from the last one in the same language.
    if (state->file == settings.filePath && state->languageNum == number) return;
    *state = {readRows(settings.filePath), number,
              number == english ? settings.font_eng : settings.font_global, settings.font_global,
              settings.filePath};
    // Only the chosen language is looked up, and choosing another reads the table again: the other
    // languages' texts held 1.1 of the table's 1.2 MiB. The worker frees their ten thousand pieces.
    auto others = std::make_shared<Rows>();
    for (size_t other = 0; other < state->ar_str.size(); ++other) {
        if (std::cmp_not_equal(other, number)) others->push_back(std::exchange(state->ar_str[other], {}));
    }
    engine::resources().worker().post([others = std::move(others)] {});
    auto& fonts = engine::app().system<engine::Fonts>();
    fonts.set_language(all_languages[number].code);
    fonts.set_unbroken_words(unbroken_words(number));
}

std::string localStr::number(float value, std::string_view pattern) {
    return engine::format_number(value, pattern, all_languages[state->languageNum].numbers);
}

std::string localStr::count(long long value) {
    return engine::group_digits(value, all_languages[state->languageNum].numbers);
}

std::string localStr::percent(std::string number) {
    return number.append(all_languages[state->languageNum].percent);
}

std::string localStr::getStr(std::string_view key) { return find(key).value_or("#none"); }

std::optional<std::string> localStr::find(std::string_view key) {
    if (state->languageNum < std::ssize(state->ar_str)) {
        const CSVReader::Row& row = state->ar_str[state->languageNum];
        if (const auto found = row.find(key); found != row.end()) {
            return engine::replace_all(found->second, "/n", "\n");
        }
    }
    return std::nullopt;
}

void localStr::setLang(int number, bool restart) {
    engine::prefs().set(language_key, number);
    if (!restart) return;
    if (instance()) instance()->object().destroy();
    engine::app().load_scene("lobby");
}

}  // namespace murko
