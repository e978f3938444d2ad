/*
 * Turns a quest's type and parameters into a title, adds up its score and pays its reward. What an
 * entry of `param` means depends on the type, so titles pick their entries by position. The quest
 * manager calls getScore() as events arrive; getReward() goes back to the manager to unlist the
 * quest and pays through core only after that.
 */
#include "record/quests/quest.h"

#include <algorithm>

#include "engine/content/type.h"
#include "record/quests/quest_manager.h"
#include "record/services/purchase_manager.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "ui/quests/ui_quest.h"
#include "units/obj.h"

namespace murko {
namespace {

using engine::format, verse::Translate;

std::string fillInOrder(std::string text, const engine::Value::List& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const engine::Value& value = values[i];
        const std::string filling =
            value.is_text() ? value.as_text() : engine::to_text(verse::int_ne(value, -1));
        // With the values {3}, "+{0}" becomes "+3"; an entry that is neither text nor integer is
        // shown as -1.
        text = engine::replace_all(text, "{" + engine::to_text(i) + "}", filling);
    }
    return text;
}

}  // namespace

void quest::describe(Type<quest>& type) {
    type.field("type", &quest::type);
    type.field("score", &quest::score);
    type.field("maxScore", &quest::maxScore);
    type.field("param", &quest::param);
    type.field("reward", &quest::reward);
}

std::string quest::title() const {
    const std::string pattern = Translate("quest_" + engine::enum_name(type));
    switch (type) {
        case en_type::bossClear:
            return format(pattern, core::instance()->getHeroPre(intParam(0)).get<info>()->localName(),
                          intParam(1));
        // Acts are numbered on through the worlds: world 2, act 1 is shown as maxAct + 1.
        case en_type::clearAct:
            return format(pattern, Translate(format("difficult{0}", intParam(1))),
                          intParam(2) + core::maxAct * (intParam(0) - 1));
        case en_type::reinforceGrade:
            return format(pattern, Translate(format("itemGrade{0}", intParam(0))), intParam(1));
        case en_type::gacha:
            return format(pattern,
                          Translate(format("box_{0}_title", static_cast<core::en_gachaType>(intParam(0)))));
        // A missing or non-text product id shows a count of 0.
        case en_type::buyDia:
            return format(pattern, localStr::count(param.empty() || !param[0].is_text()
                                                       ? 0
                                                       : purchase_manager::gemsOf(param[0].as_text())));
        default: return fillInOrder(pattern, param);
    }
}

int quest::intParam(size_t index) const {
    return verse::int_ne(index < param.size() ? param[index] : engine::Value(), -1);
}

// With maxScore 3, a score of 2 and an amount of 5 stop at 3. The saturating sum keeps a huge
// amount from overflowing before the cap applies.
void quest::getScore(int amount) { score = std::min(maxScore, engine::saturating_add(score, amount)); }

void quest::getReward() const {
    quest_manager& quests = *quest_manager::instance();
    // The lists may be all that keeps this quest alive.
    const murko::reward paid = reward;
    // Unlisting comes before paying and has to succeed, so a second call for the same quest pays
    // nothing.
    if (!bl_complete() || !quests.removeQuest(*this)) return;

    core::instance()->getReward(paid);
    const Ref<ui_quest> screen = ui_quest::instance();
    // A claim counts towards the daily milestones while the quest screen shows its daily tab.
    if (screen && screen->st_tab == ui_quest::en_tab::daily) ++quests.ms_dailyQuest;
    if (paid.type != reward::en_type::xp) {
        core::AnalyticsReport(paid.type == reward::en_type::gold ? "getGold" : "getDia",
                              {{"quest", paid.amount}});
    }
    quests.sortQuestList();
    quests.save();
}

}  // namespace murko
