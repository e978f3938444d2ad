/*
 * Checks how objects are written into a save file and built again from it, in explicit lists and
 * through the automatic save. The components below are described with saved and plain fields, and
 * the fixture defines templates and a scene that use them. A test changes objects, saves, usually
 * starts the engine again on the same in-memory folder, and compares what is restored. Other tests
 * compare the written text byte for byte with what the JSON values would give, covering floats,
 * escapes and addresses. The last ones feed in broken records.
 */
#include <gmock/gmock.h>

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>

#include "engine/content/type.h"
#include "engine/storage/auto_save.h"
#include "engine/storage/json.h"
#include "engine/storage/memory_folder.h"
#include "engine/storage/never_saved.h"
#include "engine/storage/object_address.h"
#include "engine/storage/storage.h"
#include "support/engine_fixture.h"

namespace saved_objects_test {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Its one field is not a saved one, so it is stored when the component was added at run time.
struct Charm : Component {
    int power = 0;
    static void describe(Type<Charm>& type) { type.field("power", &Charm::power); }
};
ENGINE_COMPONENT(Charm);

// Left out of a save even when it was added at run time, unlike Charm.
struct Voice : Component, NeverSaved {};
ENGINE_COMPONENT(Voice);

struct Creature : Component {
    int hp = 0;
    int speed = 0;
    Ref<Object> target;
    std::vector<Ref<Charm>> charms;
    // Stays -1 if the target was missing or had no Creature when on_create() ran.
    int target_hp_at_creation = -1;

    static void describe(Type<Creature>& type) {
        type.saved("hp", &Creature::hp);
        // A plain field: for a component that came from a template it is not stored, and it
        // returns with the template's value.
        type.field("speed", &Creature::speed);
        type.saved("target", &Creature::target);
        type.saved("charms", &Creature::charms);
    }
    // Records what the target looked like at this moment, so a test can tell whether a restore had
    // filled in all objects before it woke the first.
    void on_create() override {
        if (target && target->get<Creature>()) target_hp_at_creation = target->get<Creature>()->hp;
    }
};
ENGINE_COMPONENT(Creature);

// Holds floats alone and in vectors, to check how numbers are written.
struct Drift : Component {
    float speed = 0;
    Vec2 heading;
    Vec3 goal;

    static void describe(Type<Drift>& type) {
        type.saved("speed", &Drift::speed);
        type.saved("heading", &Drift::heading);
        type.saved("goal", &Drift::goal);
    }
};
ENGINE_COMPONENT(Drift);

// Adds a flag, a text and a whole number to the kinds of field whose written form is checked.
struct Mood : Component {
    bool calm = true;
    std::string word;
    int grudge = 0;

    static void describe(Type<Mood>& type) {
        type.saved("calm", &Mood::calm);
        type.saved("word", &Mood::word);
        type.saved("grudge", &Mood::grudge);
    }
};
ENGINE_COMPONENT(Mood);

/// As it wakes, saves over the key that it is restored from.
struct Hoarder : Component {
    void on_create() override { save_file("main.json").set("bag", "emptied"); }
};
ENGINE_COMPONENT(Hoarder);

class SavedObjects : public test::EngineTest {
protected:
    SavedObjects() { enter(); }

    // Runs after each restart as well as at the start, since templates and the scene have to be
    // defined again before the scene can load.
    void enter() {
        storage().open(disk);
        define("skill", "{SaveMarker: {}, Creature: {}}");
        define("spark", "{Creature: {}}");
        define("wisp", "{Drift: {}}");
        // The "#2" only keeps the two keys apart: both children are named "paw", so a name alone
        // does not identify them.
        define("rat", R"(
AutoSave: {}
Creature: {hp: 10, speed: 2}
children: {tail: {Creature: {hp: 1}}, paw: {}, paw#2: {}})");
        // The cellar is inactive, which makes the vault a hidden place. The slots take part in the
        // automatic save as an object of the scene, not as an instance of a template.
        define("scene/floor", R"(
children:
  saves: {AutoSaveManager: {file: run.json}}
  map: {children: {monsters: {position: [5, 0]}, exit: {}, cellar: {active: false, children: {vault: {}}}}}
  slots: {AutoSave: {}, Creature: {}, children: {skills: {}}})");
        app().load_scene("floor");
        frames();
    }
    // The frame comes first because it commits what was set; a restart without it would lose the
    // save.
    void relaunch() {
        frames();
        restart();
        enter();
    }
    // Looks the manager up twice, because the restart destroys the first one together with its
    // scene.
    void save_and_continue() {
        find_component<AutoSaveManager>()->save();
        relaunch();
        find_component<AutoSaveManager>()->load();
    }
    static Object& make(const char* path, const char* parent) {
        return instantiate(Template::load(path), find_named(parent));
    }
    static std::vector<std::string> names_in(const char* parent) {
        std::vector<std::string> names;
        for (const Object* child : find_named(parent)->children()) names.push_back(child->name());
        return names;
    }
    // Puts hand-written records under the key and restores them from memory, without a frame or a
    // restart.
    static std::vector<Object*> restore(const std::string& json) {
        save_file("main.json").put("bag", parse_json(json));
        return save_file("main.json").restore_objects("bag");
    }

    std::shared_ptr<MemoryFolder> disk = std::make_shared<MemoryFolder>();
};

TEST_F(SavedObjects, AnObjectIsItsTemplateAndWhatWasSavedOfIt) {
    Object& rat = make("rat", "monsters");
    rat.set_name("old rat");
    rat.set_tag("item");
    rat.set_local_position({1, 2, 3});
    rat.set_local_euler({0, 0, 90});
    // A component of the template that was taken away must stay away, so its absence has to be
    // part of the record.
    rat.get<AutoSave>()->remove();
    rat.add<Voice>();
    Creature& before = *rat.get<Creature>();
    // Both become 7, but only hp is a saved field: speed comes back as the template's 2.
    before.hp = before.speed = 7;
    rat.add<Charm>().power = 1;
    // Refers to the second of two Charms on the same object. The restored reference must lead to
    // the one with power 2, not to the first of that type.
    before.charms = {rat.add<Charm>()};
    before.charms[0]->power = 2;
    before.charms[0]->set_enabled(false);
    rat.find("tail")->get<Creature>()->hp = 4;
    // Destroyed with no frame before the save: it must not be stored. The inactive one after it
    // must be.
    make("spark", "monsters").destroy();
    make("spark", "monsters").set_active(false);
    save_file("main.json").set_objects("bag", find_named("monsters")->children());

    relaunch();
    // Saved from one parent and restored under another: the place comes from the caller here, not
    // from the records.
    const auto restored = save_file("main.json").restore_objects("bag", find_named("exit"));
    ASSERT_THAT(names_in("exit"), ElementsAre("old rat", "spark"));
    EXPECT_FALSE(restored.at(1)->active_self());
    Object& again = *restored[0];
    EXPECT_EQ(find_with_tag("item"), &again);
    EXPECT_EQ(again.local_position(), (Vec3{1, 2, 3}));
    // The turn is stored as a four-part rotation and the angles are worked out from it again, so
    // they need not match exactly.
    EXPECT_NEAR(again.local_euler().z, 90, 0.01);
    EXPECT_FALSE(again.get<AutoSave>() || again.get<Voice>());
    const Creature& after = *again.get<Creature>();
    EXPECT_EQ(after.hp, 7);
    EXPECT_EQ(after.speed, 2);
    EXPECT_EQ(again.get<Charm>()->power, 1);
    EXPECT_EQ(after.charms.at(0)->power, 2);
    EXPECT_FALSE(after.charms[0]->enabled());
    EXPECT_EQ(again.find("tail")->get<Creature>()->hp, 4);
}

// Objects are written as text straight away. The text must stay what their values gave, to the byte.
TEST_F(SavedObjects, AnObjectIsWrittenAsItsValuesWouldBeAndCanBeReadBackAtOnce) {
    Object& wisp = make("wisp", "monsters");
    wisp.set_name("w\"1");
    // Picks three forms of a number: a plain decimal, a negative zero and one written with an
    // exponent.
    wisp.set_local_position({0.1f, -0.0f, 1e7f});
    Drift& drift = *wisp.get<Drift>();
    drift.speed = 1.5e-5f;
    drift.heading = {3, std::numeric_limits<float>::quiet_NaN()};
    drift.goal = {-2.25f, 1.0f / 3, 16777216};
    wisp.add<Charm>().power = 2;
    Mood& mood = wisp.add<Mood>();
    mood.calm = false;
    // Longer than a record is expected to be, so that the text outgrows the room made for it.
    const std::string long_word = std::string(600, 'o') + "s\xC3\xA9";
    // Ends in a character to escape, after the long part and a two-byte letter that must pass
    // through unchanged.
    mood.word = long_word + "\\";
    mood.grudge = -30;
    // A turn whose only part off the plain one is a negative zero, and a mirrored scale, are written out.
    Object& mirrored = make("wisp", "monsters");
    mirrored.set_local_rotation({-0.0f, 0, 0, 1});
    mirrored.set_local_scale({1, -1, 1});
    // A plain text longer than the block that a save's text is put together in, and then plain wisps enough
    // that their pieces fill a block and go on in the next.
    std::string plain_word;
    // Runs through the alphabet rather than repeating one letter, so that a piece put in the wrong
    // place shows.
    for (int i = 0; i < 1500; ++i) plain_word += static_cast<char>('a' + i % 26);
    mirrored.add<Mood>().word = plain_word;
    std::vector<Object*> objects{&wisp, &mirrored};
    for (int i = 0; i < 5; ++i) objects.push_back(&make("wisp", "monsters"));
    save_file("main.json").set_objects("bag", objects);

    // Whole floats keep a ".0", NaN becomes null, and a component added at run time is marked
    // "add" where one from the template has "type".
    std::string bag =
        R"([{"template":"wisp","name":"w\"1","tag":"","layer":0,"active":true,"position":[0.1,-0.0,1e+07],)"
        R"("rotation":[0.0,0.0,0.0,1.0],"scale":[1.0,1.0,1.0],"components":[{"type":"Drift","enabled":true,)"
        R"("fields":{"speed":1.5e-05,"heading":[3.0,null],"goal":[-2.25,0.33333334,16777216.0]}},)"
        R"({"add":"Charm","enabled":true,"fields":{"power":2}},)"
        R"({"add":"Mood","enabled":true,"fields":{"calm":false,"word":")" +
        long_word +
        R"(\\","grudge":-30}}]},)"
        R"({"template":"wisp","name":"wisp","tag":"","layer":0,"active":true,"position":[0.0,0.0,0.0],)"
        R"("rotation":[-0.0,0.0,0.0,1.0],"scale":[1.0,-1.0,1.0],"components":[{"type":"Drift","enabled":true,)"
        R"("fields":{"speed":0.0,"heading":[0.0,0.0],"goal":[0.0,0.0,0.0]}},)"
        R"({"add":"Mood","enabled":true,"fields":{"calm":true,"word":")" +
        plain_word + R"(","grudge":0}}]})";
    for (int i = 0; i < 5; ++i) {
        bag +=
            R"(,{"template":"wisp","name":"wisp","tag":"","layer":0,"active":true,"position":[0.0,0.0,0.0],)"
            R"("rotation":[0.0,0.0,0.0,1.0],"scale":[1.0,1.0,1.0],"components":[{"type":"Drift",)"
            R"("enabled":true,"fields":{"speed":0.0,"heading":[0.0,0.0],"goal":[0.0,0.0,0.0]}}]})";
    }
    bag += ']';
    // The bytes are asked for with no frame in between, so they show the text as it was just
    // written.
    EXPECT_EQ(save_file("main.json").bytes(), "{\n\"bag\": " + bag + "\n}\n");
    const auto restored = save_file("main.json").restore_objects("bag", find_named("exit"));
    const Object& again = *restored.at(0);
    EXPECT_EQ(again.name(), "w\"1");
    EXPECT_EQ(again.get<Drift>()->goal, drift.goal);
    EXPECT_EQ(again.get<Charm>()->power, 2);
    // Looks at the sign bit because -0.0 == 0.0, so a plain comparison would pass with the sign
    // lost.
    EXPECT_TRUE(std::signbit(restored.at(1)->local_rotation().x));
    EXPECT_EQ(restored[1]->local_scale(), (Vec3{1, -1, 1}));
}

// A save writes the keys of a type's fields once and takes them for every component of it: those of a
// template store their saved fields, and one added at run time all of them, in one save as in another.
TEST_F(SavedObjects, ATemplatesComponentStoresItsSavedFieldsAndAnAddedOneAllOfThem) {
    Object& spark = make("spark", "monsters");
    spark.get<Creature>()->hp = 7;
    // Must not appear in the expected text, while the speed of the Creature added to the wisp
    // must.
    spark.get<Creature>()->speed = 3;
    Object& wisp = make("wisp", "monsters");
    wisp.add<Creature>().speed = 2;
    Object& second = make("spark", "monsters");
    second.get<Creature>()->hp = 8;
    // The added Creature stands between two from templates, so keys kept from one kind and used
    // for the other would show in either direction.
    save_file("main.json").set_objects("bag", std::array{&spark, &wisp, &second});

    const std::string state =
        R"("tag":"","layer":0,"active":true,"position":[0.0,0.0,0.0],"rotation":[0.0,0.0,0.0,1.0],)"
        R"("scale":[1.0,1.0,1.0],"components":[)";
    const std::string bag =
        R"([{"template":"spark","name":"spark",)" + state +
        R"({"type":"Creature","enabled":true,"fields":{"hp":7,"target":null,"charms":[]}}]},)"
        R"({"template":"wisp","name":"wisp",)" +
        state +
        R"({"type":"Drift","enabled":true,"fields":{"speed":0.0,"heading":[0.0,0.0],"goal":[0.0,0.0,0.0]}},)"
        R"({"add":"Creature","enabled":true,"fields":{"hp":0,"speed":2,"target":null,"charms":[]}}]},)"
        R"({"template":"spark","name":"spark",)" +
        state + R"({"type":"Creature","enabled":true,"fields":{"hp":8,"target":null,"charms":[]}}]}])";
    EXPECT_EQ(save_file("main.json").bytes(), "{\n\"bag\": " + bag + "\n}\n");
}

// A restore reads the key's value without a copy of its own: it must still read every record, keep what
// was saved over the key meanwhile, and leave a key that nothing changed to be restored again.
TEST_F(SavedObjects, ARestoreKeepsWhatIsSavedOverItsKeyAndLeavesTheRestAsItWas) {
    define("hoarder", "{Hoarder: {}}");
    // The first object overwrites "bag" as it wakes, while the second record has still to be read
    // from the old value.
    const auto restored = restore(R"([{"template":"hoarder"},{"template":"rat","name":"late"}])");
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[1]->name(), "late");
    // What the object wrote during the restore wins; the old records must not be put back over it.
    EXPECT_EQ(save_file("main.json").get("bag", ""), "emptied");

    restore(R"([{"template":"rat","name":"twice"}])");
    // The call before restored the same key. Had it used the records up, this one would find
    // nothing.
    const auto again = save_file("main.json").restore_objects("bag");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->name(), "twice");
}

TEST(FloatsInJson, AreTheShortestDecimalThatReadsBackAsTheirCodecsValueIs) {
    struct Case {
        float number;
        const char* text;
    };
    constexpr float largest = std::numeric_limits<float>::max();
    // The shorter of plain and exponent form is taken, and plain on a tie: 10000 and 1e+04 have
    // five characters each, so the first stays plain, but 100000 has six against the five of
    // 1e+05. 16777217 is 2^24 + 1, which a float cannot hold, so it is already 16777216 when it is
    // written.
    for (const auto& [number, text] :
         std::initializer_list<Case>{{0.0f, "0.0"},
                                     {-0.0f, "-0.0"},
                                     {-3.0f, "-3.0"},
                                     {9999.0f, "9999.0"},
                                     {-9999.5f, "-9999.5"},
                                     {-0.25f, "-0.25"},
                                     {-0.75f, "-0.75"},
                                     {-2.75f, "-2.75"},
                                     {1.25f, "1.25"},
                                     {9999.75f, "9999.75"},
                                     {10000.0f, "10000.0"},
                                     {100000.0f, "1e+05"},
                                     {0.1f, "0.1"},
                                     {0.015f, "0.015"},
                                     {-0.06f, "-0.06"},
                                     {0.001f, "0.001"},
                                     {0.0004f, "4e-04"},
                                     {9999.999f, "9999.999"},
                                     {-1234.5677f, "-1234.5677"},
                                     {1.0f / 3, "0.33333334"},
                                     {16777217.0f, "16777216.0"},
                                     {1.5e-5f, "1.5e-05"},
                                     {1e-45f, "1e-45"},
                                     {-largest, "-3.4028235e+38"},
                                     {std::numeric_limits<float>::infinity(), "null"},
                                     {std::nanf(""), "null"}}) {
        std::string written;
        append_json_float(number, written);
        EXPECT_EQ(written, text) << number;
        // The direct writer and the way through a JSON value must agree, or the same number would
        // look changed depending on how it was saved.
        EXPECT_EQ(to_json(to_value(number)), text) << number;
    }
    // Quarters and thousandths have a shorter way to their digits, which must give what the general one
    // gives, and so must the floats just beside them.
    const auto expect_general = [](float number) {
        char digits[32];
        std::string expected(digits, std::to_chars(digits, std::end(digits), number).ptr);
        // Digits with neither a point nor an exponent get ".0", as in 1500.0, so that the number
        // still reads as a float.
        if (expected.find_first_of(".e") == std::string::npos) expected += ".0";
        std::string written;
        append_json_float(number, written);
        ASSERT_EQ(written, expected) << std::hexfloat << number;
    };
    // Covers -10000 to 10000 in steps of a quarter. Whole numbers are skipped: 5 quarters are
    // tested as 1.25, 4 quarters are not.
    for (int quarters = -40'000; quarters <= 40'000; ++quarters) {
        const float number = static_cast<float>(quarters) / 4;
        if (number != std::trunc(number)) expect_general(number);
    }
    // Near zero, and where the floats lie farther apart than a thousandth.
    for (const auto& [first, last] : {std::pair{-200'000, 200'000}, {9'990'000, 10'000'010}}) {
        // The two ranges run from -200 to 200 and from 9990 to 10000.01, the second crossing
        // 10000.
        for (int thousandths = first; thousandths <= last; ++thousandths) {
            const float number = static_cast<float>(thousandths) / 1000;
            // The neighbours one step below and above are not thousandths themselves but lie so
            // close that a careless check would take them for one and drop digits.
            for (const float near : {std::nextafter(number, -1e9f), number, std::nextafter(number, 1e9f)})
                expect_general(near);
        }
    }
}

// Texts are checked eight bytes at a time: a byte to escape must be found wherever it falls.
TEST(TextsInJson, AreEscapedWhereverTheByteToEscapeFalls) {
    struct Case {
        char byte;
        const char* written;
    };
    // Includes the bytes right beside those that need escaping: the space after the control
    // characters, '!' and '#' around the quote, '[' and ']' around the backslash, and 0x7f below
    // the first byte that is not ASCII. A lone 0x80 or 0xff is not UTF-8 and becomes the three
    // bytes of U+FFFD.
    for (const auto& [byte, written] : std::initializer_list<Case>{{' ', " "},
                                                                   {'!', "!"},
                                                                   {'#', "#"},
                                                                   {'[', "["},
                                                                   {']', "]"},
                                                                   {'~', "~"},
                                                                   {'\x7f', "\x7f"},
                                                                   {'"', "\\\""},
                                                                   {'\\', "\\\\"},
                                                                   {'\n', "\\n"},
                                                                   {'\x01', "\\u0001"},
                                                                   {'\x1f', "\\u001f"},
                                                                   {'\x80', "\xEF\xBF\xBD"},
                                                                   {'\xff', "\xEF\xBF\xBD"}}) {
        // Up to 19 bytes make two full groups of eight and a rest of three, and the byte is tried
        // at every position in them.
        for (size_t length = 1; length <= 19; ++length) {
            for (size_t at = 0; at < length; ++at) {
                std::string text(length, 'a');
                text[at] = byte;
                const std::string expected =
                    '"' + std::string(at, 'a') + written + std::string(length - at - 1, 'a') + '"';
                // Starts with something in it, since the function must append and leave what is
                // there alone.
                std::string out = "x";
                append_json_text(text, out);
                ASSERT_EQ(out, 'x' + expected) << static_cast<int>(byte) << " at " << at << " of " << length;
            }
        }
    }
}

// The save writes an address as text at once; it must be the text of the address as a value.
TEST_F(SavedObjects, AnAddressIsWrittenAsItsValueWouldBe) {
    for (int i = 0; i < 3; ++i) make("rat", "monsters");
    // Gives siblings the same name, though they come from different templates, and the next line
    // does the same one level up. Addresses have to tell them apart.
    make("spark", "monsters").set_name("rat");
    make("rat", "map").set_name("monsters");
    // No frame follows, so the addresses are taken while the destruction is still fresh.
    find_named("monsters")->child(1).destroy();
    Object& kept = find_named("monsters")->child(2);
    // An address starts from a numbered record where there is one above the object and from null
    // otherwise. The numbers need not follow each other, and one record lies inside another here.
    const RecordNumbers records{{&kept, 0}, {&kept.child(1), 12}, {find_named("slots"), 3}};
    int checked = 0;
    for (const Object* root : scene_roots()) {
        for (const Object* object : root->tree(Search::all)) {
            std::string written;
            append_address(*object, records, written);
            EXPECT_EQ(written, to_json(address_of(*object, records))) << object->name();
            ++checked;
        }
    }
    // Guards against loops that visit nothing and so pass without comparing anything.
    EXPECT_GT(checked, 20);
}

// An address is one piece of a save's text: one longer than the block that the text is put together in is
// written whole, after what came before it.
TEST_F(SavedObjects, AnAddressLongerThanABlockIsWrittenWhole) {
    const std::string long_name(1500, 'x');
    find_named("exit")->set_name(long_name);
    make("rat", long_name.c_str()).get<Creature>()->hp = 4;
    save_file("main.json").set_scene_objects("bag");

    // The rat is record 0, so its tail is addressed as [0,"tail"]; the slots belong to the scene
    // and start from null. The two paws have no components and get no record.
    const std::string bag =
        R"([{"template":"rat","parent":[null,"map",")" + long_name +
        R"("],"name":"rat","tag":"","layer":0,"active":true,"position":[0.0,0.0,0.0],)"
        R"("rotation":[0.0,0.0,0.0,1.0],"scale":[1.0,1.0,1.0],"components":[{"type":"Creature","enabled":true,)"
        R"("fields":{"hp":4,"target":null,"charms":[]}}]},)"
        R"({"at":[0,"tail"],"components":[{"type":"Creature","enabled":true,"fields":{"hp":1,"target":null,)"
        R"("charms":[]}}]},)"
        R"({"at":[null,"slots"],"name":"slots","tag":"","layer":0,"active":true,"position":[0.0,0.0,0.0],)"
        R"("rotation":[0.0,0.0,0.0,1.0],"scale":[1.0,1.0,1.0],"components":[{"type":"Creature","enabled":true,)"
        R"("fields":{"hp":0,"target":null,"charms":[]}}]}])";
    EXPECT_EQ(save_file("main.json").bytes(), "{\n\"bag\": " + bag + "\n}\n");
}

TEST_F(SavedObjects, TheAutomaticSaveBringsBackWhatTakesPartWhereItWas) {
    make("rat", "monsters").set_name("keeper");
    make("skill", "keeper");
    // Neither marked nor saving itself, so it is lost although its parent is saved.
    make("spark", "keeper");
    make("rat", "monsters").set_name("merchant");
    // Turns off the saving of added children: the merchant returns with those of its template but
    // without the skill.
    find_named("merchant")->get<AutoSave>()->children = false;
    make("skill", "merchant");
    make("rat", "monsters").get<AutoSave>()->remove();
    make("spark", "monsters").add<AutoSave>();
    // A marked object with no saving object above it; the mark alone does not bring it back.
    make("skill", "monsters");
    // Moves the rat out of the scene's own objects, so it is not among those restored.
    make("rat", "monsters").keep_across_scenes();
    // Sits two levels below the slots, with a plain object between, and must still be found.
    make("skill", "skills").get<Creature>()->hp = 3;
    find_named("slots")->get<Creature>()->hp = 9;

    // Twice, since what was restored must save as the original did.
    save_and_continue();
    save_and_continue();
    EXPECT_THAT(names_in("monsters"), ElementsAre("keeper", "merchant", "spark"));
    EXPECT_THAT(names_in("keeper"), ElementsAre("tail", "paw", "paw", "skill"));
    EXPECT_THAT(names_in("merchant"), ElementsAre("tail", "paw", "paw"));
    // The three roots of the scene and nothing else: no restored object has ended up outside its
    // parent.
    EXPECT_THAT(scene_roots(), SizeIs(3));
    EXPECT_EQ(find_named("slots")->get<Creature>()->hp, 9);
    ASSERT_THAT(names_in("skills"), ElementsAre("skill"));
    EXPECT_EQ(find_named("skills")->child(0).get<Creature>()->hp, 3);
}

TEST_F(SavedObjects, ASaveFindsWhatTakesPartHoweverDeepOrHiddenAndOnlyThat) {
    // Looks the vault up afresh on each call, since the restart replaces every object.
    const auto vault = [] { return find_named("map")->find("cellar/vault"); };
    // A crowd of objects that take no part; none of them may be in the monsters afterwards.
    for (int i = 0; i < 50; ++i) make("spark", "monsters");
    instantiate(Template::load("rat"), vault()).set_name("hidden");
    instantiate(Template::load("spark"), vault()).add<AutoSave>();
    make("rat", "exit").destroy();
    make("rat", "exit").get<AutoSave>()->remove();
    frames();
    // Starts to take part after the frame has run, right before the save, and must be included all
    // the same.
    make("spark", "exit").add<AutoSave>();

    save_and_continue();
    ASSERT_TRUE(vault());
    std::vector<std::string> hidden;
    for (const Object* child : vault()->children()) hidden.push_back(child->name());
    EXPECT_THAT(hidden, ElementsAre("hidden", "spark"));
    EXPECT_THAT(names_in("exit"), ElementsAre("spark"));
    EXPECT_THAT(names_in("monsters"), IsEmpty());
}

TEST_F(SavedObjects, ReferencesAreResolvedBeforeAnythingIsCreated) {
    std::vector<Creature*> rats;
    for (int i = 0; i < 4; ++i) rats.push_back(make("rat", "monsters").get<Creature>());
    // Points ahead to a rat whose record comes later, so the reference cannot be resolved while
    // the records are built one by one.
    rats[0]->target = rats[3]->object();
    // Child 2 is the second of the two paws, which its name alone would not tell from the first.
    rats[1]->target = rats[0]->object().child(2);
    rats[2]->target = find_named("exit");
    // The spark is not saved, so this reference has nothing to find and must come back empty.
    rats[3]->target = make("spark", "map");
    rats[3]->hp = 33;

    save_and_continue();
    const Object& monsters = *find_named("monsters");
    const auto target = [&](int i) { return monsters.child(i).get<Creature>()->target.get(); };
    EXPECT_EQ(target(0), &monsters.child(3));
    // The first rat saw 33 in its on_create(), not the template's 10: the later rat's values were
    // in place before anything woke.
    EXPECT_EQ(monsters.child(0).get<Creature>()->target_hp_at_creation, 33);
    EXPECT_EQ(target(1), &monsters.child(0).child(2));
    EXPECT_EQ(target(2), find_named("exit"));
    EXPECT_EQ(target(3), nullptr);
}

TEST_F(SavedObjects, WhatCannotBeRestoredCostsOnlyItself) {
    // Covers a record that is no object, templates that do not exist or lead outside, places that
    // cannot be found, and a record that names itself as its parent. The good record after each of
    // them must still be restored.
    for (const std::string bad :
         {R"(7)", R"({"template": "gone"})", R"({"template": "../rat"})", R"({"template": "/etc/passwd"})",
          R"({"at": []})", R"({"at": [99]})", R"({"template": "rat", "parent": [0]})",
          R"({"at": [null, ["map", -1]]})"}) {
        EXPECT_THAT(restore("[" + bad + R"(, {"template": "spark"}])"), SizeIs(1)) << bad;
    }
    EXPECT_THAT(restore("{}"), IsEmpty());

    // Each bad part falls back by itself: hp stays at the template's 10, speed ignores 99 because
    // it is not a saved field there, and the Charm is added although the entries before it are
    // unusable.
    const auto rats = restore(R"([{"template": "rat", "position": "here", "components": [{"add": "Gone"}, 5,
        {"type": "Creature", "fields": {"hp": "many", "speed": 99, "old": 1}},
        {"add": "Charm", "fields": {"power": 4}}]}])");
    EXPECT_EQ(rats.at(0)->get<Creature>()->hp, 10);
    EXPECT_EQ(rats[0]->get<Creature>()->speed, 2);
    EXPECT_EQ(rats[0]->get<Charm>()->power, 4);
}

TEST_F(SavedObjects, AnEndlessChainOfChildrenIsCutShort) {
    std::string json = R"([{"template": "spark"})";
    // Record i + 1 names record i as its parent, which makes a single chain of 2001 objects.
    for (int i = 0; i < 2000; ++i) json += R"(,{"template": "spark", "parent": [)" + std::to_string(i) + "]}";
    // The tree ends at 64 objects, counting the first, so later code that walks it does not have
    // to cope with whatever depth a file asks for.
    EXPECT_THAT(restore(json + "]").at(0)->tree(), SizeIs(64));
}

}  // namespace saved_objects_test
