/*
 * Ties the hero to the engine: it declares what templates set and saves keep, sets the hero up,
 * and passes on frames, turns and touched items. Creation finds the components and bounds the
 * level; the start then works out the stats and, for a hero that was not loaded, fills its pools.
 * Turn changes arrive from the start until it is disabled.
 */
#include "units/hero/hero.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/collider.h"
#include "equipment/hero_equip.h"
#include "record/core.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "units/hero/heroSkin.h"

namespace murko {
namespace {

void describeBaseStats(Type<hero>& type) {
    type.field("stat_str_b", &hero::stat_str_b);
    type.field("stat_dex_b", &hero::stat_dex_b);
    type.field("stat_int_b", &hero::stat_int_b);
    type.field("stat_con_b", &hero::stat_con_b);
    type.field("physicalDmg_b", &hero::physicalDmg_b);
    type.field("physicalDmgPer_b", &hero::physicalDmgPer_b);
    type.field("magicalDmg_b", &hero::magicalDmg_b);
    type.field("magicalDmgPer_b", &hero::magicalDmgPer_b);
    type.field("maxHp_b", &hero::maxHp_b);
    type.field("maxHpPer_b", &hero::maxHpPer_b);
    type.field("hp_regen_b", &hero::hp_regen_b);
    type.field("hp_regenPer_b", &hero::hp_regenPer_b);
    type.field("maxMp_b", &hero::maxMp_b);
    type.field("maxMpPer_b", &hero::maxMpPer_b);
    type.field("mp_regen_b", &hero::mp_regen_b);
    type.field("mp_regenPer_b", &hero::mp_regenPer_b);
    type.field("maxPhysicalProtect_b", &hero::maxPhysicalProtect_b);
    type.field("maxMagicalProtect_b", &hero::maxMagicalProtect_b);
    type.field("blockChance_b", &hero::blockChance_b);
    type.field("criticalChance_b", &hero::criticalChance_b);
    type.field("criticalMultiply_b", &hero::criticalMultiply_b);
    type.field("moveSpeedMultiply_b", &hero::moveSpeedMultiply_b);
    type.field("maxStemina_b", &hero::maxStemina_b);
    type.field("lifeSteal_b", &hero::lifeSteal_b);
    type.field("dmgReflection_b", &hero::dmgReflection_b);
    type.field("backAttackDmg_b", &hero::backAttackDmg_b);
    type.field("moreCoin_b", &hero::moreCoin_b);
    type.field("skillUseCount_b", &hero::skillUseCount_b);
    type.field("reach_b", &hero::reach_b);
}

}  // namespace

void hero::describe(Type<hero>& type) {
    type.base<unit>();
    describeBaseStats(type);
    type.field("stat_class", &hero::stat_class);
    type.field("ar_baseSkill", &hero::ar_baseSkill);
    type.field("ar_passive", &hero::ar_passive);
    type.field("b_maxExp", &hero::b_maxExp);
    type.field("layer_physics", &hero::layer_physics);
    type.field("color_guide", &hero::color_guide);
    type.field("sr", &hero::sr);
    type.field("sound_death", &hero::sound_death);
    type.field("ar_sound_getHit", &hero::ar_sound_getHit);
    type.field("sound_launch", &hero::sound_launch);
    type.field("sound_levelUp", &hero::sound_levelUp);
    type.field("ar_sound_bounce", &hero::ar_sound_bounce);
    type.field("heroSkin", &hero::heroSkin);
    type.field("shadow", &hero::shadow);
    type.field("tr_skin_anchor", &hero::tr_skin_anchor);
    type.field("tr_skin", &hero::tr_skin);
    type.field("tr_skin_style", &hero::tr_skin_style);
    type.field("tr_form", &hero::tr_form);

    // isLoaded is saved with the rest, which is how on_start() tells a restored hero from a new
    // one.
    type.saved("isLoaded", &hero::isLoaded);
    type.saved("lv", &hero::lv);
    type.saved("_exp", &hero::_exp);
    type.saved("minExp", &hero::minExp);
    type.saved("maxExp", &hero::maxExp);
    type.saved("wasLevelUp", &hero::wasLevelUp);
    type.saved("_hp", &hero::_hp);
    type.saved("maxHp", &hero::maxHp);
    type.saved("_mp", &hero::_mp);
    type.saved("maxMp", &hero::maxMp);
    type.saved("_stemina", &hero::_stemina);
    type.saved("maxStemina", &hero::maxStemina);
    type.saved("_steminaDecimal", &hero::_steminaDecimal);
    type.saved("wasSteminaDcreased", &hero::wasSteminaDcreased);
    type.saved("hungryTurnCount", &hero::hungryTurnCount);
    type.saved("_physicalProtect", &hero::_physicalProtect);
    type.saved("_maxPhysicalProtect", &hero::_maxPhysicalProtect);
    type.saved("_magicalProtect", &hero::_magicalProtect);
    type.saved("_maxMagicalProtect", &hero::_maxMagicalProtect);
    type.saved("bl_deathFireMode", &hero::bl_deathFireMode);

    // boom and bullet send their blow under this very string, so renaming it here alone would
    // leave the hero unhurt by them.
    type.message("getDmg", &hero::getDmg);
}
ENGINE_COMPONENT(hero);

void hero::on_create() {
    unit::on_create();
    become_instance();
    // Done before on_start() works out the stats, so a stored 0 counts as 1 and 50,000 as 10,000.
    lv = engine::clamp(lv, 1, 10'000);  // a save may hold anything
    astarAi = get<engine::PathFollower>();
    coll_use = get<engine::Collider>();
}

void hero::on_start() {
    // The last child is left out of the search: of four, 0 to 2 are looked at. If several are
    // active the last of them wins, and with none skinN keeps its value.
    for (int n = 0; n + 1 < tr_skin_style->child_count(); ++n) {
        if (tr_skin_style->child(n).active_self()) skinN = n;
    }
    if (bl_deathFireMode) showDeathFire();
    // Until this line audioV is empty, which playSound() allows for.
    audioV = object().add<engine::AudioSource>();

    // The stats come first, as the pools below are filled up to the maximums. A restored hero
    // skips the filling, so its saved amounts are not topped up.
    checkStats(isLoaded, true);
    if (!isLoaded) {
        setHp(maxHp);
        set_mp(maxMp);
        set_stemina(maxStemina);
        maxExp = b_maxExp;
    }
    game::OnTurnChanged.add(*this, &hero::OnTurnChanged);
    // Set last, since the call and the test above still need the old value; from here a save marks
    // this hero as loaded.
    isLoaded = true;
}

void hero::on_frame() {
    tickPhysics();
    // A second tick at 30 frames makes 60 a second, the same as one tick at 60 frames.
    if (engine::time().target_frame_rate == 30) tickPhysics();
    showForm();
}

void hero::on_disable() { game::OnTurnChanged.remove(*this); }

void hero::on_trigger_enter(Object& other) {
    // A restored hero stands where it was saved until the floor is built; what lies there must stay.
    if (core::instance()->bl_continueGame) return;
    const auto isOther = [&](const Ref<Object>& used) { return used.get() == &other; };
    // The trigger can fire again for the same item, and the list of used ones keeps it from being
    // used twice. Objects are compared by address.
    if (other.tag() != "item" || std::ranges::any_of(ar_usedGbj, isOther)) return;
    other.send("use", *this);
    ar_usedGbj.emplace_back(other);
}

void hero::tryEquip(Object& item) { hero_equip::instance()->equip(item); }

void hero::playSound(const Sound& clip, bool forced) {
    if (!clip || !audioV) return;
    // Unforced, a clip is dropped while another plays. Forced, the stop clears the way, so the
    // test below passes and the new clip cuts in.
    if (forced) audioV->stop();
    if (!audioV->is_playing()) audioV->play_one_shot(clip);
}

void hero::showLog(const std::string& text, Color color) {
    gameUtil::ef_textLog(position().xy(), text, color, logScale, &object());
}

}  // namespace murko
