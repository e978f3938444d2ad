/*
 * Keeps a claim counter and the start of its period in the preferences, under keys that begin with
 * saveCode. check() refills the counter from the time passed and updates the widgets; spendClaim()
 * only lowers the stored number, which the next check() shows.
 */
#include "ui/shop/timed_offer.h"

#include <charconv>

#include "engine/content/type.h"
#include "engine/storage/storage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "record/clock_check.h"

namespace murko {
namespace {

// Times are stored as ticks of local time since the year 1.
constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t ticksAt1970 = 62'135'596'800 * ticksPerSecond;
constexpr std::int64_t ticksAt10000 = 315'537'897'600 * ticksPerSecond;

std::int64_t localTicks() {
    const engine::Clock& clock = engine::app().clock();
    return ticksAt1970 + static_cast<std::int64_t>((clock.now() + clock.utc_offset()) * ticksPerSecond);
}

/// Whatever is no time reads as the earliest one, so that a damaged value cannot end the refills.
std::int64_t parseTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    // Text such as "12x" stops the parse early and is refused. Empty or overflowing text leaves
    // `ticks` at 0, which gives the same result.
    const bool whole = std::from_chars(text.data(), end, ticks).ptr == end;
    return whole && ticks >= 0 && ticks < ticksAt10000 ? ticks : 0;
}

}  // namespace

void timed_offer::describe(Type<timed_offer>& type) {
    type.field("saveCode", &timed_offer::saveCode);
    type.field("bt", &timed_offer::bt);
    type.field("box_active", &timed_offer::box_active);
    type.field("tx_btTx", &timed_offer::tx_btTx);
}

// A missing key counts as a full counter.
int timed_offer::count() const { return engine::prefs().get(saveCode + "_count", _maxCount); }

void timed_offer::set_count(int value) { engine::prefs().set(saveCode + "_count", value); }

// More than a read: the first call stores the present time and so begins the first period.
std::int64_t timed_offer::lastTime() {
    const std::string key = saveCode + "_lastTime";
    if (!engine::prefs().has(key)) set_lastTime(localTicks());
    return parseTicks(engine::prefs().get(key, ""));
}

void timed_offer::set_lastTime(std::int64_t ticks) {
    engine::prefs().set(saveCode + "_lastTime", std::to_string(ticks));
}

void timed_offer::check() {
    const bool trusted = !clock_check::manipulated();
    box_active->set_active(trusted);
    if (!trusted) return;

    const std::int64_t began = lastTime();
    const std::int64_t period = _genTime * ticksPerSecond;
    // The start moves by whole periods, which keeps the hour of the refill: after 2.5 days with a
    // period of one day, it moves by 2 days. Missed refills do not add up.
    if (const std::int64_t periods = (localTicks() - began) / period; periods > 0) {
        set_lastTime(began + periods * period);
        set_count(_maxCount);
    }
    // A stored count can lie above the limit, for example after _maxCount was lowered.
    if (count() > _maxCount) set_count(_maxCount);
    tx_btTx->set_text(engine::format("{0}/{1}", count(), _maxCount));
    bt->set_interactable(count() > 0);
}

}  // namespace murko
