/*
 * Builds a tree of values from YAML text by recursive descent over libyaml's events. One event is
 * present at a time and shared by all the methods: a value is read from its first event on and
 * leaves its last one present, so the caller steps on with `next`. Finished values with an anchor
 * are kept by name, and an alias yields a copy.
 */
#include <yaml.h>

#include <charconv>

#include "engine/base/strings.h"
#include "engine/content/resources.h"

namespace engine {
namespace {

// The whole text must fit a form to count as one: "12" is an integer, while "1.5" stops the
// integer reading at the dot and goes on to `parse_number`, as does an integer too large for 64
// bits. What fits nothing stays text.
Value plain_scalar(std::string text) {
    if (text.empty() || text == "null" || text == "~") return {};
    if (text == "true" || text == "false") return text == "true";
    std::int64_t integer = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
    if (error == std::errc{} && end == text.data() + text.size()) return integer;
    if (const auto number = parse_number(text)) return *number;
    return text;
}

class YamlParser {
public:
    YamlParser(std::string_view text, const std::string& file) : _file(Origin::file_named(file)) {
        yaml_parser_initialize(&_parser);
        // libyaml asserts that its input is not null, which the data of an empty view may be. It
        // reads the text in place, so the text must outlive the parser.
        yaml_parser_set_input_string(
            &_parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()), text.size());
    }
    // A copy would free libyaml's buffers a second time.
    YamlParser(const YamlParser&) = delete;
    YamlParser& operator=(const YamlParser&) = delete;
    ~YamlParser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    // Steps over the stream start, then the document start, and after the root over the document
    // end. A stream that ends at once holds no document and gives a null value.
    Value document() {
        next();
        if (next() == YAML_STREAM_END_EVENT) return {};
        next();
        Value root = value(0);
        next();
        if (next() != YAML_STREAM_END_EVENT) throw ContentError(here(), "a file holds one document");
        return root;
    }

private:
    static constexpr int deepest = 100;

    // Frees the event before, so pointers into it, such as a scalar's text or an anchor, end with
    // this call.
    yaml_event_type_t next() {
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) {
            // libyaml counts lines from 0.
            throw ContentError({_file, static_cast<int>(_parser.problem_mark.line) + 1},
                               _parser.problem ? _parser.problem : "malformed");
        }
        return _event.type;
    }

    Origin here() const { return {_file, static_cast<int>(_event.start_mark.line) + 1}; }
    std::string scalar() const {
        return {reinterpret_cast<const char*>(_event.data.scalar.value), _event.data.scalar.length};
    }

    /// Reads the value that begins with the present event.
    Value value(int depth) {
        // Taken now, because reading a list or map moves on to later events.
        const Origin origin = here();
        if (depth > deepest) throw ContentError(origin, "nested too deeply");
        Value result;
        const yaml_char_t* anchor = nullptr;
        switch (_event.type) {
            case YAML_SCALAR_EVENT: anchor = _event.data.scalar.anchor; break;
            case YAML_SEQUENCE_START_EVENT: anchor = _event.data.sequence_start.anchor; break;
            case YAML_MAPPING_START_EVENT: anchor = _event.data.mapping_start.anchor; break;
            default: return aliased();
        }
        // Copied for the same reason: the anchor's text is freed with its event.
        const std::string anchor_name = anchor ? reinterpret_cast<const char*>(anchor) : "";
        if (_event.type == YAML_SCALAR_EVENT) {
            // Quoting keeps a text as it is: 12 becomes an integer, "12" in quotes does not.
            result = _event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE ? plain_scalar(scalar())
                                                                         : Value(scalar());
        } else {
            result = _event.type == YAML_SEQUENCE_START_EVENT ? list(depth) : map(depth);
        }
        result.origin = origin;
        // Kept only once complete, so an alias inside the value it names cannot lead back into
        // that value.
        if (!anchor_name.empty()) _anchors.set(anchor_name, result);
        return result;
    }

    // Also reached by events that begin no value, which fail like an alias without an anchor.
    Value aliased() const {
        const Value* found = _event.type == YAML_ALIAS_EVENT
                                 ? _anchors.find(reinterpret_cast<const char*>(_event.data.alias.anchor))
                                 : nullptr;
        if (!found) throw ContentError(here(), "unknown alias");
        return *found;
    }

    Value list(int depth) {
        Value::List items;
        while (next() != YAML_SEQUENCE_END_EVENT) items.push_back(value(depth + 1));
        items.shrink_to_fit();
        return items;
    }

    Value map(int depth) {
        Value entries = Value::Map();
        while (next() != YAML_MAPPING_END_EVENT) {
            if (_event.type != YAML_SCALAR_EVENT) throw ContentError(here(), "a key must be a text");
            // Keys are not interpreted, so 1 and "1" are the same key and count as a repeat.
            std::string key = scalar();
            if (entries.find(key)) throw ContentError(here(), "'" + key + "' is there twice");
            next();
            entries.as_map().push_back({std::move(key), value(depth + 1)});
        }
        entries.as_map().shrink_to_fit();
        return entries;
    }

    const std::string* _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    Value _anchors;
};

}  // namespace

Value parse_yaml(std::string_view text, const std::string& file) { return YamlParser(text, file).document(); }

}  // namespace engine
