/*
 * Turns the calls written in content into checked operations and runs them on a trigger. Reading
 * resolves the name and tries the argument at once, so that mistakes surface with their file and
 * line, while the component that answers is looked up anew at each run. Writing turns the calls
 * back into maps.
 */
#include "engine/content/binding.h"

#include <stdexcept>

#include "engine/content/codec.h"
#include "engine/scene/world.h"

namespace engine {

struct Binding::Operation {
    std::string name;
    const TypeInfo* type = nullptr;  ///< null for the object's own operations
    const HandlerInfo* handler = nullptr;
    Value argument;

    // "toggle.flip" splits at its last dot into the type "toggle" and the handler "flip". A name
    // without a dot leaves type null, and run relies on it then being set_active or destroy.
    explicit Operation(const Value& call, const Value* with) : name(call.as_text()) {
        if (with) argument = *with;
        // A complaint about a missing argument then points at the call.
        if (!with) argument.origin = call.origin;
        const size_t dot = name.rfind('.');
        if (dot == name.npos) {
            if (name != "set_active" && name != "destroy")
                call.fail("an object has no operation '" + name + "'");
            // The result is dropped; a value that is no boolean must throw here, not at the first
            // click.
            if (name == "set_active") argument.as_bool();
            return;
        }
        type = find_component_type(name.substr(0, dot));
        handler = type ? type->find_handler(name.substr(dot + 1)) : nullptr;
        if (!handler || !handler->call_bound) call.fail("there is no operation '" + name + "'");
        // There is no receiver yet: whatever this throws about the argument comes out while
        // content is being read.
        handler->call_bound(nullptr, argument);
    }

    // Needs a type, so it must not be called for the object's own operations.
    Component* receiver_on(const Object& object) const {
        for (Component* component : object.components()) {
            if (!component->destroyed() && type->matches(*component)) return component;
        }
        return nullptr;
    }

    Component& find_receiver(const Object& from) const {
        for (const Object* object = &from; object; object = object->parent()) {
            if (Component* receiver = receiver_on(*object)) return *receiver;
        }
        // The kind of search is the outer loop, so an active receiver under the last root wins
        // over an inactive one under the first.
        for (const Search search : {Search::active, Search::all}) {
            for (const Object* root : scene_roots()) {
                for (const Object* object : root->tree(search)) {
                    if (Component* receiver = receiver_on(*object)) return *receiver;
                }
            }
        }
        throw std::runtime_error("nothing in the scene answers " + name);
    }

    void run(Object& target) const {
        if (type) {
            handler->call_bound(&find_receiver(target), argument);
        } else if (name == "destroy") {
            target.destroy();
        } else {
            target.set_active(argument.as_bool());
        }
    }
};

void Binding::invoke() const {
    // Runs over a copy, since an operation may change this binding or destroy its owner. The
    // copied pointers keep each operation alive meanwhile.
    for (const Call& call : std::vector(_calls)) {
        guarded(call.target.entity(), [&] { call.operation->run(*call.target); });
    }
}

void Codec<Binding>::read(const Value& from, Binding& to, Reader& reader) {
    to._calls.clear();
    if (from.is_null()) return;
    // A single call is wrapped in a list, so both ways of writing take the same path.
    for (const Value& call : from.is_list() ? from.as_list() : Value::List{from}) {
        if (call.is_null()) continue;
        if (call.is_map()) {
            for (const auto& [key, value] : call.as_map()) {
                if (key != "call" && key != "on" && key != "with") value.fail("a call has no '" + key + "'");
            }
        }
        auto operation =
            std::make_shared<Binding::Operation>(call.is_map() ? call.at("call") : call, call.find("with"));
        const Value* on = call.find("on");
        Object* target = reader.find_object(on ? *on : Value("."));
        // An object named by "on" must carry the component itself. Without "on" nothing is checked
        // here, as the receiver may sit higher up or elsewhere in the scene.
        if (on && target && operation->type && !operation->receiver_on(*target)) {
            on->fail("the object named here has no " + operation->type->name);
        }
        to._calls.push_back({std::move(operation), target});
    }
}

Value Codec<Binding>::write(const Binding& from, Writer& writer) {
    Value::List calls;
    for (const Binding::Call& call : from._calls) {
        // A call whose target is gone has nothing to refer to and is left out.
        if (!call.target) continue;
        calls.emplace_back(Value::Map{{"call", call.operation->name},
                                      {"on", writer.reference_to(*call.target)},
                                      {"with", call.operation->argument}});
    }
    return calls;
}

void Codec<Binding>::each_ref(Binding& binding, RefVisitor visit) {
    for (Binding::Call& call : binding._calls) visit(call.target);
}

}  // namespace engine
