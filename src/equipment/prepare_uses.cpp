#include "equipment/prepare_uses.h"

#include <algorithm>

#include "engine/content/named_in.h"
#include "engine/scene/world.h"
#include "equipment/equip_option.h"

namespace murko {
namespace {

using Clock = std::chrono::steady_clock;

/// A bullet's hit effect is two steps from its skill; what lies further than that is rarer, and is left
/// to be built when first made.
constexpr int deepest = 2;

}  // namespace

void prepare_uses::look(const Object& holder) {
    for (const Object* object : holder.tree(engine::Search::all)) {
        if (object->get<equip_option>()) queueNamedIn(*object, 1);
    }
}

void prepare_uses::lookAtKinds(const Object& holder) {
    for (const Object* one : holder.children()) {
        if (!one->source() || !_kinds.insert(one->source().path()).second) continue;
        for (const Object* object : one->tree(engine::Search::all)) queueNamedIn(*object, 1);
    }
}

void prepare_uses::queueNamedIn(const Object& object, int depth) {
    for (const Template& pre : engine::named_in<Template>(object)) {
        if (_seen.insert(pre.path()).second) _queue.push_back({pre, depth});
    }
}

bool prepare_uses::advance(double seconds) {
    // Unless work is spread, all of it is done now, whole, so that nothing in a run hangs on the machine's
    // pace.
    std::optional<Clock::time_point> until;
    if (engine::app().spreads_work())
        until = Clock::now() +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!_queue.empty()) {
        // Only the next few are composed ahead, so that what the run never reaches holds no files.
        for (size_t i = 0; i < std::min(lookedAhead, _queue.size()); ++i) _queue[i].pre.prepare_ahead();
        if (!buildNext(until)) return true;
        if (until && Clock::now() >= *until) break;
    }
    return !_queue.empty();
}

bool prepare_uses::buildNext(std::optional<Clock::time_point> until) {
    const Queued next = _queue.front();
    bool done = false;
    bool failed = true;
    engine::guarded(nullptr, [&] {
        if (until) {
            done = next.pre.prepare(*until);
        } else {
            static_cast<void>(next.pre.prototype());  // waits for the worker if it is still on the files
            done = true;
        }
        failed = false;
    });
    if (!done && !failed) return false;
    _queue.pop_front();
    if (failed || next.depth >= deepest) return true;
    for (const Object* object : next.pre.prototype().tree(engine::Search::all))
        queueNamedIn(*object, next.depth + 1);
    return true;
}

}  // namespace murko
