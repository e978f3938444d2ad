/*
 * Keeps named counters in the preferences and drives a badge from one of them. The static methods
 * work on storage alone and need no badge; an enabled badge reads storage again each second, so a
 * new count shows up at its next turn.
 */
#include "ui/quests/alarm.h"

#include "engine/content/type.h"
#include "engine/storage/storage.h"
#include "engine/widgets/label.h"

namespace murko {
namespace {

// The prefix is part of the stored key, spelling included: with another one, counts already saved
// would read as 0.
std::string keyOf(const std::string& counter) { return "alram_" + counter; }

}  // namespace

void alarm::describe(Type<alarm>& type) {
    type.field("code", &alarm::code);
    type.field("skin", &alarm::skin);
    type.field("tx", &alarm::tx);
    type.operation("clear", [](alarm& badge) { badge.clear(); });
}
ENGINE_COMPONENT(alarm);

int alarm::getCount(const std::string& counter) { return engine::prefs().get(keyOf(counter), 0); }

void alarm::setCount(const std::string& counter, int n) { engine::prefs().set(keyOf(counter), n); }

void alarm::addCount(const std::string& counter, int n) {
    setCount(counter, engine::saturating_add(getCount(counter), n));
}

void alarm::on_create() { become_instance(); }

void alarm::on_enable() { start(co_refresh()); }

void alarm::on_disable() { stop_routines(); }

Routine alarm::co_refresh() {
    while (true) {
        skin->set_active(count() > 0);
        if (tx) tx->set_text(engine::to_text(count()));
        co_await engine::seconds(1);
    }
}

}  // namespace murko
