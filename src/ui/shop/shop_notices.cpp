/*
 * Puts together localized texts and opens them in the shared pop_message.
 */
#include "ui/shop/shop_notices.h"

#include "engine/base/strings.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "ui/common/pop_message.h"

namespace murko::shop_notices {

void showBagFull() { pop_message::instance()->open(localStr::getStr("m_needInven")); }

void showOdds(core::en_gachaType type) {
    std::string text = localStr::getStr("percentInfo") + "\n";
    int grade = 0;
    // Shares are percentages, so 25 is passed on as 0.25.
    for (const float share : *core::instance()->getGachaPertable(type)) {
        const std::string name = localStr::getStr(engine::format("itemGrade{0}", ++grade));
        // `grade` has advanced even when a line is left out, so the later names still match their
        // shares.
        if (share > 0) text += "\n" + name + " : " + verse::toStringPercent(share * 0.01f, false, "#.#");
    }
    pop_message::instance()->open(text);
}

}  // namespace murko::shop_notices
