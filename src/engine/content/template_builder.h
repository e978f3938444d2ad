#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/content/template.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Object;
class Value;

/// Turns a template's files into its prototype, at once or a step at a time.
class TemplateBuilder {
public:
    using Clock = std::chrono::steady_clock;

    /// Throws ContentError, and then leaves nothing behind.
    static Object& build(const std::string& path);
    /// Sets the worker on composing the files, not before `not_before` unless the worker is hurried; the
    /// rest waits for advance().
    explicit TemplateBuilder(std::string path, Clock::time_point not_before = Clock::time_point::min());
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;
    /// Frees what is half built.
    ~TemplateBuilder();

    /// Works until `until`, and always a step once the worker has composed the files. Null until the
    /// prototype is done. Throws ContentError,
    /// and is then of no more use.
    Object* advance(Clock::time_point until);
    Object& finish() { return *advance(Clock::time_point::max()); }

private:
    TemplateBuilder(std::string path, Blueprint composed);

    struct Composing;
    struct Unread {
        Component* component;
        const Value* fields;
    };
    struct Unfilled {
        Object* parent;
        const Blueprint* blueprint;
    };

    bool composed(Clock::time_point until);
    void begin_tree();
    void fill_next();
    void fill(Object& object, const Blueprint& blueprint);
    void read(const Unread& unread) const;
    Object& done();
    void discard();

    std::string _path;
    std::shared_ptr<Composing> _composing;
    std::future<Blueprint> _composed;
    std::unique_ptr<Blueprint> _blueprint;  ///< what _unread points into
    Object* _root = nullptr;                ///< out of the world's roots while it is built
    std::vector<Unfilled> _unfilled;        ///< the next last
    std::vector<Unread> _unread;
    size_t _read = 0;
};

struct Template::Entry {
    std::string path;
    Ref<Object> prototype;
    std::unique_ptr<TemplateBuilder> building;  ///< while prepare() works on it
    /// The files in `building` were composed again by take_prototype(), and nothing has asked for them since.
    bool composed_for_reload = false;
};

}  // namespace engine
