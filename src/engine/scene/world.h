#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// Runs `call`; what it throws is logged against `culprit`, and the frame goes on.
template <class Call>
void guarded(const Entity* culprit, Call&& call) {
    try {
        call();
    } catch (...) {
        detail::report_exception(culprit);
    }
}

/// The steps that the engine learns to skip for a type that does not override them.
enum class Step { frame, late_frame, gui, pointer_down, pointer_up, pointer_click };
constexpr unsigned bit(Step step) { return 1u << static_cast<int>(step); }

/// Owns the objects and takes them through their life. For the engine's own use.
class World {
public:
    ~World();

    Scheduler scheduler;
    std::vector<Object*> roots;

    /// Brings the trees in line with their active flags, creating what is active for the first time.
    void refresh_activity(std::span<Object* const> trees);
    void create(Component& component);

    void enlist(Component& component);
    void delist(Component& component);
    void start_new_components();
    void run(Step step);
    void notify_pause(bool paused);
    void notify_quit();

    void list_tag(Object& object);
    void unlist_tag(Object& object);
    /// May hold inactive and destroyed objects.
    std::span<Object* const> tagged(std::string_view tag) const;

    void destroy(Object& object);
    /// Destroys them as one: every tree is marked and leaves the searches before the first of them hears
    /// on_disable, in their order, as the objects of one tree do.
    void destroy(std::span<Object* const> objects);
    void destroy(Component& component);
    void destroy_at(Object& object, double time);
    void remove_destroyed();

    enum class Clear { scene, everything };
    /// A scene's objects hear on_disable and on_destroy at once, and are gone from the world as at any
    /// removal, but their memory is freed later, by free_cleared(), since freeing a large scene takes
    /// longer than a frame can give.
    void clear(Clear what);
    /// Frees what clear() and a large removal have left, until `until`; after a large removal, only from
    /// the next call on, unless `until` is unbounded. True once nothing is left.
    bool free_cleared(std::chrono::steady_clock::time_point until);

    /// Makes a dormant tree a prototype: out of the scene, and kept until the world ends.
    void keep_prototype(Object& root);
    /// Puts a prototype back among the roots, still dormant, for whoever takes it over.
    void release_prototype(Object& root);
    /// Frees a tree that was never awakened.
    void discard(Object& root);

    enum class SpareFor { this_scene, next_scene };
    /// Keeps a dormant copy of `from`, out of the scene, for `take_spare`. One made for the next scene,
    /// behind its loading screen, is kept through the clear that enters it, and taken only after it.
    void keep_spare(const Template& from, Object& copy, SpareFor whom = SpareFor::this_scene);
    /// A spare copy of `from`, still dormant and without a parent, or null.
    Object* take_spare(const Template& from);
    size_t spare_count(const Template& from) const;
    /// Frees the spare copies of this scene over the frames that follow.
    void discard_spares();

private:
    /// Makes a tree out of the world unreachable by any Ref, and frees it later with `free_cleared`.
    void keep_to_free(Object& root);
    static void forget_refs_below(Object& object);
    /// Empties every Ref into the tree and marks each object as off its tag's list, noting each tag in
    /// `tags`; the caller then erases them from those lists, going through each list once.
    static void leave_lists(Object& object, std::vector<std::string_view>& tags);

    static constexpr int frame_steps = 3;

    struct Change {
        std::vector<Object*> activated;
        std::vector<Object*> deactivated;
        bool creating = false;  ///< some component of what is activated has not been created yet
    };
    struct Timer {
        Ref<Object> object;
        double time;
    };

    void update_flags(Object& object, Change& change);
    /// Marks the tree and all that it holds, except what was destroyed before.
    static void mark_destroyed(Object& object);
    void wake(const std::vector<Object*>& objects, bool creating);
    void notify_destroy(Component& component);
    void free_destroyed_trees();
    template <class Call>
    void each_created(Call call);

    std::vector<Component*> _stepped[frame_steps];  ///< null where a component has left
    std::vector<Ref<Component>> _unstarted;
    std::vector<Object*>& tag_list(const std::string& tag);

    using Tagged = std::map<std::string, std::vector<Object*>, std::less<>>;
    Tagged _tagged;
    Tagged::value_type* _last_tag = nullptr;
    std::vector<Ref<Object>> _destroyed_objects;
    std::vector<Ref<Component>> _destroyed_components;
    std::vector<Timer> _timers;
    std::vector<Object*> _prototypes;
    struct Spares {
        Template from;
        std::vector<Object*> copies;
    };
    std::vector<Spares> _spares;
    std::array<size_t, 2> _recent_spares{};  ///< where take_spare found its kinds last; checked before use
    std::vector<Spares> _next_scene_spares;
    /// The lists of each depth of refreshing (a refresh within a refresh takes the next), kept so that
    /// destroying or making hundreds of objects in one frame does not allocate them anew each time. Each
    /// stays where it is when a deeper refresh adds a depth.
    std::vector<std::unique_ptr<Change>> _changes;
    size_t _refreshing = 0;            ///< how deep
    std::vector<Object*> _destroying;  ///< kept for the next destroy of many, so that it does not allocate
    std::vector<Object*> _cleared;     ///< removed trees not yet freed, the next last
    bool _clearing_scene = false;
    std::vector<Object*> _removed;  ///< trees of a large removal not yet freed, from `_removed_next` on
    size_t _removed_next = 0;
    bool _freeing_waits = false;  ///< a large removal or a scene's clearing has just set trees aside
};

}  // namespace engine
