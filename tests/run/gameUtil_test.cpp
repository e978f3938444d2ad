#include "run/gameUtil.h"

#include "engine/content/type.h"
#include "engine/text/world_text.h"
#include "equipment/hero_equip.h"
#include "equipment/skills/equip_skill.h"
#include "record/strings/localStr.h"
#include "support/engine_fixture.h"
#include "support/run_fixture.h"

namespace murko {
namespace {

using Numbers = test::EngineTest;

TEST_F(Numbers, RoundingKeepsTheAverage) {
    for (const float value : {3.0f, 2.25f, -0.25f}) {
        int sum = 0;
        for (int n = 0; n < 4000; ++n) sum += gameUtil::floatToFInt(value);
        EXPECT_NEAR(sum / 4000.0, value, value == 3 ? 0 : 0.03);
    }
}

TEST_F(Numbers, LevelsAndAngles) {
    EXPECT_FLOAT_EQ(gameUtil::valueToFloatByLv({10, 0.1f}, 11), 20);
    EXPECT_EQ(gameUtil::valueToIntByLv({3, 0.25f}, 4), 5);
    EXPECT_FLOAT_EQ(gameUtil::AngleTo({1, 1}, {1, 0}), -90);
    EXPECT_EQ(gameUtil::AngleDir({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1);
}

class broadcast_ear : public Component {
public:
    static void describe(Type<broadcast_ear>& type) {
        type.message("OnHit", &broadcast_ear::OnHit);
        type.message("OnStartTurn", [](broadcast_ear& self) { *heard += self.object().name() + " "; });
    }

    static inline PerApp<std::string> heard;

private:
    void OnHit(const hit_event& hit) { *heard += engine::format("{0}{1} ", object().name(), hit.count); }
};
ENGINE_COMPONENT(broadcast_ear);

using Toolbox = test::RunTest;

TEST_F(Toolbox, TheBroadcastReachesSlotsThenGearAndSetBonusesOnlyAtTheTurnsStart) {
    start_run();
    Object::create("set", &*core::instance()->box_series).add<broadcast_ear>();
    Object::create("gear", &*core::instance()->box_wear_equip()).add<broadcast_ear>();
    Object::create("bag", &*core::instance()->box_wear_inven).add<broadcast_ear>();
    Object& slot = Object::create("slot", &*hero_equip::instance()->box_equip);
    slot.add<broadcast_ear>();

    gameUtil::event_OnHit(slot, slot, 2);
    gameUtil::event_OnStartTurn();
    EXPECT_EQ(*broadcast_ear::heard, "slot2 gear2 slot gear set ");
}

TEST_F(Toolbox, ADamageNumberIsHeadedByWhatMadeItLarge) {
    start_run();
    const auto shown = [](const dmg& hit, int amount, bool fromBehind) -> std::string {
        const size_t before = engine::scene_roots().size();
        gameUtil::ef_textDmg({}, hit, amount, fromBehind);
        if (engine::scene_roots().size() == before) return "nothing";
        return engine::scene_roots().back()->get_below<engine::WorldText>()->text;
    };
    const std::string back = localStr::getStr("backAttack"), critical = localStr::getStr("critical");
    EXPECT_EQ(shown({}, 7, false), "\n7");
    EXPECT_EQ(shown({.isCritical = true}, 7, true), "<size=1.5>" + back + " " + critical + "</size>\n7");
    EXPECT_EQ(shown({.type = dmg::en_type::deathFire}, 7, true), "7");
    EXPECT_EQ(shown({}, 0, true), "nothing");
}

TEST_F(Toolbox, ASkillsDamageIsDescribedWithItsShareOfTheHerosPower) {
    start_run();
    const struct {
        dmg::en_type type;
        float ratio;
        const char* text;
    } cases[] = {
        {dmg::en_type::physical, 0, "(25 physical damage)"},
        {dmg::en_type::physical, 0.02f, "<color=#ffa500ff>25 + Attack 50.0%</color> physical damage"},
        {dmg::en_type::direct, 0.02f, "25 direct damage"},
        {dmg::en_type::hungry, 0, ""}};
    equip_skill& skill = Object::create("skill").add<equip_skill>();
    skill.dmgAmount_b = {12.5f, 0};
    for (const auto& c : cases) {
        skill.dmgType = c.type;
        skill.dmgRatioPower_b = c.ratio;
        EXPECT_EQ(gameUtil::getSkillDmgDesc(skill, nullptr, 2), c.text);
    }
}

}  // namespace
}  // namespace murko
