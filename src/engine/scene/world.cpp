#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/application.h"

namespace engine {

/// By index, since a call may add components; those are created by their own `add`.
template <class Call>
static void each_component(const std::vector<Object*>& objects, Call call) {
    for (const Object* object : objects) {
        for (size_t i = 0; i < object->components().size(); ++i) call(*object->components()[i]);
    }
}

// Defined here, where the walks that wake or put to sleep a whole floor's objects can take it in, so that
// they make no call for each component unless its own on_enable or on_disable is called.
[[gnu::always_inline]] void Component::refresh() {
    const bool live = _created && _enabled && !_destroyed && _object->active();
    if (live == _live) return;
    _live = live;
    if (live) {
        app().world().enlist(*this);
        guarded(this, [this] { on_enable(); });
    } else {
        app().world().delist(*this);
        guarded(this, [this] { on_disable(); });
    }
}

World::~World() {
    discard_spares();
    _spares = std::exchange(_next_scene_spares, {});
    discard_spares();
    free_cleared(std::chrono::steady_clock::time_point::max());
    for (Object* prototype : _prototypes) delete prototype;
}

void World::refresh_activity(std::span<Object* const> trees) {
    if (_refreshing == _changes.size()) _changes.push_back(std::make_unique<Change>());
    Change& change = *_changes[_refreshing];
    ++_refreshing;
    const struct Leave {
        size_t& depth;
        ~Leave() { --depth; }
    } leave{_refreshing};
    // A depth's lists still hold what its last refresh changed, some of it perhaps freed since: emptied
    // before each use, never read before.
    change.activated.clear();
    change.deactivated.clear();
    change.creating = false;
    for (Object* tree : trees) update_flags(*tree, change);
    each_component(change.deactivated, [](Component& component) {
        component.refresh();
        if (!component.object().active() && !component._routines.empty()) component.stop_routines();
    });
    if (!change.activated.empty()) wake(change.activated, change.creating);
}

void World::update_flags(Object& object, Change& change) {
    const bool active = object._active_self && !object._dormant && !object._destroyed &&
                        (!object._parent || object._parent->_active);
    if (active == object._active) return;
    object._active = active;
    if (active) {
        change.activated.push_back(&object);
        if (!object._tag.empty()) list_tag(object);
        change.creating = change.creating || std::ranges::any_of(object._components, [](const Component* c) {
                              return !c->_created;
                          });
    } else {
        change.deactivated.push_back(&object);
    }
    for (Object* child : object._children) update_flags(*child, change);
}

void World::wake(const std::vector<Object*>& objects, bool creating) {
    if (creating) {
        for (Object* object : objects) object->_creating = true;
        each_component(objects, [this](Component& component) { create(component); });
    }
    each_component(objects, [](Component& component) { component.refresh(); });
    if (!creating) return;
    for (Object* object : objects) object->_creating = false;
    for (Object* object : objects) {
        if (std::exchange(object->_deactivate_later, false)) object->set_active(false);
    }
}

void World::create(Component& component) {
    if (component._created || component.destroyed() || !component.object().active()) return;
    component._created = true;
    guarded(&component, [&] { component.on_create(); });
}

void World::enlist(Component& component) {
    if (!component._started) {
        _unstarted.emplace_back(component);
        return;
    }
    // Read once: each store into a list could otherwise be the type's flags, to be read again.
    const unsigned unused = component._type->unused_steps;
    for (int step = 0; step < frame_steps; ++step) {
        if (unused & bit(static_cast<Step>(step))) continue;
        std::vector<Component*>& list = _stepped[step];
        component._step_index[step] = static_cast<std::int32_t>(list.size());
        list.push_back(&component);
    }
}

void World::delist(Component& component) {
    for (int step = 0; step < frame_steps; ++step) {
        const int index = std::exchange(component._step_index[step], -1);
        if (index >= 0) _stepped[step][index] = nullptr;
    }
}

void World::start_new_components() {
    // The list grows while it is walked: what an on_start creates starts in the same phase.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].get();
        if (!component || !component->_live || component->_started) continue;
        component->_started = true;
        enlist(*component);
        guarded(component, [&] { component->on_start(); });
    }
    _unstarted.clear();
}

void World::run(Step step) {
    static constexpr void (Component::*calls[frame_steps])() = {
        &Component::on_frame, &Component::on_late_frame, &Component::on_gui};
    const int which = static_cast<int>(step);
    std::vector<Component*>& list = _stepped[which];

    size_t kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        const bool unused = component->_type->unused_steps & bit(step);
        component->_step_index[which] = unused ? -1 : static_cast<std::int32_t>(kept);
        if (!unused) list[kept++] = component;
    }
    list.resize(kept);

    for (size_t i = 0; i < kept; ++i) {
        if (Component* component = list[i]) guarded(component, [&] { (component->*calls[which])(); });
    }
}

template <class Call>
void World::each_created(Call call) {
    std::vector<Object*> objects;
    for (const Object* root : roots) {
        if (root->active()) root->collect(Search::active, objects);
    }
    each_component(objects, [&](Component& component) {
        if (component._created && !component.destroyed()) guarded(&component, [&] { call(component); });
    });
}

void World::notify_pause(bool paused) {
    each_created([paused](Component& component) { component.on_pause(paused); });
}

void World::notify_quit() {
    each_created([](Component& component) { component.on_quit(); });
}

// A floor wakes some hundreds of blocks and tiles of a few tags in a row, so the last tag's list is kept at
// hand. The lists are never erased from the map, so the entry stays valid.
std::vector<Object*>& World::tag_list(const std::string& tag) {
    if (_last_tag == nullptr || _last_tag->first != tag) _last_tag = &*_tagged.try_emplace(tag).first;
    return _last_tag->second;
}

void World::list_tag(Object& object) {
    if (object._tag.empty() || std::exchange(object._tag_listed, true)) return;
    tag_list(object._tag).push_back(&object);
}

void World::unlist_tag(Object& object) {
    if (!std::exchange(object._tag_listed, false)) return;
    std::vector<Object*>& objects = tag_list(object._tag);
    objects.erase(std::find(objects.begin(), objects.end(), &object));
}

std::span<Object* const> World::tagged(std::string_view tag) const {
    const auto found = _tagged.find(tag);
    return found == _tagged.end() ? std::span<Object* const>() : found->second;
}

void World::destroy(Object& object) {
    if (object._destroyed) return;
    _destroyed_objects.emplace_back(object);
    mark_destroyed(object);
    Object* const tree[] = {&object};
    refresh_activity(tree);
}

void World::destroy(std::span<Object* const> objects) {
    // Borrowed, so that an on_disable that destroys many in turn takes a list of its own.
    std::vector<Object*> trees = std::exchange(_destroying, {});
    for (Object* object : objects) {
        if (object->_destroyed) continue;
        _destroyed_objects.emplace_back(*object);
        mark_destroyed(*object);
        trees.push_back(object);
    }
    refresh_activity(trees);
    trees.clear();
    if (_destroying.capacity() < trees.capacity()) _destroying = std::move(trees);
}

void World::mark_destroyed(Object& object) {
    object._destroyed = true;
    for (Component* component : object._components) component->_destroyed = true;
    for (Object* child : object._children) {
        if (!child->_destroyed) mark_destroyed(*child);
    }
}

void World::destroy(Component& component) {
    if (std::exchange(component._destroyed, true)) return;
    _destroyed_components.emplace_back(component);
    component.refresh();
    component.stop_routines();
}

void World::destroy_at(Object& object, double time) { _timers.push_back({object, time}); }

void World::notify_destroy(Component& component) {
    if (std::exchange(component._created, false)) guarded(&component, [&] { component.on_destroy(); });
}

void World::remove_destroyed() {
    for (size_t i = 0; i < _timers.size(); ++i) {
        if (_timers[i].object && _timers[i].time <= time().elapsed) destroy(*_timers[i].object);
    }
    std::erase_if(_timers, [](const Timer& timer) { return !timer.object; });

    // All hear on_destroy before any is freed; what they destroy in turn joins the same lists.
    std::vector<Object*> members;
    for (size_t c = 0, o = 0; c < _destroyed_components.size() || o < _destroyed_objects.size();) {
        if (c < _destroyed_components.size()) {
            notify_destroy(*_destroyed_components[c++]);
            continue;
        }
        members.assign(1, &*_destroyed_objects[o++]);
        for (size_t i = 0; i < members.size(); ++i) {
            for (Object* child : members[i]->_children) members.push_back(child);
        }
        each_component(members, [this](Component& component) { notify_destroy(component); });
    }

    for (const Ref<Component>& component : _destroyed_components) {
        std::erase(component->object()._components, &*component);
        delete &*component;
    }
    free_destroyed_trees();
    _destroyed_components.clear();
    _destroyed_objects.clear();
}

// Frees each destroyed tree in the order in which it was destroyed. A few are taken out of their parents'
// children and freed at once. A floor change frees some hundreds of siblings at once, and erasing each from
// the front of its list moved all the others every time, so many leave each list in one pass; their memory is
// then freed over the frames that follow, as a scene's is, since giving back thousands of blocks' and tiles'
// allocations took a millisecond or more of the frame that removed them. A scene that is left goes the same
// way whatever its number of roots. One walk of each tree takes its objects off their tags' lists and
// empties every Ref to them and to their components.
void World::free_destroyed_trees() {
    constexpr size_t one_by_one = 16;
    if (!_clearing_scene && _destroyed_objects.size() < one_by_one) {
        for (const Ref<Object>& object : _destroyed_objects) {
            if (object.entity()) discard(*object);
        }
        return;
    }
    std::vector<Object*> trees;
    for (const Ref<Object>& destroyed : _destroyed_objects) {
        if (destroyed.entity()) trees.push_back(&*destroyed);
    }

    std::vector<std::string_view> tags;
    for (Object* tree : trees) leave_lists(*tree, tags);
    // Whatever is listed under a tag says so, so these are exactly the ones just taken off.
    for (const std::string_view tag : tags)
        std::erase_if(_tagged.find(tag)->second, [](const Object* object) { return !object->_tag_listed; });

    std::vector<Object*> parents;
    bool from_roots = false;
    for (const Object* tree : trees) {
        if (tree->_parent != nullptr) {
            parents.push_back(tree->_parent);
        } else {
            from_roots = true;
        }
    }
    std::ranges::sort(parents);
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    // Whatever is destroyed below a parent that stays, or among the roots, is one of these trees; a parent
    // that goes too keeps its other children, which go with it, so only these are looked up among its
    // children.
    const auto destroyed = [](const Object* object) { return object->_destroyed; };
    std::vector<Object*> sorted;
    for (Object* parent : parents) {
        if (!parent->_destroyed) {
            std::erase_if(parent->_children, destroyed);
            continue;
        }
        if (sorted.empty()) {
            sorted = trees;
            std::ranges::sort(sorted);
        }
        std::erase_if(parent->_children,
                      [&](const Object* child) { return std::ranges::binary_search(sorted, child); });
    }
    if (from_roots) std::erase_if(roots, destroyed);

    for (Object* tree : trees) {
        tree->_parent = nullptr;
        (_clearing_scene ? _cleared : _removed).push_back(tree);
    }
    // Freeing them starts in the next frame: this one has just paid for destroying them.
    if (!_clearing_scene) _freeing_waits = true;
}

void World::clear(Clear what) {
    discard_spares();
    if (what == Clear::everything) {
        _spares = std::exchange(_next_scene_spares, {});
        discard_spares();
    }
    _clearing_scene = what == Clear::scene;
    // What is disabled may leave something behind, such as a last effect.
    for (bool found = true; std::exchange(found, false);) {
        for (Object* root : std::vector(roots)) {
            if (root->_destroyed || (root->_persistent && what == Clear::scene)) continue;
            destroy(*root);
            found = true;
        }
        remove_destroyed();
    }
    _clearing_scene = false;
    if (what == Clear::scene) {
        // Anything that the old scene's last calls made ahead goes with it.
        discard_spares();
        _spares = std::exchange(_next_scene_spares, {});
        // The frame that clears a scene enters the next one too, and has its creating to do.
        _freeing_waits = true;
    }
}

void World::leave_lists(Object& object, std::vector<std::string_view>& tags) {
    object.forget_refs();
    for (Component* component : object._components) component->forget_refs();
    // A floor's trees come by the hundred with a few tags, most often the last one noted.
    if (std::exchange(object._tag_listed, false) && (tags.empty() || tags.back() != object._tag) &&
        std::ranges::find(tags, object._tag) == tags.end())
        tags.push_back(object._tag);
    for (Object* child : object._children) leave_lists(*child, tags);
}

void World::forget_refs_below(Object& object) {
    object.forget_refs();
    for (Component* component : object._components) component->forget_refs();
    for (Object* child : object._children) forget_refs_below(*child);
}

void World::keep_to_free(Object& root) {
    forget_refs_below(root);
    _cleared.push_back(&root);
}

// Leaves first, a few at a time, so that a deep tree can be freed over several frames too.
bool World::free_cleared(std::chrono::steady_clock::time_point until) {
    constexpr int checked_every = 32;
    if (std::exchange(_freeing_waits, false) && until != std::chrono::steady_clock::time_point::max())
        return _removed.empty() && _cleared.empty();
    // Removed trees are small and go whole, in the order in which they were destroyed.
    for (int freed = 0; _removed_next < _removed.size(); ++freed) {
        if (freed % checked_every == checked_every - 1 && std::chrono::steady_clock::now() >= until)
            return false;
        delete _removed[_removed_next++];
    }
    _removed.clear();
    _removed_next = 0;
    for (int freed = 0; !_cleared.empty(); ++freed) {
        if (freed % checked_every == checked_every - 1 && std::chrono::steady_clock::now() >= until)
            return false;
        Object* last = _cleared.back();
        if (!last->_children.empty()) {
            _cleared.insert(_cleared.end(), last->_children.begin(), last->_children.end());
            last->_children.clear();
            continue;
        }
        _cleared.pop_back();
        delete last;
    }
    return true;
}

void World::keep_prototype(Object& root) {
    std::erase(roots, &root);
    _prototypes.push_back(&root);
}

void World::release_prototype(Object& root) {
    std::erase(_prototypes, &root);
    roots.push_back(&root);
}

void World::keep_spare(const Template& from, Object& copy, SpareFor whom) {
    std::erase(roots, &copy);
    std::vector<Spares>& spares = whom == SpareFor::next_scene ? _next_scene_spares : _spares;
    const auto kept = std::ranges::find(spares, from, &Spares::from);
    (kept != spares.end() ? *kept : spares.emplace_back(Spares{from, {}})).copies.push_back(&copy);
}

// Callers often ask for a few kinds in turn, thousands of times over: the two kinds found last are looked
// at first.
Object* World::take_spare(const Template& from) {
    const auto found = [&](size_t at) { return at < _spares.size() && _spares[at].from == from; };
    if (!found(_recent_spares[0])) {
        if (found(_recent_spares[1])) {
            std::swap(_recent_spares[0], _recent_spares[1]);
        } else {
            const auto kept = std::ranges::find(_spares, from, &Spares::from);
            if (kept == _spares.end()) return nullptr;
            _recent_spares = {static_cast<size_t>(kept - _spares.begin()), _recent_spares[0]};
        }
    }
    std::vector<Object*>& copies = _spares[_recent_spares[0]].copies;
    if (copies.empty()) return nullptr;
    Object* copy = copies.back();
    copies.pop_back();
    return copy;
}

size_t World::spare_count(const Template& from) const {
    const auto kept = std::ranges::find(_spares, from, &Spares::from);
    return kept == _spares.end() ? 0 : kept->copies.size();
}

void World::discard_spares() {
    for (const Spares& spares : std::exchange(_spares, {})) {
        for (Object* copy : spares.copies) keep_to_free(*copy);
    }
}

void World::discard(Object& root) {
    std::vector<Object*>& siblings = root._parent ? root._parent->_children : roots;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &root));
    delete &root;
}

}  // namespace engine
