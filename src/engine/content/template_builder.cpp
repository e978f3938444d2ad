#include "engine/content/template_builder.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/base/strings.h"
#include "engine/content/blueprint.h"
#include "engine/content/codec.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string without_suffix(const std::string& key) { return key.substr(0, key.find('#')); }

/// Resolves paths from the object that carries the field being read.
class TreeReader : public Reader {
public:
    explicit TreeReader(Object& from) : _from(from) {}

    Object* find_object(const Value& reference) override {
        const std::vector<std::string> steps = split(reference.as_text(), "/");
        Object* object = &_from;
        for (size_t i = 0; object && i < steps.size(); ++i) object = follow(*object, steps[i], i == 0);
        if (!object) reference.fail("there is no object '" + reference.as_text() + "' from " + _from.path());
        return object;
    }

private:
    static Object* follow(Object& from, const std::string& step, bool first) {
        if (step.empty()) return first && from.parent() ? follow(*from.parent(), step, true) : &from;
        if (step == ".") return &from;
        if (step == "..") return from.parent();
        if (!step.starts_with('^')) return from.find(step);
        const std::string_view name = std::string_view(step).substr(1);
        for (Object* scope = &from; scope; scope = scope->parent()) {
            if (Object* found = scope->find_descendant(name)) return found;
            if (scope->name() == name) return scope;
        }
        return nullptr;
    }

    Object& _from;
};

void set_properties(Object& object, const Value& properties) {
    for (const auto& [key, value] : properties.as_map()) {
        if (key == "name") object.set_name(value.as_text());
        if (key == "tag") object.set_tag(value.as_text());
        if (key == "active") object.set_active(value.as_bool());
        if (key == "rotation") object.set_local_euler(from_value<Vec3>(value));
        if (key == "scale") object.set_local_scale(from_value<Vec3>(value));
        if (key == "position") {
            object.set_local_position(value.as_list().size() == 2 ? from_value<Vec2>(value)
                                                                  : from_value<Vec3>(value));
        }
        if (key == "layer") {
            if (value.as_integer() < 0 || value.as_integer() > 31) value.fail("a layer runs from 0 to 31");
            object.set_layer(from_value<int>(value));
        }
    }
}

}  // namespace

/// The worker's part of a build. Whoever takes it first composes the files: the worker, or the main thread
/// when it needs the prototype before the worker has come to it.
struct TemplateBuilder::Composing {
    std::atomic<bool> taken = false;
    std::promise<Blueprint> promise;
};

Object& TemplateBuilder::build(const std::string& path) {
    return TemplateBuilder(path, compose_template(path)).finish();
}

TemplateBuilder::TemplateBuilder(std::string path, Blueprint composed)
    : _path(std::move(path)), _blueprint(std::make_unique<Blueprint>(std::move(composed))) {}

TemplateBuilder::TemplateBuilder(std::string path, Clock::time_point not_before)
    : _path(std::move(path)), _composing(std::make_shared<Composing>()) {
    _composed = _composing->promise.get_future();
    Resources& files = resources();
    auto compose = [composing = _composing, path = _path, &files] {
        if (composing->taken.exchange(true)) return;
        try {
            composing->promise.set_value(compose_template(path, files));
        } catch (...) {
            composing->promise.set_exception(std::current_exception());
        }
    };
    if (not_before > Clock::now()) {
        files.worker().post_behind(std::move(compose), not_before);
    } else {
        files.worker().post(std::move(compose));
    }
}

TemplateBuilder::~TemplateBuilder() {
    if (_composing) _composing->taken = true;  // no longer wanted
    discard();
}

Object* TemplateBuilder::advance(Clock::time_point until) {
    try {
        if (!composed(until)) return nullptr;
        if (!_root) begin_tree();
        while (!_unfilled.empty()) {
            fill_next();
            if (Clock::now() >= until) return nullptr;
        }
        while (_read < _unread.size()) {
            read(_unread[_read++]);
            if (_read < _unread.size() && Clock::now() >= until) return nullptr;
        }
        return &done();
    } catch (...) {
        discard();
        throw;
    }
}

// A slice never waits for the worker: it would only keep the frame from ending, and a late wake-up on a
// busy machine made it longer than the slice.
bool TemplateBuilder::composed(Clock::time_point until) {
    if (_blueprint) return true;
    const bool in_slice = until != Clock::time_point::max();
    if (!in_slice && !_composing->taken.exchange(true)) {
        _blueprint = std::make_unique<Blueprint>(compose_template(_path));
    } else {
        if (in_slice && _composed.wait_for(Clock::duration::zero()) != std::future_status::ready)
            return false;
        _blueprint = std::make_unique<Blueprint>(_composed.get());  // rethrows the worker's ContentError
    }
    _composing = nullptr;
    return true;
}

// The tree stays out of the world's roots until it is done, so that nothing meets it half built.
void TemplateBuilder::begin_tree() {
    _root = &instantiate_dormant({});
    std::erase(app().world().roots, _root);
    fill(*_root, *_blueprint);
}

// Objects are made in the same order as a walk of the blueprint from the top, children after their parent.
void TemplateBuilder::fill_next() {
    const Unfilled next = _unfilled.back();
    _unfilled.pop_back();
    auto* child = new Object({}, next.parent);
    child->_came_with_template = true;
    child->_layer = next.parent->_layer;
    fill(*child, *next.blueprint);
}

void TemplateBuilder::fill(Object& object, const Blueprint& blueprint) {
    object._name = without_suffix(blueprint.key);
    set_properties(object, blueprint.properties);
    for (const auto& [key, fields] : blueprint.components.as_map()) {
        const TypeInfo* type = find_component_type(without_suffix(key));
        if (!type || !type->create) fields.fail("there is no component '" + key + "'");
        _unread.push_back({&object.attach(*type), &fields});
    }
    for (auto child = blueprint.children.rbegin(); child != blueprint.children.rend(); ++child)
        _unfilled.push_back({&object, &*child});
}

void TemplateBuilder::read(const Unread& unread) const {
    const auto& [component, written] = unread;
    TreeReader reader(component->object());
    const TypeInfo& type = component->type_info();
    const Value* enabled = written->find("enabled");
    if (!enabled) {
        type.read(*written, component, reader);
        return;
    }
    component->set_enabled(enabled->as_bool());
    Value fields = *written;
    fields.erase("enabled");
    type.read(fields, component, reader);
}

Object& TemplateBuilder::done() {
    Object& root = *std::exchange(_root, nullptr);
    _unread.clear();
    // Freeing a large blueprint takes milliseconds, more so on this thread when the worker made it.
    resources().worker().post([spent = std::shared_ptr<Blueprint>(std::move(_blueprint))] {});
    app().world().roots.push_back(&root);
    root._source = Template::find(_path);  // so that a duplicate of the prototype can be saved
    app().world().keep_prototype(root);
    return root;
}

void TemplateBuilder::discard() {
    _unfilled.clear();
    _unread.clear();
    if (!_root) return;
    app().world().roots.push_back(_root);
    app().world().discard(*std::exchange(_root, nullptr));
}

namespace {

// Files composed for a reload are wanted after all: if the worker holds their composing back, it lets it go
// at once, ahead of the work posted behind.
void claim(Template::Entry& entry) {
    if (std::exchange(entry.composed_for_reload, false)) resources().worker().hurry();
}

}  // namespace

Template Template::find(std::string_view path) { return resources().find_template(path); }

Template Template::load(std::string_view path) {
    Template found = find(path);
    if (!found) detail::log_missing_resource(path);
    return found;
}

const std::string& Template::path() const { return _entry ? _entry->path : detail::empty_text(); }

const std::string& Template::name() const { return _entry ? prototype().name() : detail::empty_text(); }

Object& Template::prototype() const {
    if (!_entry) throw std::logic_error("use of an empty template");
    claim(*_entry);
    if (!_entry->prototype) {
        // Taken out first, in case the building asks for this prototype itself.
        if (const auto building = std::move(_entry->building)) {
            _entry->prototype = building->finish();
        } else {
            _entry->prototype = TemplateBuilder::build(_entry->path);
        }
    }
    return *_entry->prototype;
}

bool Template::prepare(std::chrono::steady_clock::time_point until) const {
    if (!_entry) throw std::logic_error("use of an empty template");
    claim(*_entry);
    if (_entry->prototype) {
        _entry->building = nullptr;
        return true;
    }
    std::unique_ptr<TemplateBuilder> building = std::move(_entry->building);
    if (!building) building = std::make_unique<TemplateBuilder>(_entry->path);
    Object* const built = building->advance(until);  // a throw frees the building
    if (!built) {
        _entry->building = std::move(building);
        return false;
    }
    _entry->prototype = *built;
    return true;
}

void Template::prepare_ahead() const {
    if (!_entry) return;
    claim(*_entry);
    compose(std::chrono::steady_clock::time_point::min());
}

void Template::compose(std::chrono::steady_clock::time_point not_before) const {
    if (!_entry->prototype && !_entry->building)
        _entry->building = std::make_unique<TemplateBuilder>(_entry->path, not_before);
}

bool Template::built() const { return _entry && _entry->prototype; }

Object& Template::take_prototype() const {
    Object& root = prototype();
    _entry->prototype = nullptr;
    app().world().release_prototype(root);
    resources().compose_for_reload(*this);
    return root;
}

void Template::stop_building() const {
    if (_entry) _entry->building = nullptr;
}

// Nothing has built from the files, so only the worker's side is left to free, and the worker frees it: a
// large blueprint takes milliseconds.
void Template::drop_composed_for_reload() const {
    if (!_entry || !std::exchange(_entry->composed_for_reload, false)) return;
    resources().worker().post([spent = std::shared_ptr<TemplateBuilder>(std::move(_entry->building))] {});
}

}  // namespace engine
