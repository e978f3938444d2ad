/*
 * Checks how values set on a save file reach the disk and come back, and what remains when the
 * disk fails or the game is killed between two operations. A fixture hands a folder to the
 * storage, a test changes values in memory, a frame commits them, and a restart on the same folder
 * shows what was really written. A hook on the in-memory folder counts operations or makes chosen
 * ones fail. A second fixture moves the writing to another thread and can hold it there. The last
 * tests use real files in a temporary folder.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>

#include "engine/content/type.h"
#include "engine/storage/disk_folder.h"
#include "engine/storage/memory_folder.h"
#include "engine/storage/settings.h"
#include "engine/storage/storage.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;
using Kind = StorageNotice::Kind;

struct Prize {
    enum class Kind { gem, gold };
    Kind kind = Kind::gem;
    int amount = 0;

    static void describe(Type<Prize>& type) {
        type.field("kind", &Prize::kind);
        type.field("amount", &Prize::amount);
    }
    bool operator==(const Prize&) const = default;
};

// The fixture owns the folder, so it outlives a restart and plays the part of the disk, while
// whatever the storage held only in memory is gone.
class SaveFiles : public test::EngineTest {
protected:
    SaveFiles() { storage().open(disk); }

    /// As after a kill: nothing more is committed.
    void reopen() {
        // The restart comes before the hook is cleared: in the other order, a write still to come
        // from the old storage would succeed, and the test would see data that the kill should
        // have lost.
        restart();
        disk->fails = {};
        storage().open(disk);
    }
    // Fills the folder after open(), which works because a save file is read when it is first
    // used. The assignment replaces the whole map, so nothing of an earlier round stays.
    void start_with(std::map<std::string, std::string> files) {
        reopen();
        disk->files = std::move(files);
    }
    static SaveFile& main() { return save_file("main.json"); }
    static SaveFile& run() { return save_file("run.json"); }

    std::shared_ptr<MemoryFolder> disk = std::make_shared<MemoryFolder>();
};

TEST_F(SaveFiles, ValuesComeBackAsTheyWereSet) {
    using Prizes = std::vector<std::optional<Prize>>;
    const Prizes prizes{Prize{Prize::Kind::gold, 500}, std::nullopt};
    const std::vector<std::vector<int>> grid{{1, 2}, {}};
    // 2^53 + 1, which a double cannot hold: passing through one would give back
    // 9'007'199'254'740'992.
    main().set("exp", std::uint64_t{9'007'199'254'740'993});
    main().set("share", 0.1f);
    main().set("name \"quoted\"", "검\n\\");
    main().set("prizes", prizes);
    main().set("grid", grid);
    // The next two cannot come back as they were. A byte that is not UTF-8 returns as U+FFFD, and
    // an infinity, for which JSON has no number, reads as the caller's default.
    main().set("not UTF-8", "a\xff");
    main().set("not finite", std::numeric_limits<float>::infinity());
    frames();
    reopen();

    EXPECT_EQ(main().get<std::uint64_t>("exp"), 9'007'199'254'740'993u);
    EXPECT_EQ(main().get<float>("share"), 0.1f);
    EXPECT_EQ(main().get("name \"quoted\"", ""), "검\n\\");
    EXPECT_EQ(main().get<Prizes>("prizes"), prizes);
    EXPECT_EQ(main().get<std::vector<std::vector<int>>>("grid"), grid);
    EXPECT_EQ(main().get("not UTF-8", ""), "a\uFFFD");
    EXPECT_EQ(main().get("not finite", 2.0f), 2.0f);
}

TEST_F(SaveFiles, AValueOfTheWrongTypeReadsAsTheDefault) {
    // No value is converted to fit. 4294967296 is 2^32, which cut down to 32 bits would read as 0;
    // it must give 6000 like the text, the fraction and the null.
    for (const std::string value : {"\"12\"", "1.5", "null", "[1]", "{}", "true", "4294967296", "1e30"}) {
        start_with({{"main.json", "{\"coin\": " + value + "}"}});
        EXPECT_EQ(main().get("coin", 6000), 6000) << value;
    }
}

TEST_F(SaveFiles, ChangesReachTheDiskAtTheEndOfTheFrameOrBeforeAPauseAQuitOrARawRead) {
    // The last moment reads the raw bytes of run.json, yet it must also commit the pending change
    // to main.json.
    const std::function<void()> moments[] = {[&] { frames(); }, [] { app().set_paused(true); },
                                             [] { app().quit(); }, [] { run().bytes(); }};
    for (const auto& moment : moments) {
        start_with({});
        main().set("coin", 5);
        // The file exists as soon as a value is set, since the answer comes from memory; the
        // folder is still empty at this point.
        EXPECT_TRUE(main().exists());
        EXPECT_THAT(disk->files, IsEmpty());
        moment();
        // Drops what was not committed, so the 5 read next can have come only from the folder.
        reopen();
        EXPECT_EQ(main().get("coin", 0), 5);
    }
}

TEST_F(SaveFiles, NothingIsWrittenWhenNothingHasChanged) {
    // A grid is written as text straight away: what it writes must be what reading the file gave.
    const std::vector<std::vector<int>> grid{
        {0, 9, 10, -1, -12}, {}, {2'147'483'647, std::numeric_limits<int>::min()}};
    const std::vector<std::vector<int>> none;
    main().set("share", 0.1f);
    main().set("grid", grid);
    main().set("none", none);
    frames();
    reopen();
    int operations = 0;
    // Counts without failing anything: the count starts at 0 and goes up, so the comparison is
    // false each time.
    disk->fails = [&](const std::string&) { return ++operations < 0; };
    main().set("share", 0.1f);
    main().set("grid", grid);
    main().set("none", none);
    frames();
    // Two changes that cancel out within one frame must cost no write either, so it is not enough
    // to note that set() was called with something new.
    main().set("share", 1);
    main().set("share", 0.1f);
    frames();
    EXPECT_EQ(operations, 0);
}

TEST_F(SaveFiles, AKillAtAnyOperationLeavesTheGoldInTheRunOrInThePurse) {
    // Each round lets one more operation through before the disk stops working. The loop has no
    // bound of its own: it ends in the first round that reports no failure.
    for (int survived = 0;; ++survived) {
        start_with({{"main.json", R"({"coin": 10, "sword": false})"},
                    {"run.json", R"({"coin": 5})"},
                    {"run.json.bak", R"({"coin": 4})"}});
        int operations = 0;
        // With survived at 2, operations 1 and 2 succeed and the third and later ones fail, as if
        // the game had died after the second.
        disk->fails = [&](const std::string&) { return ++operations > survived; };
        main().set("coin", 15);
        main().set("sword", true);
        run().remove();
        frames();
        const bool finished = take_failures().empty();
        reopen();

        SCOPED_TRACE(survived);
        // Coin and sword were set in the same frame and must arrive together: 10 without the sword
        // or 15 with it, never a mixture.
        EXPECT_EQ(main().get("coin", 0), main().get("sword", false) ? 15 : 10);
        // The run may disappear only once the main file holds the new state. Otherwise its 5 coins
        // would be in neither file.
        EXPECT_TRUE(main().get("sword", false) || run().get("coin", 0) == 5);
        EXPECT_THAT(storage().take_notices(), IsEmpty());
        if (!finished) continue;
        // The five are the write of the temporary file, the copy to the backup, the rename over
        // main.json, and the removals of run.json.bak and run.json. A change in how files are
        // replaced or removed changes this number.
        EXPECT_EQ(survived, 5);
        EXPECT_FALSE(disk->exists("run.json") || disk->exists("run.json.bak"));
        break;
    }
}

TEST_F(SaveFiles, AFullDiskIsReportedOnceAndHoldsDeletionsBackUntilARetrySucceeds) {
    start_with({{"main.json", R"({"coin": 10})"}, {"run.json", R"({"coin": 5})"}});
    // Operations on run.json would succeed if they were tried, so its survival below shows that
    // the storage itself holds the deletion back.
    disk->fails = [](const std::string& name) { return name.starts_with("main"); };
    main().set("coin", 15);
    run().remove();
    // Three frames meet the same failure, but one failure and one notice are expected in all.
    frames(3);
    EXPECT_THAT(take_failures(), ElementsAre(HasSubstr("main.json")));
    EXPECT_THAT(storage().take_notices(), ElementsAre(Field(&StorageNotice::kind, Kind::not_saved)));
    EXPECT_TRUE(disk->exists("run.json"));

    // Nothing is set again here: the next frame must retry the old change and then carry out the
    // removal by itself.
    disk->fails = {};
    frames();
    reopen();
    EXPECT_EQ(main().get("coin", 0), 15);
    EXPECT_FALSE(run().exists());
}

TEST_F(SaveFiles, AFileRemovedAndSetAgainKeepsNothingOfTheOldOne) {
    start_with({{"run.json", R"({"coin": 5})"}, {"run.json.bak", R"({"coin": 4})"}});
    run().remove();
    // The removal and the new value fall in the same frame. The new file must start empty, and the
    // old backup must go too, since it still holds a coin from before the removal.
    run().set("floor", 1);
    frames();
    reopen();
    EXPECT_TRUE(run().has("floor"));
    EXPECT_FALSE(run().has("coin") || disk->exists("run.json.bak"));
}

TEST_F(SaveFiles, DamageIsSetAsideAndTheBackupUsedWhereverTheRepairIsCutShort) {
    // Well-formed JSON, but nested 200,000 arrays deep. It has to be treated as damage, where a
    // reader that called itself for each level could run out of stack.
    const std::string deep = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& damage :
         {std::string(), std::string(R"({"coin": 2)"), std::string("[1]"), deep}) {
        // The repair takes three operations. Rounds 0 to 2 cut it short at a different step and
        // expect one failure; round 3 lets it finish.
        for (int survived = 0; survived <= 3; ++survived) {
            start_with({{"main.json", damage},
                        {"main.json.bak", R"({"coin": 1})"},
                        {"main.json.damaged-1", "older"}});
            int operations = 0;
            disk->fails = [&](const std::string&) { return ++operations > survived; };
            // The backup's value is there before the repair has written anything, so the game can
            // go on even if the disk refuses all of it.
            EXPECT_EQ(main().get("coin", 0), 1);
            EXPECT_THAT(storage().take_notices(),
                        ElementsAre(Field(&StorageNotice::kind, Kind::backup_used)));
            frames();
            EXPECT_THAT(take_failures(), SizeIs(survived < 3 ? 1 : 0));

            reopen();
            EXPECT_EQ(main().get("coin", 0), 1);
            frames();
            // An earlier damaged file keeps its name and content, and the new one takes the next
            // free number.
            EXPECT_EQ(disk->files["main.json.damaged-1"], "older");
            // Uses read() because indexing the map would create a missing file, and its absence
            // could go unnoticed.
            EXPECT_EQ(disk->read("main.json.damaged-2"), damage);
            EXPECT_TRUE(SaveFile::is_valid(disk->files["main.json"]));
            EXPECT_TRUE(SaveFile::is_valid(disk->files["main.json.bak"]));
        }
    }
}

TEST_F(SaveFiles, DamageWithoutAGoodBackupStartsAfreshAndKeepsBothFiles) {
    start_with({{"main.json", "junk"}, {"main.json.bak", "more junk"}});
    EXPECT_FALSE(main().exists());
    // Kind::lost, not backup_used, because neither file could be read. Both are kept under their
    // own damaged names below.
    EXPECT_THAT(storage().take_notices(), ElementsAre(Field(&StorageNotice::kind, Kind::lost)));
    main().set("coin", 1);
    frames();
    EXPECT_EQ(disk->files["main.json.damaged-1"], "junk");
    EXPECT_EQ(disk->files["main.json.bak.damaged-1"], "more junk");
}

TEST_F(SaveFiles, OnlyValidBytesThatReachTheDiskReplaceAFile) {
    start_with({{"main.json", R"({"coin": 1, "old": true})"}});
    // Among the refused are an object without keys, an array, an unclosed object and a complete
    // object with text after it.
    for (const char* bytes : {"", "{}", "[1]", "{\"coin\": 2", "{\"coin\": 2} x"})
        EXPECT_FALSE(main().replace(bytes)) << bytes;
    // Now the bytes are valid and the disk fails: replace() must report that at once, and the
    // value in memory must stay the old one.
    disk->fails = [](const std::string&) { return true; };
    EXPECT_FALSE(main().replace(R"({"coin": 2})"));
    EXPECT_THAT(take_failures(), SizeIs(1));
    EXPECT_EQ(main().get("coin", 0), 1);

    disk->fails = {};
    EXPECT_TRUE(main().replace(R"({"coin": 2})"));
    // The new bytes take the place of the whole content and are not merged into it, so a key that
    // they lack is gone.
    EXPECT_FALSE(main().has("old"));
    reopen();
    EXPECT_EQ(main().get("coin", 0), 2);
}

TEST_F(SaveFiles, AFreezeLastsUntilTheNextSceneAndSparesThePreferences) {
    define("scene/next", "{}");
    storage().freeze_until_next_scene();
    // Ignored while the freeze lasts, so the file does not even come into being; the same call
    // after the scene change takes effect.
    main().set("coin", 1);
    prefs().set("lang", 3);
    EXPECT_FALSE(main().exists());
    EXPECT_TRUE(prefs().has("lang"));
    app().load_scene("next");
    frames();
    main().set("coin", 1);
    EXPECT_TRUE(main().exists());
}

TEST_F(SaveFiles, TheSettingsFileOverridesThePackagedSettingsKeyByKey) {
    start_with({{"settings.json", R"({"a": 10, "b": "wrong"})"}});
    resources().add_file("services.settings.yaml", "{a: 1, b: 2, c: 3}");
    // The player's file wins for a, its text for b has the wrong type and gives way to the
    // packaged 2, and c is only packaged. The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    EXPECT_THAT((std::array{setting<int>("a"), setting<int>("b"), setting<int>("c")}), ElementsAre(10, 2, 3));
}

/// A disk whose writes go to a thread of their own, and can be held there. Logs each change it makes.
class SlowDisk final : public Folder {
public:
    // Reaching in here bypasses _mutex, so tests do it when the writer has nothing in hand: before
    // open(), just after start_with() or after commit(true).
    MemoryFolder inner;

    void hold() {
        change([&] { _held = true; });
    }
    void release() {
        change([&] { _held = false; });
    }
    std::vector<std::string> changes() {
        const std::lock_guard lock(_mutex);
        return _changes;
    }
    std::string contents(const std::string& name) { return read(name).value_or(""); }

    // Makes the storage write from its own thread. On the test's thread, a frame after hold()
    // would wait for a release() that could never come.
    bool slow() const override { return true; }
    std::optional<std::size_t> size(const std::string& name) override {
        const std::lock_guard lock(_mutex);
        return inner.size(name);
    }
    // Takes the lock but does not wait for the release, so reading goes on while writes are held.
    std::optional<std::string> read(const std::string& name) override {
        const std::lock_guard lock(_mutex);
        return inner.read(name);
    }
    void write(const std::string& name, std::string_view bytes) override {
        made("write " + name, [&] { inner.write(name, bytes); });
    }
    void append(const std::string& name, std::string_view bytes) override {
        made("append " + name, [&] { inner.append(name, bytes); });
    }
    void rename(const std::string& from, const std::string& to) override {
        made("rename " + from + " " + to, [&] { inner.rename(from, to); });
    }
    void duplicate(const std::string& from, const std::string& to) override {
        made("duplicate " + from + " " + to, [&] { inner.duplicate(from, to); });
    }
    void remove(const std::string& name) override {
        made("remove " + name, [&] { inner.remove(name); });
    }

private:
    void change(const std::function<void()>& what) {
        {
            const std::lock_guard lock(_mutex);
            what();
        }
        // Notifies after the lock is given up, so that a woken writer can take it straight away.
        _released.notify_all();
    }
    // The wait gives up the mutex, which lets release() and reads in meanwhile. The change is
    // logged before it is made, under the same lock, so the log has the order of the changes and
    // also lists one that throws.
    void made(std::string change, const std::function<void()>& what) {
        std::unique_lock lock(_mutex);
        _released.wait(lock, [&] { return !_held; });
        _changes.push_back(std::move(change));
        what();
    }

    std::mutex _mutex;
    std::condition_variable _released;
    bool _held = false;
    std::vector<std::string> _changes;
};

class OnASlowDisk : public test::EngineTest {
protected:
    OnASlowDisk() { start_with({}); }

    // Makes a new disk each time, so the log is empty and nothing is held. Its files are in place
    // before the storage sees it.
    void start_with(std::map<std::string, std::string> files) {
        restart();
        disk = std::make_shared<SlowDisk>();
        disk->inner.files = std::move(files);
        storage().open(disk);
    }
    static SaveFile& main() { return save_file("main.json"); }
    static SaveFile& run() { return save_file("run.json"); }

    std::shared_ptr<SlowDisk> disk;
};

TEST_F(OnASlowDisk, TheFrameLeavesTheWritingToTheWriterWhichRemovesTheRunAfterTheMainFile) {
    start_with({{"main.json", R"({"coin": 10})"}, {"run.json", R"({"coin": 5})"}, {"run.json.bak", "{}"}});
    disk->hold();
    main().set("coin", 15);
    run().remove();
    frames();
    main().set("coin", 20);
    frames();
    // Both frames returned although the disk is held, and not one change has been made.
    EXPECT_THAT(disk->changes(), IsEmpty());

    disk->release();
    // The argument makes the commit wait for the writer; without that, the log could be read half
    // done.
    storage().commit(true);
    // The first frame's batch was already handed over, so 20 does not merge with 15 but makes a
    // second replacement, whose backup is therefore 15. The run's backup goes before the run
    // itself, so a kill between the two leaves no backup of a deleted file.
    EXPECT_THAT(disk->changes(),
                ElementsAre("write main.json.tmp", "duplicate main.json main.json.bak",
                            "rename main.json.tmp main.json", "remove run.json.bak", "remove run.json",
                            "write main.json.tmp", "duplicate main.json main.json.bak",
                            "rename main.json.tmp main.json"));
    EXPECT_THAT(disk->contents("main.json"), HasSubstr(R"("coin": 20)"));
    EXPECT_THAT(disk->contents("main.json.bak"), HasSubstr(R"("coin": 15)"));
}

TEST_F(OnASlowDisk, AFailedWriteIsReportedOnceByALaterCommitAndTriedAgainWithTheRemovalsHeldBack) {
    start_with({{"main.json", R"({"coin": 10})"}, {"run.json", R"({"coin": 5})"}});
    disk->inner.fails = [](const std::string& name) { return name.starts_with("main"); };
    main().set("coin", 15);
    run().remove();
    // The failure happens on the writer's thread, so each round waits for the writer and a later
    // commit can report it. Three failed attempts still give one report.
    for (int attempt = 0; attempt < 3; ++attempt) {
        frames();
        storage().commit(true);
    }
    EXPECT_THAT(take_failures(), ElementsAre(HasSubstr("main.json")));
    EXPECT_THAT(storage().take_notices(), ElementsAre(Field(&StorageNotice::kind, Kind::not_saved)));
    EXPECT_FALSE(storage().settled());
    EXPECT_TRUE(disk->exists("run.json"));

    disk->inner.fails = {};
    frames();
    storage().commit(true);
    EXPECT_TRUE(storage().settled());
    EXPECT_THAT(disk->contents("main.json"), HasSubstr(R"("coin": 15)"));
    EXPECT_FALSE(disk->exists("run.json"));
}

TEST_F(OnASlowDisk, EverythingIsOnTheDiskOnceTheGameQuitsOrGoesToTheBackground) {
    const std::function<void()> moments[] = {[] { app().quit(); }, [] { app().set_paused(true); }};
    for (const auto& moment : moments) {
        start_with({});
        main().set("coin", 1);
        frames();
        main().set("coin", 2);
        // The value 1 may still be with the writer and 2 has not been handed over; the call may
        // return only when both are done.
        moment();
        EXPECT_THAT(disk->contents("main.json"), HasSubstr(R"("coin": 2)"));
    }
}

class OnDisk : public testing::Test {
protected:
    ~OnDisk() override { std::filesystem::remove_all(root); }

    // mkdtemp replaces the six X's in the buffer it is given, hence the modifiable string. Each
    // test gets a folder of its own, which the destructor removes.
    std::string root = [] {
        std::string pattern = testing::TempDir() + "murko-XXXXXX";
        return std::string(mkdtemp(pattern.data()));
    }();
};

TEST_F(OnDisk, TheBackupIsTheStateBeforeEachReplacement) {
    DiskFolder folder(root + "/new/data");
    // The backup trails by one: after "two" it holds "one", and after "three" it holds "two".
    for (const char* bytes : {"one", "two", "three"}) folder.replace("a", bytes, "a.bak");
    EXPECT_EQ(folder.read("a"), "three");
    EXPECT_EQ(folder.read("a.bak"), "two");
    EXPECT_EQ(folder.read("a.tmp"), std::nullopt);
    // A name that leads out of the folder is refused with an exception.
    EXPECT_THROW(folder.write("../a", "out"), FileError);
}

TEST_F(OnDisk, AFolderThatIsTakenOrUnusableCannotBeClaimed) {
    {
        // The claim lasts as long as the object: a second one on the same folder fails inside this
        // block and succeeds after it.
        DiskFolder first(root);
        first.claim();
        first.write("file", "");
        EXPECT_THAT([&] { DiskFolder(root).claim(); }, ThrowsMessage<FileError>(HasSubstr("another copy")));
    }
    DiskFolder(root).claim();
    // The path names the file written above, so it cannot serve as a folder.
    EXPECT_THAT([&] { DiskFolder(root + "/file").claim(); },
                ThrowsMessage<FileError>(HasSubstr("cannot use")));
}

}  // namespace
}  // namespace engine
