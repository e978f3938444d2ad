#include "engine/content/template_builder.h"

#include <stdexcept>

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

Object& TemplateBuilder::build(const std::string& path) {
    const Blueprint blueprint = compose_template(path);
    Object& root = instantiate_dormant({});
    try {
        TemplateBuilder builder;
        builder.fill(root, blueprint);
        builder.read_fields();
    } catch (...) {
        app().world().discard(root);
        throw;
    }
    root._source = Template::find(path);  // so that a duplicate of the prototype can be saved
    app().world().keep_prototype(root);
    return root;
}

void TemplateBuilder::fill(Object& object, const Blueprint& blueprint) {
    object._name = without_suffix(blueprint.key);
    set_properties(object, blueprint.properties);
    for (const auto& [key, fields] : blueprint.components.as_map()) {
        const TypeInfo* type = find_component_type(without_suffix(key));
        if (!type || !type->create) fields.fail("there is no component '" + key + "'");
        _unread.push_back({&object.attach(*type), &fields});
    }
    for (const Blueprint& child_blueprint : blueprint.children) {
        auto* child = new Object({}, &object);
        child->_came_with_template = true;
        child->_layer = object._layer;
        fill(*child, child_blueprint);
    }
}

void TemplateBuilder::read_fields() const {
    for (const auto& [component, written] : _unread) {
        TreeReader reader(component->object());
        const TypeInfo& type = component->type_info();
        const Value* enabled = written->find("enabled");
        if (!enabled) {
            type.read(*written, component, reader);
            continue;
        }
        component->set_enabled(enabled->as_bool());
        Value fields = *written;
        fields.erase("enabled");
        type.read(fields, component, reader);
    }
}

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
    if (!_entry->prototype) _entry->prototype = TemplateBuilder::build(_entry->path);
    return *_entry->prototype;
}

}  // namespace engine
