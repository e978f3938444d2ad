#include "equipment/prepare_uses.h"

#include <algorithm>
#include <chrono>

#include "engine/content/named_in.h"
#include "equipment/equip_option.h"

namespace murko {
namespace {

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
        if (!_seen.insert(pre.path()).second) continue;
        // Its files are composed on the worker meanwhile, so that its turn has only the objects to make.
        pre.prepare_ahead();
        _queue.push_back({pre, depth});
    }
}

bool prepare_uses::advance(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!_queue.empty()) {
        const Queued next = _queue.front();
        if (!next.pre.prepare(until)) return true;
        _queue.pop_front();
        if (next.depth < deepest) {
            for (const Object* object : next.pre.prototype().tree(engine::Search::all))
                queueNamedIn(*object, next.depth + 1);
        }
        if (Clock::now() >= until) break;
    }
    return !_queue.empty();
}

}  // namespace murko
