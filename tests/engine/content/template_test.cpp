/*
 * Turns short YAML texts into objects and checks the tree, the component fields and the errors
 * that come of them. Gadget and FancyGadget are the components the texts name, and what Gadget's
 * describe registers is what a text can set or call. The later tests call prepare in slices while
 * a worker composes the files, and they block that worker with a promise so that the order of
 * events is fixed. Such a promise has to be fulfilled before anything waits for the worker again,
 * or the test would never end.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>

#include "engine/content/type.h"
#include "engine/engine.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Gadget : public Component {
public:
    enum class Mode { idle, armed };

    static void describe(Type<Gadget>& type) {
        type.field("power", &Gadget::power);
        type.field("mode", &Gadget::mode);
        type.field("tint", &Gadget::tint);
        type.field("links", &Gadget::links);
        type.field("spawns", &Gadget::spawns);
        type.field("on_use", &Gadget::on_use);
        type.operation("boost", &Gadget::boost);
    }

    void boost(int amount) { power += amount; }

    int power = 1;
    // Not registered in describe, so no text can set it and a copied component starts again from
    // 0.
    int passing = 0;
    Mode mode = Mode::idle;
    Color tint;
    std::vector<Ref<Gadget>> links;
    Template spawns;
    Binding on_use;
};
ENGINE_COMPONENT(Gadget);

// Adds nothing of its own and uses the inherited describe. get<Gadget>() finds it as well, which
// the tests below rely on when they reach a FancyGadget through its base.
class FancyGadget : public Gadget {};
ENGINE_COMPONENT(FancyGadget);

// Keeps the order of children(), so comparisons with ElementsAre check the order as well as the
// names.
std::vector<std::string> child_names(const Object& parent) {
    std::vector<std::string> names;
    for (const Object* child : parent.children()) names.push_back(child->name());
    return names;
}

using Templates = test::EngineTest;

TEST_F(Templates, InheritNestAndTakeParameters) {
    // The values under params are defaults. With n = 3 power becomes 3*2+1 = 7, and halving the
    // grey 80 gives 40 in each colour channel while alpha stays FF.
    define(
        "part",
        "{params: {n: 1, fur: '#808080'}, Gadget: {power: $(n*2+1), tint: $(fur*0.5)}, children: {tip: {}}}");
    define("base", R"(
params: {hat: false}
extends: part
Gadget: {mode: armed}
children:
  arm: {extends: part, with: {n: 5}}
  leg: {}
  hat: {if: $hat}
)");
    // This text changes what it inherits: "leg: false" drops a child, "arm/tip" reaches into a
    // nested one, and repeat makes a child per count or list entry, with $(i) or $item in its
    // name. For i = 1 the position is 90 and -1/4 = -0.25, so the division keeps its fraction.
    Object& made = spawn(R"(
extends: base
with: {n: 3, hat: true}
children:
  leg: false
  arm/tip: {tag: sharp}
  slot ($(i)): {repeat: 2, position: [$(i*90), $(-i/4)]}
  $item: {repeat: [first], index: 0}
)");
    const Gadget& gadget = *made.get<Gadget>();
    EXPECT_EQ(gadget.power, 7);
    EXPECT_EQ(gadget.mode, Gadget::Mode::armed);
    EXPECT_EQ(to_hex(gadget.tint), "404040FF");
    // Index 0 puts "first" ahead of the inherited children. Then come part's tip, base's arm and
    // hat, and last the new slots; leg is gone.
    EXPECT_THAT(child_names(made), ElementsAre("first", "tip", "arm", "hat", "slot (0)", "slot (1)"));
    // The arm was given its own n, 5*2+1 = 11, and the 3 passed to the outer template does not
    // reach it.
    EXPECT_EQ(made.find("arm")->get<Gadget>()->power, 11);
    EXPECT_EQ(find_with_tag("sharp"), made.find("arm/tip"));
    EXPECT_EQ(made.find("slot (1)")->position(), Vec3(90, -0.25f, 0));
}

TEST_F(Templates, EachCopyRefersToItsOwnTree) {
    const Template linked = define("linked", R"(
Gadget: {}
children:
  box: {children: {bulb: {FancyGadget: {}}}}
  switch:
    Gadget:
      links: [.., ^bulb, /box/bulb]
      on_use: [{on: ^bulb, call: Gadget.boost, with: 4}, {call: Gadget.boost, with: 1}, {on: ../box, call: set_active, with: false}]
)");
    Object& first = instantiate(linked);
    // The copy is made from an instance whose links are already resolved, so they must be turned
    // from the first tree to the second.
    Object& second = duplicate(first);
    Gadget &bulb = *second.find("box/bulb")->get<Gadget>(), &lever = *second.find("switch")->get<Gadget>();
    EXPECT_THAT(lever.links, ElementsAre(second.get<Gadget>(), &bulb, &bulb));
    // Runs the three calls in one go: boost by 4 takes bulb from 1 to 5, boost without a target
    // lands on the lever itself, 1 to 2, and switching off box leaves the bulb inside it no longer
    // live.
    lever.on_use.invoke();
    EXPECT_EQ(bulb.power, 5);
    EXPECT_EQ(lever.power, 2);
    EXPECT_FALSE(bulb.live());
    EXPECT_EQ(first.find("box/bulb")->get<Gadget>()->power, 1);
}

TEST_F(Templates, ACopiedComponentKeepsItsExactTypeAndDeclaredFields) {
    Gadget& original = *define("option", "FancyGadget: {power: 9}").get<Gadget>();
    original.passing = 5;
    // The argument is a Gadget reference to a FancyGadget, so the copy has to go by the
    // component's real type and not by the type it is passed as.
    const Gadget& copy = Object::create("item").add_copy(original);
    EXPECT_EQ(copy.type_info().name, "FancyGadget");
    EXPECT_EQ(copy.power, 9);
    EXPECT_EQ(copy.passing, 0);
    // The original belongs to the template's prototype, which a search of the scene does not find,
    // so the copy is the one met.
    EXPECT_EQ(find_component<Gadget>(), &copy);
}

TEST_F(Templates, FaultsAreNamedWithFileAndLine) {
    // Declares no parameters, so the case that hands it an n must be refused.
    define("plain", "Gadget: {}");
    const struct {
        const char *second_line, *problem;
    } cases[] = {{"Gizmo: {}", "no component 'Gizmo'"},
                 {"Gadget: {pwer: 1}", "no field 'pwer'"},
                 {"Gadget: {power: 1.5}", "expected a whole number"},
                 {"Gadget: {mode: off}", "none of idle, armed"},
                 {"Gadget: {spawns: ../secret}", "no resource"},
                 {"Gadget: {links: [nobody]}", "no object 'nobody'"},
                 {"Gadget: {on_use: Gadget.blast}", "no operation"},
                 {"Gadget: {on_use: Gadget.boost}", "expected a whole number"},
                 {"Gadget: {power: $(n+1)}", "no parameter 'n'"},
                 {"children: {a: {extends: plain, with: {n: 1}}}", "no parameter 'n'"},
                 {"children: {a/b: {}}", "no child 'a'"},
                 {"extends: faulty", "contains itself"},
                 {"tag: y", "twice"},
                 {"scale: ]", "expected node"}};
    for (const auto& c : cases) {
        try {
            instantiate(define("faulty", std::string("tag: x\n") + c.second_line));
            ADD_FAILURE() << c.second_line << " was accepted";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr("faulty.yaml:2: ")) << c.second_line;
            EXPECT_THAT(error.what(), HasSubstr(c.problem));
        }
    }
    EXPECT_TRUE(scene_roots().empty());
}

TEST_F(Templates, AFaultMetWhilePreparingIsNamedWithFileAndLineAndLeavesNothing) {
    // One in the files, which the worker composes, and two met as the tree is built here.
    const struct {
        const char *second_line, *problem;
    } cases[] = {{"Gadget: {power: $(n+1)}", "no parameter 'n'"},
                 {"Gizmo: {}", "no component 'Gizmo'"},
                 {"Gadget: {pwer: 1}", "no field 'pwer'"}};
    for (const auto& c : cases) {
        define("faulty", std::string("tag: x\n") + c.second_line);
        // The valid child a comes before the faulty b, and the error must still name the inner
        // file rather than outer.
        const Template outer = define("outer", "children: {a: {Gadget: {}}, b: {extends: faulty}}");
        // The second attempt shows that a failed template reports its fault again instead of
        // passing for prepared.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                // A slice without a moment to spare still takes a step.
                while (!outer.prepare(std::chrono::steady_clock::now())) {
                }
                ADD_FAILURE() << c.second_line << " was accepted";
            } catch (const ContentError& error) {
                EXPECT_THAT(error.what(), HasSubstr("faulty.yaml:2: ")) << c.second_line;
                EXPECT_THAT(error.what(), HasSubstr(c.problem));
            }
        }
        EXPECT_THROW(outer.prototype(), ContentError);
    }
    EXPECT_TRUE(scene_roots().empty());
}

TEST_F(Templates, ASliceOfPreparingNeverWaitsForTheWorker) {
    // A frame that waited for the files gained nothing, and on a busy machine woke up long after its slice.
    const Template pre = define("pre", "Gadget: {power: 3}\nchildren: {a: {Gadget: {}}}");
    std::promise<void> release;
    // Occupies the worker until release is fulfilled. The shared_future can be copied, and so can
    // the job that holds it.
    application->resources().worker().post([held = release.get_future().share()] { held.wait(); });
    const auto asked = std::chrono::steady_clock::now();
    // The slice may last a minute, so a prepare that waited for the blocked worker would use it up
    // and exceed the 30 seconds allowed below.
    EXPECT_FALSE(pre.prepare(asked + std::chrono::minutes(1)));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(30));
    release.set_value();
    while (!pre.prepare(std::chrono::steady_clock::now())) {
    }
    EXPECT_EQ(pre.get<Gadget>()->power, 3);
    EXPECT_THAT(child_names(pre.prototype()), ElementsAre("a"));
}

// An entered scene's files are composed again for a reload, but held back from its first frames; a reload
// that asks for them meanwhile must not wait out that time.
class ReloadedScene : public Templates {
protected:
    // The member scene is initialised before this body runs, so its file is defined by the time
    // load_scene names it.
    ReloadedScene() {
        application->load_scene("room");
        frames();
        pass_worker();
    }

    /// Returns once the worker has passed whatever it was let go.
    void pass_worker() {
        // The job goes behind other work that is free to run but does not wait for work still held
        // back. Capturing by reference works because the function stays until the job has run.
        std::promise<void> passed;
        application->resources().worker().post_behind([&] { passed.set_value(); });
        passed.get_future().wait();
    }

    const Template scene = define("scene/room", "children: {a: {Gadget: {power: 4}}}");
};

TEST_F(ReloadedScene, PreparingLetsItsComposingGoAtOnce) {
    ASSERT_FALSE(scene.built());
    std::promise<void> release;
    application->resources().worker().post([held = release.get_future().share()] { held.wait(); });
    // Still held, so not composed yet however long the slice, and now behind the busy worker.
    EXPECT_FALSE(scene.prepare(std::chrono::steady_clock::now() + std::chrono::minutes(1)));
    release.set_value();
    // Returns after the composing only if prepare has let it go; otherwise it would still be held
    // and the next prepare would return false.
    pass_worker();
    EXPECT_TRUE(scene.prepare(std::chrono::steady_clock::now() + std::chrono::minutes(1)));
    EXPECT_EQ(scene.prototype().find("a")->get<Gadget>()->power, 4);
}

TEST_F(ReloadedScene, ItsPrototypeLetsItsComposingGoAtOnce) {
    const auto asked = std::chrono::steady_clock::now();
    // Needs the finished tree in one call, so here the composing has to be waited for, unlike in
    // prepare.
    EXPECT_EQ(scene.prototype().find("a")->get<Gadget>()->power, 4);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(400));  // held for 500
}

TEST_F(Templates, AFolderListsItsOwnWholeTemplates) {
    // Neither the subfolder's template nor "monk/d", which merely begins with the same letters,
    // belongs to "mon". b is defined before a, yet the list comes back as a, b.
    for (const char* path : {"mon/b", "mon/a", "mon/deep/c", "monk/d"}) define(path, "{}");
    // Neither a partial template nor an animation file counts as a whole template.
    define("mon/base", "partial: true");
    resources().add_file("mon/walk.anim.yaml", "{}");
    EXPECT_THAT(resources().templates_in("mon"),
                ElementsAre(Template::find("mon/a"), Template::find("mon/b")));
}

}  // namespace
}  // namespace engine
