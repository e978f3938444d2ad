/*
 * Compares a balance with a price, then either deducts the price or opens a message and reports
 * failure, leaving the balance untouched.
 */
#include "ui/common/payment.h"

#include "record/core.h"
#include "record/strings/localStr.h"
#include "run/game.h"
#include "ui/common/pop_message.h"

namespace murko {
namespace {

bool refuse(std::string_view key) {
    pop_message::instance()->open(localStr::getStr(key));
    return false;
}

// A template because the run and the account share no type here, only `coin` and `set_coin`.
template <class Purse>
bool takeGold(Purse& purse, int price) {
    // An exact balance is enough: 50 coins pay a price of 50 and leave 0.
    if (purse.coin() < price) return refuse("m_needGold");
    purse.set_coin(purse.coin() - price);
    return true;
}

}  // namespace

bool payDia(int price) {
    core& record = *core::instance();
    if (record.dia() < price) return refuse("m_needDia");
    record.set_dia(record.dia() - price);
    return true;
}

bool payGold(int price) {
    core& record = *core::instance();
    return record.scene() == core::en_scene::game ? takeGold(*game::instance(), price)
                                                  : takeGold(record, price);
}

}  // namespace murko
