/*
 * Draws one reward as an icon with an amount and switches the controls for claiming it. setup
 * stores the reward and setActive reads it, so callers run setup first; setup itself leaves the
 * controls as they were.
 */
#include "ui/quests/ui_reward.h"

#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/strings/localStr.h"

namespace murko {

void ui_reward::describe(Type<ui_reward>& type) {
    type.field("img", &ui_reward::img);
    type.field("tx", &ui_reward::tx);
    type.field("ar_rewardSprite", &ui_reward::ar_rewardSprite);
    type.field("ar_interactiveBt", &ui_reward::ar_interactiveBt);
    type.field("ar_onGbj", &ui_reward::ar_onGbj);
    type.field("ar_offGbj", &ui_reward::ar_offGbj);
}
ENGINE_COMPONENT(ui_reward);

void ui_reward::setup(std::optional<murko::reward> shown) {
    reward = shown;
    img->set_enabled(reward.has_value());
    // With at, a type beyond the three sprites throws instead of reading past the array.
    if (reward) img->set_sprite(ar_rewardSprite.at(static_cast<size_t>(reward->type)));
    tx->set_text(reward ? "x" + localStr::count(reward->amount) : "");
}

void ui_reward::setActive(bool claimable) {
    const bool on = claimable && reward;
    for (const auto& button : ar_interactiveBt) button->set_interactable(on);
    for (const auto& shown : ar_onGbj) shown->set_active(on);
    for (const auto& shown : ar_offGbj) shown->set_active(!on);
}

}  // namespace murko
