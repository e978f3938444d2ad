/*
 * Flattens object trees into lines of text and compares them, to show that the lobby comes out the
 * same by each route tried here. SceneReading builds the prototype in small steps, or partly so
 * and then at once, and compares it with one built in a single go. SceneEntering drives the game
 * into the lobby twice, with the prototype built beforehand or not, and compares the live scenes.
 * Since the lines are plain strings, they can be compared after the engine run that produced them
 * has ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "engine/base/build_settings.h"
#include "engine/content/codec.h"
#include "engine/content/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "support/engine_fixture.h"
#include "support/record_fixture.h"

namespace murko {
namespace {

using engine::Object;
using engine::Template;
using engine::Value;

/// Writes a reference as the path of what it points to, so that a reference into the wrong tree shows.
class PathWriter : public engine::Writer {
public:
    Value reference_to(const Object& target) override { return "->" + target.path(); }
};

// Recurses through lists and maps, so {a: [1, true]} prints as { a: [ 1 true ] }. Text is quoted
// to keep "1" apart from 1, and null prints nothing after its key.
void print(std::ostream& out, const Value& value) {
    if (value.is_list()) {
        out << '[';
        for (const Value& item : value.as_list()) print(out << ' ', item);
        out << " ]";
    } else if (value.is_map()) {
        out << '{';
        for (const auto& [key, item] : value.as_map()) print(out << ' ' << key << ": ", item);
        out << " }";
    } else if (value.is_text()) {
        out << '"' << value.as_text() << '"';
    } else if (value.is_bool()) {
        out << (value.as_bool() ? "true" : "false");
    } else if (!value.is_null()) {
        out << value.as_number();
    }
}

/// A line for each object and each component, with everything that a copy would take from it.
void describe(const Object& object, std::vector<std::string>& lines) {
    std::ostringstream head;
    const auto vector = [&](engine::Vec3 v) { head << ' ' << v.x << ',' << v.y << ',' << v.z; };
    // The object's own active flag is written, not the effective one, so a wrong flag below an
    // inactive parent still shows. Coordinates go out with the stream's default six significant
    // digits; smaller differences stay invisible.
    head << object.path() << " tag=" << object.tag() << " layer=" << object.layer()
         << " active=" << object.active_self();
    vector(object.local_position());
    vector(object.local_euler());
    vector(object.local_scale());
    lines.push_back(head.str());
    PathWriter writer;
    for (const engine::Component* component : object.components()) {
        std::ostringstream line;
        line << "  " << component->type_info().name << (component->enabled() ? "" : " (off)");
        // PathWriter turns references to objects into paths here. Addresses would differ between
        // two equal trees, while a path differs only if the reference leads elsewhere.
        print(line << ' ', component->type_info().write(component, writer));
        lines.push_back(line.str());
    }
    // Children follow their parent depth first and in sibling order, so a changed order counts as
    // a difference too.
    for (const Object* child : object.children()) describe(*child, lines);
}

std::vector<std::string> describe(const Object& root) {
    std::vector<std::string> lines;
    describe(root, lines);
    return lines;
}

/// The same for the whole scene, inactive objects included.
std::vector<std::string> describeScene() {
    std::vector<std::string> lines;
    for (const Object* root : engine::scene_roots()) describe(*root, lines);
    return lines;
}

void expectSameLines(const std::vector<std::string>& read, const std::vector<std::string>& whole) {
    // Equal sizes must be settled first, because the loop indexes both lists by the length of one.
    // A failed ASSERT leaves only this helper, so the caller goes on with its next case.
    ASSERT_EQ(read.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(read[i], whole[i]) << "line " << i;
}

class SceneReading : public test::EngineTest {
protected:
    SceneReading() : EngineTest(settings()) {}
    static engine::AppConfig settings() {
        return {.resource_roots = engine::build_settings().resource_roots()};
    }
};

TEST_F(SceneReading, InSlicesOrFinishedMidwayTheLobbyIsTheVerySameTree) {
    const Object& prototype = Template::load("scene/lobby").prototype();
    std::vector<std::string> names;
    for (const Object* child : prototype.children()) names.push_back(child->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"core", "localStr", "services", "console", "sound", "inventory",
                                        "itemGenerator", "quest_manager", "saves", "ui"}));
    const std::vector<std::string> whole = describe(prototype);
    // Guards against a comparison that passes because both sides are nearly empty.
    ASSERT_GT(whole.size(), 500u);

    // Without a moment to spare, each call does a single step of the work.
    const auto now = [] { return std::chrono::steady_clock::now(); };
    const struct {
        const char* how;
        int steps_before_the_rest;  ///< then prototype() finishes it at once; 0 goes on in slices to the end
    } cases[] = {{"in slices", 0}, {"a few slices, then at once", 40}, {"at once, while it is composed", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        restart(settings());
        const Template lobby = Template::load("scene/lobby");
        int calls = 1;
        // The first call to prepare() is in the loop's initialiser, which is why calls starts at
        // 1. With a limit of 1 the loop body never runs; with 40 it stops after 40 calls; with 0
        // the count never matches and only done ends it.
        for (bool done = lobby.prepare(now()); !done && calls != c.steps_before_the_rest; ++calls)
            done = lobby.prepare(now());
        // Proves that the work really was sliced: a prepare() that did everything in one call
        // would pass the comparison below as well.
        if (c.steps_before_the_rest == 0) EXPECT_GT(calls, 100);
        expectSameLines(describe(lobby.prototype()), whole);
        // Building a prototype must leave nothing behind in the live scene.
        EXPECT_TRUE(engine::scene_roots().empty());
    }
}

class SceneEntering : public test::RecordTest {
protected:
    /// Through the start screen, as a player comes in, and then once more at once, as after a change of
    /// language. The lobby as it stands after each, created and a few frames on.
    std::vector<std::vector<std::string>> enterTwice(bool builtBefore) {
        auto saves = std::make_shared<engine::MemoryFolder>();
        saves->files[murko::core::path_saveFileName] = "{}";
        saves->files["prefs.json"] = R"({"prev_version": "1.0.0", "totalPlayCount": 5})";
        const auto prepare = [builtBefore](engine::Application&) {
            // Asking for the prototype is what builds it. Without this the template is still
            // unbuilt when the lobby is entered.
            if (builtBefore) Template::load("scene/lobby").prototype();
        };
        playtest::Driver& player = start({.data = saves, .prepare = prepare});
        std::vector<std::vector<std::string>> seen;
        for (int entry = 0; entry < 2; ++entry) {
            if (entry > 0) engine::app().load_scene("lobby");
            // On the second entry the scene is already called "lobby", so the wait below could be
            // satisfied by the old one. This step gives the requested load a frame first.
            player.step(1);
            player.wait_until([] { return engine::app().scene_name() == "lobby"; }, "the lobby");
            player.step(3);
            seen.push_back(describeScene());
            // Checked after the scene is described. An entry must not build the prototype as a
            // side effect, or the second entry would no longer test the unbuilt route.
            EXPECT_EQ(Template::load("scene/lobby").built(), builtBefore);
        }
        return seen;
    }
};

TEST_F(SceneEntering, TheLobbyBuiltForItsEntryBecomesTheSceneAsACopyOfItWould) {
    const auto copied = enterTwice(true);
    const auto taken = enterTwice(false);
    // Only one side needs this check, since expectSameLines compares the sizes.
    ASSERT_GT(copied[0].size(), 500u);
    for (size_t entry = 0; entry < copied.size(); ++entry) {
        SCOPED_TRACE(entry == 0 ? "through the start screen" : "once more");
        expectSameLines(taken[entry], copied[entry]);
    }
}

}  // namespace
}  // namespace murko
