/*
 * Drives trees of objects through frames and compares the order of what their components did with
 * an expected string. Callbacks, destructors, events and routines append words to one trace, which
 * take_trace() hands over and empties, so a test drops the trace first when it cares only for the
 * step that follows. Trees come from YAML text through spawn() or from templates registered with
 * define(), and frames() then carries out starts, frame steps, removals and scene changes. Memory
 * is watched apart from callbacks, through destructors that note a name or lower a counter.
 */
#include <gmock/gmock.h>
#include <chrono>

#include "engine/content/type.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Kept for one application: after restart() the trace reads empty, which TwoLifetimesShareNothing
// relies on.
PerApp<std::string> trace;

// The space goes between steps and not before the first, so noting "a" and then "b" gives "a b"
// and the expected strings need no padding.
void note(const std::string& step) { *trace += (trace->empty() ? "" : " ") + step; }
// Taking also empties, so two checks in a row see separate stretches of time.
std::string take_trace() { return std::exchange(*trace, {}); }

// Writes "name.step" to the trace for the callbacks it receives. Its described fields let YAML
// make it misbehave at creation, while each_frame lets a test run code of its own from inside a
// frame step.
class Tracer : public Component {
public:
    static void describe(Type<Tracer>& type) {
        type.field("hides", &Tracer::hides);
        type.field("stays", &Tracer::stays);
        type.field("other", &Tracer::other);
        // The payload type comes from the handler's parameter: sending 1 reaches hit(int), while
        // sending 1.5f is logged as a failure and does not arrive.
        type.message("hit", &Tracer::hit);
    }

    bool hides = false;
    bool stays = false;
    // Written in YAML as a path, such as inner or ../b/c, and resolved to the object in the same
    // copy of the tree.
    Ref<Object> other;
    // Not described to the type, so it is set from C++ after the object exists. It may throw, or
    // remove this very component.
    std::function<void()> each_frame;

private:
    void mark(const char* step) const { note(object().name() + "." + step); }
    void hit(int amount) {
        mark("hit");
        // An amount of 10 destroys the object in the middle of a delivery, which shows whether the
        // object's remaining receivers still hear the message.
        if (amount > 9) object().destroy();
    }
    void on_create() override {
        mark("create");
        // Switching off during creation does not skip the enabling: the trace still has create,
        // enable and then disable, because the tree is created whole first.
        if (hides) object().set_active(false);
        if (stays) object().keep_across_scenes();
    }
    void on_enable() override { mark("enable"); }
    void on_start() override { mark("start"); }
    void on_frame() override {
        mark("frame");
        // Calling an empty std::function throws, and that would be logged as a failure of the
        // frame step.
        if (each_frame) each_frame();
    }
    void on_disable() override { mark("disable"); }
    void on_destroy() override { mark("destroy"); }
    void on_pause(bool paused) override { mark(paused ? "pause" : "resume"); }
};
ENGINE_COMPONENT(Tracer);

// Has no behaviour of its own; it serves as the owner of routines, so that stopping, removing or
// disabling the owner can be tested without extra notes in the trace.
class Runner : public Component {};
ENGINE_COMPONENT(Runner);

class Freed : public Component {
public:
    static void describe(Type<Freed>& /*type*/) {}
    // Noted from the destructor, not from on_destroy, so it marks when the memory goes. It reads
    // the object's name, hence the object must outlive its components during the freeing.
    ~Freed() override { note(object().name() + ".freed"); }
};
ENGINE_COMPONENT(Freed);

std::string names(std::span<Object* const> objects) {
    std::string text;
    for (const Object* object : objects) text += (text.empty() ? "" : " ") + object->name();
    return text;
}

// Counts the copies held by prototypes and spares too, so most tests compare it with a value taken
// beforehand instead of with a fixed number.
PerApp<int> alive;

/// Counts the components of its kind whose memory has not been freed.
class Counted : public Component {
public:
    Counted() { ++*alive; }
    ~Counted() override { --*alive; }
};
ENGINE_COMPONENT(Counted);

using Scene = test::EngineTest;

TEST_F(Scene, ATreeIsCreatedWholeBeforeItIsEnabledAndOnlyThenHidden) {
    Object& root = spawn(
        "{name: a, Tracer: {}, children: {pop: {Tracer: {hides: true}}, off: {active: false, Tracer: {}}}}");
    // Nothing is heard of "off": an inactive object is not even created until it is first switched
    // on.
    EXPECT_EQ(take_trace(), "a.create pop.create a.enable pop.enable pop.disable");
    frames();
    EXPECT_EQ(take_trace(), "a.start a.frame");
    root.find("off")->set_active(true);
    root.find("pop")->set_active(true);
    frames();
    // "off" goes through create now, while "pop", created earlier, is only enabled. Both get their
    // start in this frame, since pop was hidden before its first one came.
    EXPECT_EQ(take_trace(),
              "off.create off.enable pop.enable off.start pop.start a.frame off.frame pop.frame");
}

TEST_F(Scene, ADestroyedObjectVanishesAtOnceButStaysReadableUntilTheRemoval) {
    Object& root = spawn("children: {rat: {tag: enemy, Tracer: {}}}");
    const Ref<Object> rat = root.find("rat");
    const Ref<Tracer> tracer = rat->get<Tracer>();
    take_trace();
    rat->destroy();
    // The Refs, the searches by tag and name and the look-up by path must agree at once, though
    // the object still has its place under the parent.
    EXPECT_FALSE(rat || tracer || find_with_tag("enemy") || find_named("rat") || root.find("rat"));
    EXPECT_FALSE(rat->send("hit", 1));
    EXPECT_EQ(root.child_count(), 1);
    frames();
    EXPECT_EQ(take_trace(), "rat.disable rat.destroy");
    EXPECT_EQ(root.child_count(), 0);
    // A new object may reuse the freed slot. The old Ref must then throw instead of answering with
    // the newcomer's name.
    Object::create("takes its slot");
    EXPECT_THROW(rat->name(), std::logic_error);
}

// A few trees leave their lists one by one, many in one pass over each list; both must come to the same.
TEST_F(Scene, TreesDestroyedInOneFrameAreFreedInTurnAndTheRestKeepTheirPlaces) {
    for (const int walls : {4, 40}) {
        SCOPED_TRACE(walls);
        // The tag carries the number of walls because the root named "kept" is not destroyed at
        // the end of a round; with a shared tag the second round would find it too.
        const std::string tag = "wall" + std::to_string(walls);
        std::string yaml = "children: {";
        for (int n = 0; n < walls; ++n) yaml += "w" + std::to_string(n) + ": {tag: " + tag + ", Freed: {}}, ";
        yaml += "c: {tag: " + tag + ", Freed: {}, children: {c1: {tag: " + tag +
                ", Freed: {}}, c2: {Freed: {}}}}}";
        Object& root = spawn(yaml);
        Object& loose = spawn("{name: loose, tag: " + tag + ", Freed: {}}");
        spawn("{name: kept, tag: " + tag + ", Freed: {}}");

        // Every other wall from the back, a child before its parent, and a tree after its destroyed child.
        std::string freed, kept;
        // With four walls this destroys w3 and then w1, so freed reads "w3.freed w1.freed " in the
        // order of the calls. The survivors are put in front of one another, so kept reads "w0
        // w2", the order in which they stand in the tree.
        for (int n = walls - 1; n >= 0; --n) {
            const std::string name = "w" + std::to_string(n);
            if (n % 2 == 1) {
                root.find(name)->destroy();
                freed += name + ".freed ";
            } else {
                kept = name + (kept.empty() ? "" : " ") + kept;
            }
        }
        // c1 is queued by itself and again lies within c. It must be freed once, at its own turn,
        // and c's tree must then go without it: c1, c, c2.
        root.find("c/c1")->destroy();
        root.find("c")->destroy();
        loose.destroy();
        frames();
        EXPECT_EQ(take_trace(), freed + "c1.freed c.freed c2.freed loose.freed");
        EXPECT_EQ(names(root.children()), kept);
        EXPECT_EQ(names(find_all_with_tag(tag)), kept + " kept");
        EXPECT_EQ(find_named("loose"), nullptr);
        root.destroy();
        frames();
        take_trace();
    }
}

TEST_F(Scene, AFailingStepIsLoggedWithItsPathAndTheFrameGoesOn) {
    Object& root = spawn("{name: r, children: {a: {Tracer: {}}, b: {Tracer: {}}}}");
    // Only a's step throws. That b still notes its frame shows that the failure is caught for one
    // component and does not end the pass.
    root.child(0).get<Tracer>()->each_frame = [] { throw std::runtime_error("boom"); };
    frames();
    EXPECT_THAT(take_trace(), HasSubstr("b.frame"));
    // The logged text joins the exception's message, the object's path from its root and the
    // component's type.
    EXPECT_THAT(take_failures(), ElementsAre("boom at r/a (Tracer)"));
}

TEST_F(Scene, MessagesReachActiveReceiversAndCheckTheirPayload) {
    // b carries two components of one type, told apart in YAML by the #2, so a message to b should
    // be heard twice. c is inactive and should hear nothing.
    Object& root = spawn(
        "{name: a, Tracer: {}, children: {b: {Tracer: {}, Tracer#2: {}}, c: {active: false, Tracer: {}}}}");
    take_trace();
    root.broadcast("hit", 1);
    EXPECT_EQ(take_trace(), "a.hit b.hit b.hit");
    root.child(0).send("hit", 10);
    // The first Tracer destroys b on receiving 10, so the second gets no hit, but both are
    // disabled.
    EXPECT_EQ(take_trace(), "b.hit b.disable b.disable");
    root.send("hit", 1.5f);
    EXPECT_THAT(take_failures(), ElementsAre(HasSubstr("takes int, not float")));
}

TEST_F(Scene, EventsRaiseASnapshotAndForgetDeadOwners) {
    Event<int> event;
    Object &first = Object::create("first"), &second = Object::create("second");
    // The handler changes the event while it is being raised: it kills the owner of the next
    // handler and adds a new one. The dead owner's handler must be skipped, and the new one must
    // wait for the next raise.
    event.add(first, [&](int) {
        note("first");
        second.destroy();
        event.add(*application, [](int) { note("late"); });
    });
    event.add(second, [](int) { note("second"); });
    event.raise(0);
    // With "first" removed, the second raise reaches the late handler alone, giving "first late"
    // in total.
    event.remove(first);
    event.raise(0);
    EXPECT_EQ(take_trace(), "first late");
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    Object& arm = spawn("{position: [1, 0], rotation: [0, 0, 90], scale: 2}");
    Object& hand = spawn("position: [1, 4]");
    hand.set_parent(&arm);
    // The hand lies (0, 4) from the arm in the world. Turning that back by 90 degrees gives (4,
    // 0), and dividing by the arm's scale of 2 gives (2, 0).
    EXPECT_LT(distance(hand.local_position(), Vec3{2, 0, 0}), 1e-5f);
    // Half of the arm's 2 keeps the hand at its former world scale of 1.
    EXPECT_EQ(hand.local_scale(), Vec3::all(0.5f));
    arm.set_position({0, 0, 0});
    // The local pose stays (2, 0), so with the arm at the origin it is doubled and turned to (0,
    // 4).
    EXPECT_LT(distance(hand.position(), Vec3{0, 4, 0}), 1e-5f);
    arm.set_active(false);
    EXPECT_FALSE(hand.active());
}

// Both parameters are taken by value, so the coroutine owns them. A reference to the label would
// dangle once the caller's temporary string is gone, long before the wait ends.
Routine wait_and_note(Wait wait, std::string label) {
    co_await wait;
    note(label + "@" + std::to_string(time().frame));
}

// Waits through nested routines, each of which must end before the next begins. Two waits for the
// end of a frame cannot end in the same frame, so they give end@1 and end@2, and next@3 follows.
Routine in_sequence() {
    co_await wait_and_note(end_of_frame(), "end");
    co_await wait_and_note(end_of_frame(), "end");
    co_await wait_and_note(next_frame(), "next");
}

TEST_F(Scene, WaitsEndInTheirPhaseAndSecondsFollowTheTimeScale) {
    auto& runner = spawn("Tracer: {}").add<Runner>();
    // Half speed separates the two clocks: both waits start in frame 1, and the real one ends six
    // frames later at 7, the scaled one twelve frames later at 13.
    time().scale = 0.5f;
    runner.get<Tracer>()->each_frame = [&] {
        runner.start(in_sequence());
        runner.start(wait_and_note(next_frame(), "next"));
        runner.start(wait_and_note(seconds(0.1f), "scaled"));
        runner.start(wait_and_note(real_seconds(0.1f), "real"));
        // Removing the Tracer from within its own step makes this a single run. Whatever has been
        // noted up to then is dropped by the line below, so the trace begins with the destroy that
        // comes later.
        runner.get<Tracer>()->remove();
        take_trace();
    };
    frames(20);
    EXPECT_EQ(take_trace(), "object1.destroy end@1 next@2 end@2 next@3 real@7 scaled@13");
}

// A local of this type in a coroutine notes when the coroutine's frame is destroyed, which shows
// that stopping a routine really releases what it holds.
struct NotesItsEnd {
    ~NotesItsEnd() { note("unwound"); }
};

Routine forever(std::function<void()> each_frame) {
    const NotesItsEnd guard;
    for (;;) {
        co_await next_frame();
        // Runs before the tick is noted. A callback that throws therefore leaves no tick, only
        // "unwound", while one that merely stops the routine lets it go on to the tick and its
        // next wait.
        each_frame();
        note("tick");
    }
}

TEST_F(Scene, ARoutineEndsCleanlyHoweverItIsStopped) {
    // The four ways to end a routine from its owner: stopping it directly, removing the component,
    // switching the object off and destroying the object.
    const std::function<void(Runner&)> ways[] = {
        [](Runner& r) { r.stop_routines(); }, [](Runner& r) { r.remove(); },
        [](Runner& r) { r.object().set_active(false); }, [](Runner& r) { r.object().destroy(); }};
    for (const auto& stop : ways) {
        auto& outside = Object::create("outside").add<Runner>();
        // start() runs the body as far as its first wait, so the guard already exists when the
        // routine is stopped, and "unwound" is noted without a frame in between.
        const RoutineHandle handle = outside.start(forever([] {}));
        stop(outside);
        EXPECT_FALSE(handle.running());
        EXPECT_EQ(take_trace(), "unwound");

        auto& inside = Object::create("inside").add<Runner>();
        // Here the routine stops itself while it is running. Its frame must not be destroyed under
        // it: the trace has to show one tick and then the unwinding, and no further tick in the
        // remaining frames.
        inside.start(forever([&] { stop(inside); }));
        frames(3);
        EXPECT_EQ(take_trace(), "tick unwound");
    }
    Object::create("failing").add<Runner>().start(forever([] { throw std::runtime_error("boom"); }));
    frames(2);
    EXPECT_EQ(take_trace(), "unwound");
    EXPECT_THAT(take_failures(), ElementsAre("boom at failing (Runner)"));
}

TEST_F(Scene, AHeldBackgroundLoadReplacesAllButTheSurvivors) {
    // "keep" asks during its creation to stay across scenes; "old" does not and has to leave with
    // scene one.
    define("scene/one", "children: {keep: {Tracer: {stays: true}}, old: {Tracer: {}}}");
    define("scene/two", "children: {new: {Tracer: {}}}");
    // The event passes the scene's name to note(), which is where the bare word "two" in the trace
    // comes from.
    application->scene_loaded.add(*application, note);
    application->load_scene("one");
    frames();
    const auto load = application->load_scene_in_background("two");
    // Holds the finished load at a progress of 0.9 until the test lets it in.
    load->allow_activation = false;
    // The load must move on while game time stands still, and entering the new scene must set the
    // scale back to 1.
    time().scale = 0;
    frames(30);
    EXPECT_EQ(load->progress, 0.9f);
    take_trace();
    load->allow_activation = true;
    frames();
    // The old scene leaves before the new one is created, the loaded event comes between enabling
    // and starting, and the survivor steps ahead of the newcomer.
    EXPECT_EQ(take_trace(),
              "old.disable old.destroy new.create new.enable two new.start keep.frame new.frame");
    EXPECT_TRUE(load->done);
    EXPECT_EQ(time().scale, 1);

    // A scene that cannot be found is logged, and the one already entered remains current.
    application->load_scene("missing");
    frames();
    EXPECT_FALSE(take_failures().empty());
    EXPECT_EQ(application->scene_name(), "two");
}

/// What a component of the scene can see of it, a line for each object.
std::vector<std::string> scene_as_seen() {
    std::vector<std::string> lines;
    for (const Object* root : scene_roots()) {
        // Inactive objects are included, since the hidden parts of the scene must match too.
        for (const Object* object : root->tree(Search::all)) {
            std::string line = object->path() + (object->active() ? " active" : "") +
                               (object->came_with_template() ? " templated" : "") + " tag=" + object->tag() +
                               " source=" + object->source().path();
            // "live" is a component in play, "on" is one that is enabled but not live, as under
            // the inactive b, and "off" is one switched off itself, as d's Runner.
            for (const Component* component : object->components())
                line += std::string(" ") + (component->live() ? "live" : component->enabled() ? "on" : "off");
            if (const auto* tracer = object->get<Tracer>(); tracer && tracer->other)
                line += " other=" + tracer->other->path() + (tracer->other->active() ? " active" : "");
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(Scene, ASceneEntersAlikeWhetherItsPrototypeBecomesTheSceneOrIsCopied) {
    define("scene/one", "children: {old: {Tracer: {}}}");
    // The ^c inside the part is resolved in the scene that extends it and lands on b/c. Such a
    // link crosses the edge of a template and could go wrong when a prototype is copied or becomes
    // the scene.
    define("part", "Tracer: {}\nchildren: {inner: {tag: lit, Tracer: {other: ^c}}}");
    define("scene/two", R"(
children:
  a: {tag: lit, Tracer: {other: ../b/c}, children: {nested: {extends: part}}}
  b: {active: false, Tracer: {}, children: {c: {Tracer: {}}}}
  d: {Tracer: {hides: true}, Runner: {enabled: false}}
)");
    application->scene_loaded.add(*application, note);
    // Held so that the test can ask afterwards whether the prototype still exists.
    const Template two = Template::load("scene/two");
    // The scene is read in a frame of its own, and entered in the next.
    const auto read_ahead = [&] {
        application->load_scene_in_background("two");
        frames();
        take_trace();
    };
    const struct {
        const char* how;
        std::function<void()> load;
        bool kept;  ///< whether the prototype is still there afterwards
    } cases[] = {
        {"behind a loading screen", read_ahead, false},
        {"so a second time", read_ahead, false},
        {"at once", [&] { application->load_scene("two"); }, false},
        {"from a prototype built ahead for its load",
         [&] {
             // prepare_scene() returns false while work remains, so it is called until it reports
             // the end. The latest possible time point means that no deadline cuts a call short.
             while (!application->prepare_scene("two", std::chrono::steady_clock::time_point::max())) {
             }
             EXPECT_TRUE(two.built());
             application->load_scene("two");
         },
         false},
        {"from a prototype built ahead, another scene entered meanwhile",
         [&] {
             while (!application->prepare_scene("two", std::chrono::steady_clock::time_point::max())) {
             }
             application->load_scene("one");  // as a lobby entered again after a change of language
             frames();
             take_trace();
             application->load_scene("two");
         },
         false},
        {"from a prototype that was built before",
         [&] {
             // Building the prototype by hand, and not for a load, makes it stay. The scene is
             // then a copy of it, whereas in the other cases the prototype is gone after the scene
             // is entered.
             two.prototype();
             application->load_scene("two");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Starting again from scene one gives each round the same "old" to leave and removes the
        // previous round's copy of scene two.
        application->load_scene("one");
        frames();
        take_trace();
        c.load();
        frames();
        // b and c are missing from the whole trace because b is inactive, yet both appear in the
        // listing below.
        EXPECT_EQ(
            take_trace(),
            "old.disable old.destroy a.create nested.create inner.create d.create a.enable nested.enable "
            "inner.enable d.enable d.disable two a.start nested.start inner.start a.frame nested.frame "
            "inner.frame");
        EXPECT_THAT(scene_as_seen(),
                    ElementsAre("a active templated tag=lit source= live other=b/c",
                                "a/nested active templated tag= source= live",
                                "a/nested/inner active templated tag=lit source= live other=b/c",
                                "b templated tag= source= on", "b/c templated tag= source= on",
                                "d templated tag= source= on off"));
        // These are a and nested's inner. Where the prototype is kept, its own tagged objects must
        // not turn up in the search.
        EXPECT_EQ(find_all_with_tag("lit").size(), 2u);
        EXPECT_EQ(two.built(), c.kept);
    }
}

TEST_F(Scene, ALeftSceneIsGoneAtOnceAndItsMemoryFreedWithinFrames) {
    define(
        "scene/one",
        "children: {old: {tag: enemy, Counted: {}, Freed: {}, children: {part: {Counted: {}, Freed: {}}}}}");
    define("scene/two", "children: {new: {Counted: {}}}");
    for (const bool spread : {false, true}) {
        SCOPED_TRACE(spread ? "spread over frames" : "on a fixed clock");
        application->set_spreads_work(spread);
        application->load_scene("one");
        frames();
        const Ref<Object> part = find_named("part");
        ASSERT_TRUE(part);
        take_trace();
        application->load_scene("two");
        frames();
        // The old scene has to be out of reach in both modes, even where its memory has not been
        // given back yet.
        EXPECT_FALSE(part.entity() || find_with_tag("enemy"));
        EXPECT_THROW(*part, std::logic_error);
        // Spread over frames, the frame that enters a scene frees nothing of the old one.
        EXPECT_EQ(take_trace(), spread ? "" : "part.freed old.freed");
        frames(10);
        EXPECT_EQ(take_trace(), spread ? "part.freed old.freed" : "");
        // The one left is scene two's object: neither the old scene nor a prototype still holds a
        // counted component.
        EXPECT_EQ(*alive, 1);
    }
}

// A scene of a few roots and one of many leave alike: heard in the same order, gone from tags and Refs at
// once, and what stays across scenes keeps its place in its tag's list.
TEST_F(Scene, ASceneOfFewOrManyRootsLeavesAlike) {
    application->set_spreads_work(true);
    for (const int roots : {2, 30}) {
        SCOPED_TRACE(roots);
        // The trailing comma that the loop leaves before the closing brace is allowed in a YAML
        // flow mapping, so the last wall needs no special case.
        std::string yaml =
            "children: {a: {tag: enemy, Tracer: {}, children: {b: {tag: enemy, Tracer: {}}}}, ";
        yaml += "keep: {tag: enemy, Tracer: {stays: true}}, ";
        for (int n = 0; n < roots; ++n) yaml += "w" + std::to_string(n) + ": {tag: wall}, ";
        define("scene/one", yaml + "}");
        define("scene/two", "children: {new: {tag: enemy}}");
        application->load_scene("one");
        frames();
        const Ref<Tracer> inner = find_named("b")->get<Tracer>();
        const Ref<Object> wall = find_with_tag("wall");
        take_trace();
        application->load_scene("two");
        frames();
        // The disables run from parent to child before the first destroy, and "keep" is heard only
        // in its frame step.
        EXPECT_EQ(take_trace(), "a.disable b.disable a.destroy b.destroy keep.frame");
        EXPECT_FALSE(inner.entity() || wall.entity() || find_with_tag("wall"));
        // Searches pass over what is inactive anyway: the lists must hold nothing of the old scene.
        EXPECT_TRUE(application->world().tagged("wall").empty());
        // These are "keep" and "new"; a and b must have been taken out of the list, not merely
        // skipped by the search.
        EXPECT_EQ(application->world().tagged("enemy").size(), 2u);
        EXPECT_EQ(names(find_all_with_tag("enemy")), "keep new");
        EXPECT_EQ(names(scene_roots()), "keep new");
        // "keep" survives the scene changes, so without this the next round would find two of
        // them.
        find_named("keep")->destroy();
        frames(10);
        take_trace();
    }
}

// Switched on just for the loading below, so that a Read made at another time leaves no word in
// the trace.
bool notes_reading = false;

/// Notes when it is made, which for a scene being read is when its object is read.
class Read : public Component {
public:
    Read() {
        if (notes_reading) note("read");
    }
};
ENGINE_COMPONENT(Read);

// Behind a loading screen each frame reads the next scene for a while, and frees the one left within it,
// first: the two never pile up in one frame, nor the new scene on the memory of the old.
TEST_F(Scene, ALeftSceneIsFreedWhileTheNextIsReadBehindALoadingScreen) {
    // The number has to be large enough that old objects are still waiting to be freed when the
    // first new one is read; otherwise no frame would show both.
    define("scene/one", "children: {old: {repeat: 20000, Freed: {}}}");
    define("scene/doors", "children: {doors: {}}");
    // Composed meanwhile, as the game does while the doors first show: each frame then reads at once.
    define("scene/two", "children: {first: {Read: {}}, new: {repeat: 200, Counted: {}}}").prepare_ahead();
    application->set_spreads_work(true);
    application->load_scene("one");
    frames();
    application->load_scene("doors");
    frames();
    take_trace();
    // Composed before the doors free anything, so that the very first frame of reading makes an object.
    application->resources().worker().wait_idle();
    // The load is held back so that the frames watched below contain reading and freeing but no
    // entry into the new scene.
    const auto load = application->load_scene_in_background("two");
    load->allow_activation = false;
    notes_reading = true;
    std::string reading;  // what the frame that reads the first object notes
    for (int frame = 0; frame < 1000 && reading.empty(); ++frame) {
        frames();
        // Frames that only free are taken and forgotten. The first one with a "read" in it is kept
        // and ends the loop.
        if (const std::string noted = take_trace(); noted.find("read") != std::string::npos) reading = noted;
    }
    notes_reading = false;
    // Together the two checks fix the order within that frame: it opens with the freeing of old
    // objects, and its last word is a read.
    EXPECT_THAT(reading, testing::StartsWith("old.freed"));
    EXPECT_THAT(reading, testing::EndsWith(" read")) << "nothing freed after the reading";
}

// A floor change removes hundreds of objects; their memory is given back in the frames after it.
TEST_F(Scene, ManyObjectsRemovedAtOnceLeaveInTheFrameAndAreFreedInTheFramesAfter) {
    for (const bool spread : {false, true}) {
        SCOPED_TRACE(spread ? "spread over frames" : "on a fixed clock");
        application->set_spreads_work(spread);
        std::string yaml = "children: {";
        for (int n = 0; n < 40; ++n) yaml += "w" + std::to_string(n) + ": {tag: wall, Counted: {}}, ";
        Object& root = spawn(yaml + "}");
        const Ref<Object> wall = root.find("w7");
        frames();
        const int made = *alive;  // the template keeps a copy of its own
        // Destroying while walking the children works because a destroyed child keeps its place in
        // the list until the frame's removal.
        for (Object* child : root.children()) child->destroy();
        frames();
        EXPECT_FALSE(wall.entity() || find_with_tag("wall"));
        EXPECT_THROW(*wall, std::logic_error);
        EXPECT_EQ(root.child_count(), 0);
        // On a fixed clock the forty are freed in the frame that removes them; spread out, that
        // frame only unlinks them and the count has not yet moved.
        EXPECT_EQ(*alive, spread ? made : made - 40);
        // Each frame frees a slice of a millisecond; a busy machine may need a few frames for forty.
        for (int frame = 0; frame < 100 && *alive != made - 40; ++frame) frames();
        EXPECT_EQ(*alive, made - 40);
        root.destroy();
        frames();
    }
}

// A floor's blocks are copied ahead of need; taking such a copy must look the same as copying then.
TEST_F(Scene, ACopyMadeAheadIsTakenAsAFreshCopyWouldBeMade) {
    const Template piece =
        define("piece", "Tracer: {other: inner}\nchildren: {inner: {tag: lit, Tracer: {}, Counted: {}}}");
    define("scene/one", "children: {}");
    // With no spares both copies are made on the spot, with two both are taken from stock. The
    // same expectations hold for either.
    for (const size_t spares : {0, 2}) {
        SCOPED_TRACE(spares);
        Object& box = spawn("{name: box, children: {first: {}}}");
        for (size_t n = 0; n < spares; ++n) make_spare(piece);
        frames();
        take_trace();
        EXPECT_EQ(spare_count(piece), spares);
        Object& one = instantiate(piece, Vec3{2, 3, 0}, {}, &box);
        Object& two = instantiate(piece, &box);
        // Creation and enabling are heard when the copy is taken, not when the spare is made, so
        // the trace does not tell the two apart.
        EXPECT_EQ(take_trace(),
                  "piece.create inner.create piece.enable inner.enable "
                  "piece.create inner.create piece.enable inner.enable");
        EXPECT_EQ(spare_count(piece), 0u);
        // A taken copy goes behind the children already there, as a fresh one would.
        EXPECT_EQ(names(box.children()), "first piece piece");
        EXPECT_EQ(one.position().x, 2);
        EXPECT_EQ(one.source(), piece);
        // The reference must lead to the inner of its own copy, and not to that of the prototype
        // or of the other copy.
        EXPECT_EQ(one.get<Tracer>()->other.get(), one.find("inner"));
        EXPECT_EQ(two.get<Tracer>()->other.get(), two.find("inner"));
        EXPECT_EQ(find_all_with_tag("lit").size(), 2u);
        frames();
        EXPECT_EQ(take_trace(),
                  "piece.start inner.start piece.start inner.start "
                  "piece.frame inner.frame piece.frame inner.frame");
        box.destroy();
        frames();
    }
    // What is not taken goes with the scene, unheard.
    take_trace();
    const int before = *alive;
    make_spare(piece);
    // The spare holds one Counted, so it occupies memory although nothing in the trace tells of
    // it.
    EXPECT_EQ(*alive, before + 1);
    application->load_scene("one");
    frames();
    EXPECT_EQ(spare_count(piece), 0u);
    EXPECT_EQ(*alive, before);
    EXPECT_EQ(take_trace(), "");
}

// A floor's build takes kinds in turn, block and tile; each takes from its own copies, and a kind that the
// next scene's copies now hold where another was is not mistaken for it.
TEST_F(Scene, CopiesMadeAheadAreTakenByTheirOwnKindWhateverTheOrderOfAsking) {
    const Template block = define("block", "Counted: {}"), tile = define("tile", "Counted: {}"),
                   rock = define("rock", "Counted: {}");
    define("scene/one", "children: {}");
    for (const Template& kind : {rock, block, block, tile, tile}) make_spare(kind);
    // The kinds are asked for in another order than they were made in. Checking the source shows
    // that a block is not handed out for a tile.
    for (const Template& kind : {block, tile, block, tile, rock}) {
        EXPECT_EQ(instantiate(kind).source(), kind);
    }
    EXPECT_EQ(spare_count(block) + spare_count(tile) + spare_count(rock), 0u);

    // Stocked as tile, then block, which differs from the order above, so the next scene's copies
    // do not stand where the same kinds stood before.
    make_spare_for_next_scene(tile);
    make_spare_for_next_scene(block);
    application->load_scene("one");
    frames();
    const int before = *alive;
    instantiate(rock);
    EXPECT_EQ(*alive, before + 1) << "rock was copied, as none was made ahead for this scene";
    instantiate(block);
    EXPECT_EQ(spare_count(block), 0u);
    EXPECT_EQ(spare_count(tile), 1u);
    // The block came from stock and added nothing, so the count is still just one higher, by the
    // rock.
    EXPECT_EQ(*alive, before + 1);
}

// A loading screen copies ahead for the scene that it loads: those copies outlive it, and only them.
TEST_F(Scene, CopiesMadeForTheNextSceneAreTakenThereAndThoseOfTheSceneLeftGo) {
    const Template piece = define("piece", "Counted: {}");
    define("scene/one", "children: {}");
    define("scene/two", "children: {}");
    application->load_scene("one");
    frames();
    // Built before counting, so that the prototype's own component is part of "before" and does
    // not blur the sums below.
    piece.prototype();
    const int before = *alive;
    make_spare(piece);
    make_spare_for_next_scene(piece);
    make_spare_for_next_scene(piece);
    EXPECT_EQ(spare_count(piece), 1u) << "this scene's own";
    instantiate(piece);
    instantiate(piece);
    // Three spares were made and the first instantiate() used this scene's own. The second had to
    // make a new copy, giving 3 + 1 = 4.
    EXPECT_EQ(*alive, before + 4) << "the second was copied, not taken from the next scene's";
    application->load_scene("two");
    frames();
    EXPECT_EQ(spare_count(piece), 2u);
    // Both copies in use leave with scene one, and the two set aside for this scene remain.
    EXPECT_EQ(*alive, before + 2);
    instantiate(piece);
    EXPECT_EQ(spare_count(piece), 1u);
    EXPECT_EQ(*alive, before + 2);
    application->load_scene("one");
    frames();
    EXPECT_EQ(spare_count(piece), 0u);
    // The copy that was taken and the spare that was not both go with scene two.
    EXPECT_EQ(*alive, before);
}

TEST_F(Scene, AFaultInABackgroundLoadIsLoggedWithFileAndLineAndTheSceneStays) {
    define("scene/one", "children: {old: {Tracer: {}}}");
    // The line break puts the faulty $n on the second line of the part, so the message must name
    // part.yaml:2 and not the scene that extends it.
    define("part", "Tracer: {}\nchildren: {a: {Tracer: {hides: $n}}}");
    define("scene/two", "children: {new: {extends: part}}");
    application->load_scene("one");
    frames();
    take_trace();
    const auto load = application->load_scene_in_background("two");
    frames(30);
    // Exactly one failure in thirty frames: the load gives up after the fault and does not try
    // again.
    EXPECT_THAT(take_failures(), ElementsAre(AllOf(HasSubstr("part.yaml:2: "), HasSubstr("no parameter"))));
    EXPECT_FALSE(load->done);
    EXPECT_EQ(application->scene_name(), "one");
    EXPECT_THAT(take_trace(), HasSubstr("old.frame"));
}

TEST_F(Scene, OnAFixedClockABackgroundLoadReadsItsSceneInOneFrame) {
    // However long it takes, so that the same touches meet the same frames.
    define("scene/two", "children: {new: {repeat: 5000, Tracer: {}}}");
    const auto load = application->load_scene_in_background("two");
    // Without the hold the scene could be entered, and 0.9 would no longer be there to read.
    load->allow_activation = false;
    frames();
    EXPECT_EQ(load->progress, 0.9f);
}

TEST_F(Scene, ACoveredGameIsPausedOnceAndStandsStill) {
    spawn("{name: a, Tracer: {}}");
    frames();
    take_trace();
    application->set_covered(true);
    application->set_paused(true);
    // The pause is lifted while the game is still covered, so it must not resume yet. The two
    // reasons overlap and give one pause and, after the uncovering, one resume, with no frame step
    // between.
    application->set_paused(false);
    frames(2);
    application->set_covered(false);
    EXPECT_EQ(take_trace(), "a.pause a.resume");
}

TEST_F(Scene, TwoLifetimesShareNothing) {
    const Ref<Object> old = Object::create("old");
    // Drawn before the restart, to be compared with the first draw of the next lifetime: the
    // generator has to begin its sequence anew.
    const float first_draw = rng().value();
    note("left over");
    restart();
    // Made so that the new lifetime has an object of its own that the old Ref could be mistaken
    // for.
    Object::create("new");
    EXPECT_FALSE(old);
    EXPECT_EQ(*trace, "");
    EXPECT_EQ(rng().value(), first_draw);
}

}  // namespace
}  // namespace engine
