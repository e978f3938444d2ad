#pragma once

#include <cstdint>

#include "record/common.h"

namespace murko {

/// An offer that can be claimed a few times in each period. Its counter lives in the preferences.
class timed_offer : public Component {
public:
    static void describe(Type<timed_offer>& type);

    std::string saveCode;  ///< the prefix of its preferences
    Ref<engine::Button> bt;
    Ref<Object> box_active;  ///< holds the button; hidden while the device's clock cannot be trusted
    Ref<engine::Label> tx_btTx;

    /// Claims left.
    int count() const;

protected:
    /// Refills the counter when a period has passed, and shows it.
    void check();
    void spendClaim() { set_count(count() - 1); }

    int _maxCount = 5;
    int _genTime = 24 * 60 * 60;  ///< the period, in seconds

private:
    void set_count(int value);
    /// When the present period began.
    std::int64_t lastTime();
    void set_lastTime(std::int64_t ticks);
};

}  // namespace murko
