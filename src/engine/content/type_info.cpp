/*
 * Keeps the table of component types and carries out reading, writing, copying and reference walks
 * over their declared fields. Registration runs a type's describe function, which fills its field
 * and handler lists through add_field and add_handler; lookups by name or C++ type then return
 * that same entry. The field operations know no concrete type: each goes through the field's
 * locate function and its ValueOps. Records use these operations too, but stay out of the table.
 */
#include "engine/content/type_info.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/base/strings.h"
#include "engine/content/type.h"

namespace engine {
namespace {

struct Registry {
    // A deque, since growing at the end leaves earlier entries in place: both maps point to them,
    // and the keys of by_name view their names.
    std::deque<TypeInfo> types;
    std::unordered_map<std::type_index, const TypeInfo*> by_type;
    std::unordered_map<std::string_view, const TypeInfo*> by_name;
};

// Built on first call, because registrations run while static variables of other source files are
// initialised, in no fixed order between files.
Registry& registry() {
    static Registry instance;
    return instance;
}

std::string content_name(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = replace_all(demangled ? demangled : type.name(), "(anonymous namespace)::", "");
    std::free(demangled);
    // Cuts only up to the first "::", so engine::Door::Lock becomes Door::Lock and then Door.Lock;
    // a name without "::" stays whole.
    if (const size_t outer = name.find("::"); outer != name.npos) name.erase(0, outer + 2);
    return replace_all(name, "::", ".");
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type) : name(content_name(type)) {}

const FieldInfo* TypeInfo::find_field(std::string_view field) const {
    for (const FieldInfo& candidate : fields) {
        if (candidate.name == field) return &candidate;
    }
    return nullptr;
}

const HandlerInfo* TypeInfo::find_handler(std::string_view handler) const {
    for (const HandlerInfo& candidate : handlers) {
        if (candidate.name == handler) return &candidate;
    }
    return nullptr;
}

void TypeInfo::read(const Value& from, void* owner, Reader& reader) const {
    // Fields are set in the map's order, so those before a faulty key keep their new values when
    // this throws.
    for (const auto& [key, value] : from.as_map()) {
        const FieldInfo* field = find_field(key);
        if (!field) value.fail(name + " has no field '" + key + "'");
        field->ops->read(value, field->in(owner), reader);
    }
}

Value TypeInfo::write(const void* owner, Writer& writer) const {
    Value::Map entries;
    entries.reserve(fields.size());
    for (const FieldInfo& field : fields)
        entries.push_back({field.name, field.ops->write(field.in(owner), writer)});
    return entries;
}

void TypeInfo::copy(const void* from, void* to) const {
    for (const FieldInfo& field : fields) field.ops->copy(field.in(from), field.in(to));
}

void TypeInfo::each_ref(void* owner, RefVisitor visit) const {
    for (const FieldInfo& field : fields) {
        if (field.ops->each_ref) field.ops->each_ref(field.in(owner), visit);
    }
}

const TypeInfo* find_component_type(std::string_view name) {
    const auto found = registry().by_name.find(name);
    return found == registry().by_name.end() ? nullptr : found->second;
}

const TypeInfo& component_type(const std::type_info& type) {
    const auto found = registry().by_type.find(type);
    if (found == registry().by_type.end())
        throw std::logic_error(content_name(type) + " lacks its ENGINE_COMPONENT line");
    return *found->second;
}

bool detail::register_component(const std::type_info& type, void (*describe)(TypeInfo&)) {
    TypeInfo& info = registry().types.emplace_back(type);
    describe(info);
    registry().by_type[type] = &info;
    if (!registry().by_name.emplace(info.name, &info).second)
        throw std::logic_error("two components are named " + info.name);
    return true;
}

void detail::add_field(TypeInfo& type, const char* name, bool saved, const ValueOps& ops,
                       void* (*locate)(void*, const FieldInfo&), const void* member) {
    // A redeclared field replaces the inherited one and moves to the end of the list, which is
    // also the order of writing.
    std::erase_if(type.fields, [&](const FieldInfo& inherited) { return inherited.name == name; });
    FieldInfo& field = type.fields.emplace_back(FieldInfo{name, saved, &ops, locate});
    std::memcpy(field.member, member, sizeof field.member);
}

HandlerInfo& detail::add_handler(TypeInfo& type, const char* name) {
    std::erase_if(type.handlers, [&](const HandlerInfo& inherited) { return inherited.name == name; });
    // The reference holds only until the next handler is added, as the vector may move its
    // elements.
    return type.handlers.emplace_back(HandlerInfo{name});
}

void detail::expect_no_argument(const Value& argument) {
    if (!argument.is_null()) argument.fail("this operation takes no argument");
}

}  // namespace engine
