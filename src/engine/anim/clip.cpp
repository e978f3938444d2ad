/*
 * Reads a clip from a document: tracks of keys for named parts, and events in order of time.
 * ClipReader works in two stages, since the type of a value depends on its track: read_keys()
 * settles the times and easings and keeps pointers to the values, and curve() later reads these as
 * numbers, switches or colours. Length and loop must be known before the tracks, which place and
 * close their keys by them. The pointers lead into the source, which has to outlive the reader.
 */
#include "engine/anim/clip.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/content/codec.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, float Color::*> color_channels[] = {
    {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};
// In the order of Clip::Channel, because read_track() casts the index to a channel: "ry" is at 4,
// the value of Clip::ry.
constexpr std::string_view pose_channels[Clip::channel_count] = {"x",  "y",  "z",  "rx", "ry",
                                                                 "rz", "sx", "sy", "sz"};

/// A map key that may name an easing after a space: "rx linear", "0.2 out_back".
struct EasedKey {
    std::string word;
    std::optional<Ease> ease;

    // "0.2 out_back" gives the word "0.2" and the easing out_back. Without a space the easing
    // stays unset, so that a track's easing can apply to its keys.
    explicit EasedKey(const Value::Entry& entry) {
        const size_t space = entry.key.find(' ');
        word = entry.key.substr(0, space);
        if (space == std::string::npos) return;
        Value name{std::string(trimmed(std::string_view(entry.key).substr(space)))};
        // Lets an error about the easing's name point to the entry it was written in.
        name.origin = entry.value.origin;
        ease = from_value<Ease>(name);
    }
};

float read_time(const std::string& word, const Value& where) {
    const auto time = parse_number(word);
    if (!time || *time < 0) where.fail("'" + word + "' is not a time in seconds");
    return static_cast<float>(*time);
}

class ClipReader {
public:
    explicit ClipReader(const Value& source) {
        for (const auto& [key, value] : source.as_map()) {
            if (key != "length" && key != "loop" && key != "parts" && key != "events")
                value.fail("a clip has no '" + key + "'");
        }
        // A looping clip must state its length, as it cannot be derived in time: the tracks need
        // it for their closing keys.
        if (const Value* loop = source.find("loop")) _clip.loop = loop->as_bool();
        if (const Value* length = source.find("length")) _clip.length = from_value<float>(*length);
        if (_clip.length < 0 || (_clip.loop && _clip.length == 0))
            source.fail("the clip needs a positive length");
        if (const Value* parts = source.find("parts")) read_parts(*parts);
        if (const Value* events = source.find("events")) read_events(*events);
        // Without a stated length the clip ends at its last key or event: keys up to 0.5 and an
        // event at 0.7 give 0.7.
        if (_clip.length == 0) _clip.length = _last_time;
    }

    // Moves the clip out, so it can be called only once.
    Clip take() { return std::move(_clip); }

private:
    // A key whose value has not been read yet.
    struct RawKey {
        float time;
        const Value* value;
        std::optional<Ease> ease;
    };
    using RawKeys = std::vector<RawKey>;

    // One entry may name several parts: the tracks under "left, right" are read once for each of
    // them.
    void read_parts(const Value& parts) {
        for (const auto& [names, tracks] : parts.as_map())
            for (const std::string& name : split(names, ","))
                for (const Value::Entry& track : tracks.as_map())
                    read_track(part_named(trimmed(name)), track);
    }

    // A name that occurs again continues the same part, which lets appended tracks amend earlier
    // ones. The reference is good only until another part is added, since that may move the
    // vector's elements; read_parts() asks anew for every track.
    Clip::Part& part_named(std::string_view name) {
        const auto found = std::ranges::find(_clip.parts, name, &Clip::Part::name);
        return found != _clip.parts.end() ? *found : _clip.parts.emplace_back(Clip::Part{std::string(name)});
    }

    void read_track(Clip::Part& part, const Value::Entry& track) {
        const EasedKey channel(track);
        const RawKeys keys = read_keys(track.value, channel.ease);
        const auto pose = std::ranges::find(pose_channels, channel.word);
        if (pose != std::end(pose_channels)) {
            set_pose_track(part, static_cast<Clip::Channel>(pose - pose_channels), keys);
        } else if (channel.word == "scale") {
            // Sets three separate tracks, so an "sx" after "scale" replaces the x axis alone.
            for (const Clip::Channel axis : {Clip::sx, Clip::sy, Clip::sz}) set_pose_track(part, axis, keys);
        } else if (channel.word == "active") {
            if (part.name == Clip::self) track.value.fail("a clip cannot switch the object that plays it");
            // The step easing is forced over whatever the keys say, as there is nothing between on
            // and off.
            part.active = curve(
                keys, [](const Value& value) { return value.as_bool() ? 1.0f : 0.0f; }, Ease::step);
        } else {
            add_field_track(part, channel.word, keys, track.value);
        }
    }

    void set_pose_track(Clip::Part& part, Clip::Channel channel, const RawKeys& keys) const {
        // A part has at most one track per pose channel, and the last one read wins.
        std::erase_if(part.pose, [&](const Clip::PoseTrack& track) { return track.channel == channel; });
        part.pose.push_back({channel, curve(keys, from_value<float>)});
    }

    /// `path` is "Component.field", or "Component.field.a" for one channel of a colour.
    void add_field_track(Clip::Part& part, std::string_view path, const RawKeys& keys,
                         const Value& where) const {
        float Color::*only = nullptr;
        for (const auto& [letter, channel] : color_channels) {
            // A channel letter needs a second dot before it: "Component.field.a" is cut to
            // "Component.field", while "Component.a" remains a field called "a". Testing `only`
            // makes sure that just one suffix is cut.
            if (!only && path.ends_with("." + std::string(letter)) && std::ranges::count(path, '.') > 1) {
                only = channel;
                path.remove_suffix(2);
            }
        }
        const size_t dot = path.rfind('.');
        const TypeInfo* component = dot == path.npos ? nullptr : find_component_type(path.substr(0, dot));
        const FieldInfo* field = component ? component->find_field(path.substr(dot + 1)) : nullptr;
        if (!field) where.fail("'" + std::string(path) + "' is neither a channel nor a component's field");
        // A channel letter is allowed on colour fields only; without one the field may be a colour
        // or a float.
        if (field->ops->type != typeid(Color) && (only || field->ops->type != typeid(float)))
            where.fail("only number and colour fields can be animated, and '" + std::string(path) +
                       "' is not");

        if (only || field->ops->type == typeid(float))
            return part.fields.push_back({component, field, only, curve(keys, from_value<float>)});
        // A whole colour becomes four tracks with the same key times, each of which picks its own
        // channel from the colours.
        for (const auto& entry : color_channels) {
            const auto read = [&](const Value& value) { return from_value<Color>(value).*entry.second; };
            part.fields.push_back({component, field, entry.second, curve(keys, read)});
        }
    }

    // Accepts a map from times to values, a list of evenly spaced values, or a single value that
    // holds from time 0. A key's own easing goes before the track's.
    RawKeys read_keys(const Value& track, std::optional<Ease> ease) {
        RawKeys keys;
        if (track.is_map()) {
            for (const Value::Entry& entry : track.as_map()) {
                const EasedKey key(entry);
                const float time = read_time(key.word, entry.value);
                // Equal times fail as well, so no two keys of a map share a moment.
                if (!keys.empty() && time <= keys.back().time) entry.value.fail("key times must rise");
                keys.push_back({time, &entry.value, key.ease ? key.ease : ease});
            }
        } else if (track.is_list()) {
            if (_clip.length == 0) track.fail("evenly spaced keys need the clip's length");
            // Three values in a clip of 1.2 seconds make 2 spans and land at 0, 0.6 and 1.2. The
            // minimum of 1 avoids a division by zero for a single value, which lands at 0.
            const float spans = std::max(1.0f, static_cast<float>(track.as_list().size()) - 1);
            for (const Value& value : track.as_list())
                keys.push_back({_clip.length * (static_cast<float>(keys.size()) / spans), &value, ease});
        } else {
            keys.push_back({0, &track, ease});
        }
        // Must come before the calls of back(), which need at least one key.
        if (keys.empty()) track.fail("a track needs keys");
        _last_time = std::max(_last_time, keys.back().time);
        // Closes the loop by returning to the first value: keys at 0 and 0.5 in a clip of 1 second
        // get a third at 1. A list of two or more values already ends at the length and is left as
        // it is.
        if (_clip.loop && keys.back().time < _clip.length)
            keys.push_back({_clip.length, keys[0].value, ease});
        return keys;
    }

    template <class Read>
    Curve curve(const RawKeys& raw, Read read, std::optional<Ease> forced = {}) const {
        std::vector<Curve::Key> keys;
        for (const RawKey& key : raw)
            keys.push_back({key.time, read(*key.value), forced ? forced : key.ease});
        return {std::move(keys), _clip.loop};
    }

    void read_events(const Value& events) {
        for (const auto& [key, names] : events.as_map()) {
            const float time = read_time(key, names);
            // Checked only against a stated length; otherwise the event may itself extend the
            // clip.
            if (_clip.length > 0 && time > _clip.length) names.fail("the event comes after the clip's end");
            _last_time = std::max(_last_time, time);
            for (const Value& name : names.is_list() ? names.as_list() : Value::List{names})
                _clip.events.push_back({time, name.as_text()});
        }
        // ClipPlayer searches the events by time and sends them in sequence, so they must be
        // sorted. A stable sort keeps events of the same time in the order they were written.
        std::ranges::stable_sort(_clip.events, {}, &Clip::Event::time);
    }

    Clip _clip;
    float _last_time = 0;
};

}  // namespace

std::shared_ptr<const Clip> Clip::load(const std::string& path) {
    const Value* source = resources().document(path + ".clip.yaml");
    return source ? parse(*source) : nullptr;
}

std::shared_ptr<const Clip> Clip::parse(const Value& source) {
    return std::make_shared<Clip>(ClipReader(source).take());
}

}  // namespace engine
