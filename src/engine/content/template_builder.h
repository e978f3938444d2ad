#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Value;
struct Blueprint;

struct Template::Entry {
    std::string path;
    Ref<Object> prototype;
};

/// Turns a template's files into its prototype.
class TemplateBuilder {
public:
    /// Throws ContentError, and then leaves nothing behind.
    static Object& build(const std::string& path);

private:
    struct Unread {
        Component* component;
        const Value* fields;
    };

    void fill(Object& object, const Blueprint& blueprint);
    void read_fields() const;

    std::vector<Unread> _unread;
};

}  // namespace engine
