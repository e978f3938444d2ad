/*
 * Turns comma-separated text into one map per line after the first, keyed by the first line's
 * fields. Read loads the resource and hands it to Parse, which cuts it into lines and fields as
 * views, copying only keys and cleaned cells. A missing resource is logged and parsed as empty
 * text, giving no rows.
 */
#include "record/strings/CSVReader.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"

namespace murko {
namespace {

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t end = 0; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.push_back(text.substr(0, end));
        const std::string_view pair = text.substr(end, 2);
        text.remove_prefix(end + (pair == "\r\n" || pair == "\n\r" ? 2 : 1));
    }
    // Pushed even when empty, so Parse can rely on lines[0]; a final line break therefore adds an
    // empty last line.
    lines.push_back(text);
    return lines;
}

/// A comma separates when the quotes after it pair up.
std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    // In a,"b,c",d the three commas have 2, 1 and 0 quotes ahead, so only the middle one stays in
    // its cell.
    auto quotes_ahead = std::ranges::count(line, '"');
    size_t begin = 0;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') --quotes_ahead;
        if (line[at] != ',' || quotes_ahead % 2 != 0) continue;
        fields.push_back(line.substr(begin, at - begin));
        begin = at + 1;
    }
    fields.push_back(line.substr(begin));
    return fields;
}

std::string cell_text(std::string_view field) {
    while (field.starts_with('"')) field.remove_prefix(1);
    while (field.ends_with('"')) field.remove_suffix(1);
    std::string text(field);
    std::erase(text, '\\');
    if (const auto whole = engine::parse_int(text)) return engine::to_text(*whole);
    if (const auto decimal = engine::parse_number(text)) return engine::to_text(*decimal);
    return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view file) {
    const auto table = engine::resources().read(std::string(file) + ".csv");
    if (!table) engine::log_error(engine::format("can not find resource : '{0}'", file));
    return Parse(table.value_or(""));
}

std::vector<CSVReader::Row> CSVReader::Parse(std::string_view table) {
    const std::vector<std::string_view> lines = split_lines(table);
    const std::vector<std::string_view> keys = split_fields(lines[0]);
    std::vector<Row> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> fields = split_fields(lines[line]);
        Row& row = rows.emplace_back();
        // A short line leaves its later keys out of the row, and fields beyond the keys are
        // dropped.
        for (size_t i = 0; i < std::min(keys.size(), fields.size()); ++i) {
            row.insert_or_assign(row.end(), std::string(keys[i]), cell_text(fields[i]));
        }
    }
    return rows;
}

}  // namespace murko
