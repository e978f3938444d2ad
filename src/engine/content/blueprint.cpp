/*
 * Composes an object's description from template files by laying one over another. For each file
 * the composer settles the parameters, applies the bases it extends, then merges the file's own
 * properties, components and children on top, so the later layer wins. Children go through the
 * same steps, which makes files, bases and children recurse into one another. Arguments travel
 * down the chain of bases, and the names that were taken travel back up for checking.
 */
#include "engine/content/blueprint.h"

#include <algorithm>

#include "engine/content/parameters.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

bool is_one_of(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A plain false in place of a body takes out the component or child that a base brought in.
bool is_removal(const Value& value) { return value.is_bool() && !value.as_bool(); }

/// Null takes an entry out, so that its default holds again.
void merge_entry(Value& map, std::string_view key, Value value) {
    if (value.is_null()) {
        map.erase(key);
    } else {
        map.set(key, std::move(value));
    }
}

auto find_child(Blueprint& parent, std::string_view key) {
    return std::find_if(parent.children.begin(), parent.children.end(),
                        [&](const Blueprint& child) { return child.key == key; });
}

/// The arguments on their way down a chain of `extends`. Each is taken by the first file that declares it.
struct Arguments {
    Value given = Value::Map();
    std::vector<std::string> taken;
};

class Composer {
public:
    explicit Composer(Resources& files) : _files(files) {}

    void apply_file(Blueprint& object, const Value& path, Arguments& arguments) {
        const Value* file = _files.document(path.as_text() + ".yaml");
        if (!file) path.fail("there is no template '" + path.as_text() + "'");
        if (file->is_null()) return;
        // Counts the files now open, through bases and children alike: the 41st inside one another
        // is taken for a cycle. A throw leaves the count raised, which does no harm as each
        // composition has its own Composer.
        if (++_depth > deepest) path.fail("'" + path.as_text() + "' contains itself");

        Parameters parameters;
        // A copy, because the names declared here are struck from it before the bases see it,
        // while the caller's other bases still need them.
        Arguments passed_on{arguments.given};
        if (const Value* declared = file->find("params")) {
            for (const auto& [name, fallback] : declared->as_map()) {
                const Value* given = arguments.given.find(name);
                // A default is worked out with the parameters set before it, so it can build on
                // one declared above it. An argument given as null still counts as given and keeps
                // the default out.
                parameters.values.set(name, given ? *given : parameters.substitute(fallback));
                if (passed_on.given.erase(name)) arguments.taken.push_back(name);
            }
        }
        apply(object, *file, parameters, passed_on);
        // Tells the caller what was taken further down as well, for the check at the end of
        // apply_bases.
        arguments.taken.insert(arguments.taken.end(), passed_on.taken.begin(), passed_on.taken.end());
        --_depth;
    }

private:
    static constexpr int deepest = 40;

    void apply(Blueprint& object, const Value& body, const Parameters& parameters, Arguments& passed_on) {
        // Bases go first, so that the keys below override them.
        apply_bases(object, body, parameters, passed_on);
        for (const auto& [key, value] : body.as_map()) {
            // These words steer the composing. Without the skip they would reach the last branch
            // and become components.
            if (is_one_of(key, {"extends", "with", "params", "partial", "if", "repeat", "as", "index"}))
                continue;
            if (key == "children") {
                apply_children(object, value, parameters);
            } else if (is_one_of(key, {"name", "tag", "layer", "active", "position", "rotation", "scale"})) {
                merge_entry(object.properties, key, parameters.substitute(value));
            } else {
                apply_component(object, parameters.substitute_in_key(key, value.origin),
                                parameters.substitute(value));
            }
        }
    }

    void apply_bases(Blueprint& object, const Value& body, const Parameters& parameters,
                     Arguments& passed_on) {
        const Value* with = body.find("with");
        const Value* extends = body.find("extends");
        if (with && !extends) with->fail("'with' needs an 'extends' beside it");
        // "extends" may come out as null through a parameter, which means no base at all.
        const Value bases = extends ? parameters.substitute(*extends) : Value();
        if (bases.is_null()) return;

        Value own = with ? parameters.substitute(*with) : Value();
        if (own.is_null()) own = Value::Map();
        for (const auto& [name, value] : own.as_map()) {
            // An argument from outside beats the one written here. If this body says speed: 3 and
            // its user passes speed: 5 down, the bases get 5.
            if (!passed_on.given.find(name)) passed_on.given.set(name, value);
        }
        // Several bases are laid over each other in order, so the last has the final say.
        for (const Value& base : bases.is_list() ? bases.as_list() : Value::List{bases})
            apply_file(object, base, passed_on);
        for (const auto& [name, value] : own.as_map()) {
            // A name that no base declared is most likely misspelt. Only the names written here
            // are checked; those from outside are checked where they were written.
            if (std::ranges::count(passed_on.taken, name) == 0)
                value.fail("there is no parameter '" + name + "' to give this to");
        }
    }

    // Merges field by field into what the bases gave. A null body is enough to add a component
    // with no fields set, and false removes it.
    static void apply_component(Blueprint& object, const std::string& key, Value fields) {
        const Value* condition = fields.find("if");
        if (condition && !is_truthy(*condition)) return;
        if (is_removal(fields)) {
            object.components.erase(key);
            return;
        }
        Value* merged = object.components.find(key);
        if (!merged) {
            merged = &object.components.set(key, Value::Map());
            // Set once, by the layer that first names the component; later layers leave it alone.
            merged->origin = fields.origin;
        }
        if (fields.is_null()) return;
        for (auto& [field, value] : fields.as_map()) {
            if (field != "if") merge_entry(*merged, field, std::move(value));
        }
    }

    void apply_children(Blueprint& parent, const Value& children, const Parameters& parameters) {
        if (children.is_text()) {
            const Value given = parameters.substitute(children);
            // Without this check a text that yields another text could recurse without end.
            if (given.is_text()) given.fail("expected a map of children");
            return apply_children(parent, given, parameters);
        }
        if (children.is_null()) return;
        for (const auto& [key, written] : children.as_map()) {
            // Only a text is worked out as a whole here. A map stays as written, because its
            // parameters may depend on the round of a repeat. The result is held in a local so
            // that body can refer to it.
            const Value given = written.is_text() ? parameters.substitute(written) : Value();
            const Value& body = written.is_text() ? given : written;
            if (const Value* repeat = body.find("repeat")) {
                repeat_child(parent, key, body, parameters.substitute(*repeat), parameters);
            } else {
                apply_child(parent, parameters.substitute_in_key(key, body.origin), body, parameters);
            }
        }
    }

    void repeat_child(Blueprint& parent, const std::string& key, const Value& body, const Value& repeat,
                      const Parameters& parameters) {
        const Value* as = body.find("as");
        // A list gives one round per item, a number that many; zero or less gives none.
        const std::int64_t count = repeat.is_list() ? std::ssize(repeat.as_list()) : repeat.as_integer();
        for (std::int64_t i = 0; i < count; ++i) {
            Parameters round{Value::Map(), &parameters};
            // Rounds count from 0. With "as: slot" the names are slot and slot_item, otherwise i
            // and item.
            round.values.set(as ? as->as_text() : "i", i);
            if (repeat.is_list())
                round.values.set(as ? as->as_text() + "_item" : "item", repeat.as_list()[i]);
            const std::string name = round.substitute_in_key(key, body.origin);
            // A key that comes out unchanged would merge every round into one child. Three rounds
            // of "slot" make slot, slot#2 and slot#3 instead.
            apply_child(parent, name == key && i > 0 ? name + "#" + std::to_string(i + 1) : name, body,
                        round);
        }
    }

    void apply_child(Blueprint& parent, const std::string& key, const Value& body,
                     const Parameters& parameters) {
        const Value* condition = body.find("if");
        if (condition && !is_truthy(parameters.substitute(*condition))) return;

        // "a/b/c" looks up a, then goes on inside it with "b/c". A path only reaches children that
        // exist already; it creates none on the way.
        const size_t slash = key.find('/');
        auto child = find_child(parent, key.substr(0, slash));
        const bool inherited = child != parent.children.end();
        if (!inherited && (slash != key.npos || is_removal(body)))
            body.fail("there is no child '" + key.substr(0, slash) + "'");
        if (slash != key.npos) return apply_child(*child, key.substr(slash + 1), body, parameters);
        if (is_removal(body)) {
            parent.children.erase(child);
            return;
        }

        if (!inherited) child = parent.children.emplace(child);
        // A body with its own "extends" starts afresh, dropping what was inherited but keeping the
        // child's place among its siblings.
        if (!inherited || body.find("extends")) *child = Blueprint{key};
        if (body.is_null()) return;
        // A child does not see the arguments still on their way to the parent's bases; it gets its
        // own through "with".
        Arguments none;
        apply(*child, body, parameters, none);
        // The name the template gave its own root is dropped, so it does not stick to this child
        // unless the body writes a name.
        if (body.find("extends") && !body.find("name")) child->properties.erase("name");
        // Has to come last, as moving invalidates the iterator.
        if (const Value* index = body.find("index")) move_child(parent, child, parameters.substitute(*index));
    }

    // The index is the final place, counted with the child taken out: moving a to 2 in a, b, c, d
    // gives b, c, a, d. The highest index puts it at the end.
    static void move_child(Blueprint& parent, std::vector<Blueprint>::iterator child, const Value& index) {
        if (index.as_integer() < 0 || index.as_integer() >= std::ssize(parent.children))
            index.fail("the index is out of range");
        Blueprint moved = std::move(*child);
        parent.children.erase(child);
        parent.children.insert(parent.children.begin() + index.as_integer(), std::move(moved));
    }

    Resources& _files;
    int _depth = 0;
};

}  // namespace

Blueprint compose_template(const std::string& path) { return compose_template(path, resources()); }

Blueprint compose_template(const std::string& path, Resources& files) {
    // "ui/shop/button" gets the key "button". Without a slash, rfind gives npos, which wraps to 0
    // when 1 is added, and the whole path is used.
    Blueprint root{path.substr(path.rfind('/') + 1)};
    Arguments none;
    Composer(files).apply_file(root, path, none);
    return root;
}

}  // namespace engine
