#pragma once

#include <array>
#include <optional>

#include "record/reward.h"

namespace murko {

/// Shows a reward, and whether it can be claimed.
class ui_reward : public Component {
public:
    static void describe(Type<ui_reward>& type);

    Ref<engine::Image> img;
    Ref<engine::Label> tx;
    std::array<Asset<engine::Sprite>, 3> ar_rewardSprite;  ///< by reward::en_type
    std::vector<Ref<engine::Button>> ar_interactiveBt;
    std::vector<Ref<Object>> ar_onGbj;   ///< shown while it can be claimed
    std::vector<Ref<Object>> ar_offGbj;  ///< shown while it cannot
    std::optional<murko::reward> reward;

    void setup(std::optional<murko::reward> shown);
    /// Without a reward it is never claimable.
    void setActive(bool claimable);

private:
    void on_create() override { setActive(false); }
};

}  // namespace murko
