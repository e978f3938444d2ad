/*
 * Drives the sound hub through a recording output and checks which clips play, at what volume and
 * after which calls. The fixture hands that output to the engine before a hub is spawned; a test
 * then calls the hub and reads back volumes, a count of starts or the engine's list of playing
 * clips. The choice of a track for a situation is a plain function, checked without the engine.
 */
#include <set>

#include "engine/audio/audio.h"
#include "engine/base/build_settings.h"
#include "engine/storage/storage.h"
#include "record/sound/bgm_choice.h"
#include "record/sound/sound_manager.h"
#include "support/engine_fixture.h"
#include "support/recording_output.h"

namespace murko {
namespace {

using Volumes = test::RecordingOutput::Volumes;
using Paths = std::vector<std::string>;

class SoundHub : public test::EngineTest {
protected:
    SoundHub() : EngineTest({.resource_roots = engine::build_settings().resource_roots()}) {
        application->provide<engine::AudioOutput>(output);
    }

    // Spawns a new hub on each call, so a test that needs the same one again keeps the reference.
    // autoStartBgm sets bgm/lobby playing, which the tests count on.
    sound_manager& hub() {
        return *spawn(R"(sound_manager: {ar_bgm: [bgm/lobby], autoStartBgm: true,
                           ar_sound: [sound/victory, sound/Coin0, sound/Coin1, sound/Coin2]})")
                    .get<sound_manager>();
    }
    Paths playing() { return application->system<engine::Audio>().playing(); }

    std::shared_ptr<test::RecordingOutput> output = std::make_shared<test::RecordingOutput>();
};

TEST_F(SoundHub, TheSoundSwitchSilencesAllAndTheMusicSwitchOnlyMusic) {
    engine::prefs().set("option_sound", 0);
    hub().playOneShot("victory");
    frames();
    EXPECT_EQ(output->volumes(), (Volumes{{"lobby.ogg", 0}, {"victory.wav", 0}}));
    sound_manager::soundOnOff();
    frames();
    EXPECT_EQ(output->volumes(), (Volumes{{"lobby.ogg", 1}, {"victory.wav", 1}}));
    sound_manager::bgmOnOff();
    frames();
    EXPECT_EQ(output->volumes(), (Volumes{{"lobby.ogg", 0}, {"victory.wav", 1}}));
    // The default of 1 would come back if nothing had been stored, so 0 proves that the switch was
    // saved.
    EXPECT_EQ(engine::prefs().get("option_bgm", 1), 0);
}

TEST_F(SoundHub, ATrackRestartsOnlyWhenItIsNotPlaying) {
    sound_manager& sounds = hub();
    for (const char* name : {"lobby", "Skeletons LOOP", "Skeletons LOOP"}) {
        sounds.playBgm(name);
        frames();
    }
    // The first start is the lobby track that the hub began by itself, the second is "Skeletons
    // LOOP"; asking for a track that is already playing adds none.
    EXPECT_EQ(output->starts, 2);
    sounds.stopBgm();
    EXPECT_EQ(playing(), Paths{});
    sounds.playBgm("Skeletons LOOP");
    EXPECT_EQ(playing(), Paths{"bgm/Skeletons LOOP"});
    sounds.playBgm("never written");
    EXPECT_EQ(playing(), Paths{});
}

TEST_F(SoundHub, ObjectsPlayTheirSoundOrOneOfItsVariants) {
    hub().stopBgm();
    engine::Object& coin = spawn("{sound_awake: {code: Coin0}, sound_destroy: {code: Coin, randomRange: 3}}");
    frames();
    EXPECT_EQ(playing(), Paths{"sound/Coin0"});
    // Forty switches, off first, make twenty off-and-on pairs. Each pair adds one sound, so with
    // the first Coin0 the list holds 1 + 20 = 21, repeats included; Coin1 and Coin2 have to come
    // from the random draws.
    for (int i = 0; i < 40; ++i) coin.set_active(i % 2 == 1);
    const Paths heard = playing();
    EXPECT_EQ(heard.size(), 21u);
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 3u);
}

TEST_F(SoundHub, AnUnknownSoundIsAnErrorButAMissingHubIsSilent) {
    // No hub has been spawned yet, so the single failure counted below belongs to "kazoo".
    sound_manager::playOnHub("victory");
    hub().playOneShot("kazoo");
    EXPECT_EQ(take_failures().size(), 1u);
}

TEST_F(SoundHub, TheScenesHubsHoldTheSoundsThatCodeAsksFor) {
    const auto play = [](std::initializer_list<const char*> names) {
        for (const char* name : names) sound_manager::playOnHub(name);
    };
    engine::instantiate(engine::Template::load("sound/hub_lobby"));
    EXPECT_EQ(playing(), Paths{"bgm/lobby"});
    play({"click", "equipWear", "magic_conjure_charge1_03", "ice_blast_projectile_spell_02"});
    engine::instantiate(engine::Template::load("sound/hub_game"));
    play({"click", "equipWear", "purchase", "getItem", "Coin0", "Coin1", "Coin2", "eat", "barrel",
          "door_wood0", "door_metal0", "Mystery HARP"});
    // One track, 4 sounds asked for in the lobby and 12 in the game make 17. click and equipWear
    // are asked for twice and count twice; a sound that did not play would leave the sum short.
    EXPECT_EQ(playing().size(), 17u);
}

TEST_F(SoundHub, EveryTrackThatARunCanChooseExists) {
    for (int act = 1; act <= 6; ++act) {
        for (bgm_situation now : {bgm_situation{},
                                  {.story = true, .firstFloor = true},
                                  {.story = true, .lastFloor = true},
                                  {.heroDead = true},
                                  {.campFloor = true},
                                  {.bossFloor = true, .bossFighting = true}}) {
            now.realAct = act;
            if (const auto name = chooseBgm(now)) sound_manager::Clip::load("bgm/" + std::string(*name));
        }
    }
    EXPECT_EQ(take_failures(), Paths{});
}

// Several flags are set at once to show which rule wins: with story, the last floor beats a dead
// hero, and a dead hero beats a boss fight. An empty name and nullopt are different answers, so
// the expected values keep them apart.
TEST(BgmChoice, TheFirstRuleThatAppliesDecides) {
    const struct {
        bgm_situation now;
        std::optional<std::string_view> track;
    } cases[] = {
        {{.realAct = 4, .story = true, .firstFloor = true}, "Frozen Landscape"},
        {{.realAct = 2, .story = true, .firstFloor = true}, std::nullopt},
        {{.realAct = 6, .story = true, .lastFloor = true, .heroDead = true, .bossFloor = true},
         "Wasteland Combat Loop"},
        {{.heroDead = true, .bossFloor = true, .bossFighting = true}, "Very Sparse Piano LOOP"},
        {{.story = true, .campFloor = true}, "Pretty Dungeon LOOP"},
        {{.lastFloor = true, .bossFloor = true}, ""},
        {{.bossFloor = true, .bossFighting = true}, "Skeletons LOOP"},
        {{.realAct = 4, .firstFloor = true}, "Espionage LOOP MOVING"},
        {{.realAct = 7}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(chooseBgm(c.now), c.track) << "case " << &c - cases;
}

}  // namespace
}  // namespace murko
