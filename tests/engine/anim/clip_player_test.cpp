/*
 * Plays small animation sets and timelines on spawned objects and checks poses, events and states
 * after a counted number of frames. The expected numbers rest on 60 frames a second, so 6 frames
 * make 0.1 seconds. Puppet supplies fields to animate and records the events it hears;
 * AnimatorTest gives it a body with a rest pose other than zero, so that offsets and absolute
 * values cannot be confused. The timeline tests run the same kind of clip without states.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/timeline.h"
#include "engine/content/type.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Puppet : public Component {
public:
    static void describe(Type<Puppet>& type) {
        type.field("glow", &Puppet::glow);
        type.field("tint", &Puppet::tint);
        type.message("step", [](Puppet& self) { self.heard += 's'; });
        // Disables the player from inside one of its own events, which is the awkward moment that
        // the unbox test is about. It leaves no mark in heard.
        type.message("hold", [](Puppet& self) { self.get<ClipPlayer>()->set_enabled(false); });
        type.operation("say", &Puppet::say);
    }
    void say(const std::string& text) { heard += text; }

    float glow = 7;
    Color tint = Color::red;
    std::string heard;
};
ENGINE_COMPONENT(Puppet);

// Shared by the animator tests, whose expected numbers come from here. A part named "." is the
// animated object itself, and "body, head" gives two parts the same curves.
constexpr const char* biped = R"(
idle: {length: 1, loop: true, parts: {body: {y: 0.5}, tail: {rx: 10}}}
run: {length: 1, loop: true, speed_by: speed, parts: {leg: {x: [0, 6]}}, events: {0: step, 0.5: step}}
attack: {length: 0.5, next: idle, fade: 0.1, parts: {"body, head": {y: 2, rz: 20, scale: 3}}}
flash: {parts: {.: {Puppet.glow: 1}, head: {active: false}}}
unbox: {length: 1, fade: 0, parts: {body: {x linear: [0, 1]}}, events: {0.21: hold, 0.211: step}}
cast: attack
)";

class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest() { application->resources().add_file("anim/biped.anim.yaml", biped); }

    // The argument is pasted into the YAML, so it can be the path of a set or a whole set written
    // inline.
    Animator& model(const std::string& animations = "anim/biped") {
        root = &spawn("Animator: {animations: " + animations + "}" + R"(
Puppet: {}
children:
  body:
    position: [0, 1, 0]
    rotation: [0, 0, 30]
    scale: 2
    children:
      axe: {children: {head: {}}}
      head: {}
      leg: {}
      leg#2: {}
)");
        body = root->find("body");
        return *root->get<Animator>();
    }

    Object* root = nullptr;
    Object* body = nullptr;
};

TEST_F(AnimatorTest, BlendsOffsetsOntoTheRestPoseAndMovesOnToTheNextState) {
    Animator& animator = model();
    frames();
    // The rest height 1 plus idle's offset of 0.5.
    EXPECT_FLOAT_EQ(body->local_position().y, 1.5f);

    // The set has no state called "attack 4"; the values below are those of attack.
    animator.play("attack 4");
    frames(3);
    // Three frames are half of the 0.1 second fade: halfway between idle's 1.5 and attack's 1 + 2
    // = 3.
    EXPECT_NEAR(body->local_position().y, 2.25f, 1e-4f);
    frames(10);
    EXPECT_NEAR(body->local_euler().z, 50, 1e-2f);
    // Position and rotation are added to the rest pose, but scale multiplies it: 2 * 3 = 6.
    EXPECT_EQ(body->local_scale(), Vec3::all(6));
    EXPECT_EQ(body->find("head")->local_position().y, 2);
    // The axe comes first among the children and has a head of its own, yet the part name must
    // pick the head directly below the body.
    EXPECT_EQ(body->find("axe/head")->local_position().y, 0);

    // By now 43 frames have passed, beyond attack's 0.5 seconds, so its next state has taken over.
    frames(30);
    EXPECT_EQ(animator.state(), "idle");
    EXPECT_NEAR(body->local_euler().z, 30, 1e-2f);
    EXPECT_EQ(body->find("head")->local_position().y, 0);

    body->set_local_scale(Vec3::all(5));
    frames();
    animator.play("cast");
    frames(10);
    EXPECT_EQ(body->local_scale(), Vec3::all(15)) << "what gameplay set meanwhile is the new rest pose";
}

TEST_F(AnimatorTest, ALoopRunsAtItsParameterAndRestartsOnlyWhenToldWhere) {
    Animator& animator = model();
    animator.set_float("speed", 2);
    for (int i = 0; i < 40; ++i) {
        animator.play("run");
        frames();
    }
    // 40 frames at speed 2 cover 1.333 seconds, which is 0.333 into the second round, and 0.333 *
    // 6 = 2. Playing the running state again each frame must not restart it. Both children named
    // leg follow the one part.
    EXPECT_NEAR(body->child(2).local_position().x, 2, 1e-3f);
    EXPECT_NEAR(body->child(3).local_position().x, 2, 1e-3f);
    // The steps at 0 and 0.5 and the one at the start of the second round; the next would come at
    // 1.5.
    EXPECT_EQ(root->get<Puppet>()->heard, "sss");

    animator.play("run", 0.8f);
    frames();
    // One frame at speed 2 adds 0.033 to 0.8, and 0.833 * 6 = 5. The events skipped by the jump
    // are not sent.
    EXPECT_NEAR(body->child(2).local_position().x, 5, 1e-3f);
    EXPECT_EQ(root->get<Puppet>()->heard, "sss");
}

TEST_F(AnimatorTest, AnEventCanHoldItOnTheSpot) {
    Animator& animator = model();
    root->set_active(false);
    // Played while hidden, so the request has to survive until the object is shown.
    animator.play("unbox", 0);
    root->set_active(true);
    frames(40);
    // The events at 0.21 and 0.211 both fall within the 13th frame. The hold must stop the clip
    // exactly at its own time and keep the step behind it from being sent.
    EXPECT_NEAR(body->local_position().x, 0.21f, 1e-5f);
    EXPECT_EQ(root->get<Puppet>()->heard, "");

    animator.set_enabled(true);
    // Enabling resumes from 0.21 instead of starting over: the remaining 0.79 seconds fit into 80
    // frames, and the pending step is heard once.
    frames(80);
    EXPECT_EQ(body->local_position().x, 1);
    EXPECT_EQ(root->get<Puppet>()->heard, "s");
}

TEST_F(AnimatorTest, HidingItStartsItAfreshWithEverythingHandedBack) {
    Animator& animator = model();
    animator.play("flash");
    frames();
    EXPECT_EQ(root->get<Puppet>()->glow, 1);
    EXPECT_FALSE(body->find("head")->active());

    root->set_active(false);
    root->set_active(true);
    frames();
    EXPECT_EQ(animator.state(), "idle");
    EXPECT_EQ(root->get<Puppet>()->glow, 7);
    EXPECT_TRUE(body->find("head")->active());
}

TEST_F(AnimatorTest, AnExtendedSetAmendsStatesAndItsAliasesFollow) {
    Animator& animator = model("{extends: anim/biped, attack: {like: attack, parts: {body: {y: 4}}}}");
    animator.play("cast");
    frames(10);
    // The body's height is amended to 1 + 4 = 5, while its scale of 2 * 3 still comes from the
    // original attack. The alias cast leads to the amended state.
    EXPECT_EQ(body->local_position().y, 5);
    EXPECT_EQ(body->local_scale().x, 6);

    animator.play("dance 2");
    // An unknown state is reported by name and leaves the current one playing.
    EXPECT_THAT(take_failures(), ElementsAre(HasSubstr("dance 2")));
    EXPECT_EQ(animator.state(), "attack");
}

TEST_F(AnimatorTest, FaultySetsAreRefusedWithTheirPlace) {
    // Each set is paired with a piece of the message it must cause. All are a single line long,
    // hence the ":1" expected below.
    const std::pair<const char*, const char*> cases[] = {
        {"a: {next: b}", "no state 'b'"},
        {"{a: b, b: a}", "back to itself"},
        {"extends: anim/bad", "extends itself"},
        {"a: {lenght: 1}", "lenght"},
        {"a: {loop: true}", "length"},
        {"a: {parts: {p: {x: [0, 1]}}}", "length"},
        {"a: {parts: {p: {x: {1: 0, 0.5: 1}}}}", "rise"},
        {"a: {parts: {p: {x wobbly: 1}}}", "wobbly"},
        {"a: {parts: {p: {Puppet.shine: 1}}}", "Puppet.shine"},
        {"a: {parts: {p: {Puppet.glow.a: 1}}}", "Puppet.glow"},
        {"a: {length: 1, events: {2: step}}", "after"},
    };
    for (const auto& [yaml, problem] : cases) {
        // A fresh start for each case, since they all use the same file name.
        restart();
        application->resources().add_file("anim/bad.anim.yaml", yaml);
        EXPECT_THAT([] { AnimationSet::load("anim/bad"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(HasSubstr("bad.anim.yaml:1"), HasSubstr(problem))))
            << yaml;
    }
}

using TimelineTest = test::EngineTest;

TEST_F(TimelineTest, PlaysSeeksHoldsItsEndAndStops) {
    Object& scene = spawn(R"(
Puppet: {}
Timeline:
  autoplay: false
  bindings: {late: {call: Puppet.say, with: done}}
  clip:
    parts:
      .: {Puppet.tint linear: {0: "#000000", 4: "#ffffff"}}
      flare: {active: {0: false, 3: true}}
    events: {2: step, 6: late}
children: {flare: {active: false}}
)");
    Timeline& timeline = *scene.get<Timeline>();
    const Puppet& puppet = *scene.get<Puppet>();
    frames(5);
    EXPECT_EQ(puppet.tint, Color::red);
    // The last event sets the duration, as it comes later than the last key at 4.
    EXPECT_EQ(timeline.duration(), 6);

    timeline.play();
    frames(60);
    // One second into a linear fade of four seconds, starting from black.
    EXPECT_NEAR(puppet.tint.g, 0.25f, 1e-4f);
    EXPECT_FALSE(scene.find("flare")->active());
    timeline.seek(5.4f);
    frames(60);
    EXPECT_TRUE(scene.find("flare")->active());
    // Seeking to 5.4 passes over the step at 2 without sending it, so only the bound call at 6 is
    // heard.
    EXPECT_EQ(puppet.heard, "done");
    EXPECT_EQ(timeline.time(), 6);
    EXPECT_FALSE(timeline.playing());

    timeline.stop();
    frames();
    EXPECT_EQ(puppet.tint, Color::red);
    EXPECT_FALSE(scene.find("flare")->active());
}

TEST_F(TimelineTest, AnEffectScalesWhatItsSpawnerSetAndReplaysWhenShownAgain) {
    Object& effect = spawn(R"(
Puppet: {}
Timeline: {clip: {length: 0.5, parts: {.: {scale: [0.5, 2], Puppet.tint.a: [1, 0]}}}}
)");
    effect.set_local_scale(Vec3::all(3));
    frames(40);
    // The curve's end value 2 multiplies the 3 set after spawning.
    EXPECT_EQ(effect.local_scale(), Vec3::all(6));
    EXPECT_EQ(effect.get<Puppet>()->tint, Color::red.with_alpha(0));

    effect.set_active(false);
    frames();
    effect.set_active(true);
    // With time stopped, the frame shows the very start of the clip: 3 * 0.5. Had the scale of 6
    // been kept as the base, this would be 3.
    time().scale = 0;
    frames();
    EXPECT_EQ(effect.local_scale(), Vec3::all(1.5f));
}

}  // namespace
}  // namespace engine
