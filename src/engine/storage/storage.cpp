#include "engine/storage/storage.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/storage/memory_folder.h"

namespace engine {

/// What became of one file's part of a batch. A step that did not happen is for a later commit to do.
struct Storage::Outcome {
    SaveFile* file;
    bool erase_left = false;
    bool write_left = false;
    std::optional<std::string> failure;
};

/// What one commit puts into the folder. The removals come after the writes, and only if all of them
/// succeeded: a finished run's file goes only once the gold that it paid is safe in the main file.
struct Storage::Batch {
    struct Job {
        SaveFile* file;
        bool erase;                        ///< the file and its backup go first
        std::optional<std::string> bytes;  ///< then these are written, if any
    };
    std::vector<Job> writes;
    std::vector<Job> removals;

    bool empty() const { return writes.empty() && removals.empty(); }

    /// Touches nothing but the files' DurableFile and the folder, so that it may run on the writer.
    std::vector<Outcome> run() && {
        std::vector<Outcome> outcomes;
        bool written = true;
        for (Job& job : writes) written &= perform(job, outcomes.emplace_back(Outcome{job.file}));
        for (Job& job : removals) {
            Outcome& outcome = outcomes.emplace_back(Outcome{job.file, true, job.bytes.has_value()});
            if (written) perform(job, outcome);
        }
        return outcomes;
    }

private:
    static bool perform(Job& job, Outcome& outcome) {
        try {
            outcome.erase_left = job.erase;
            if (job.erase) job.file->_file.erase();
            outcome.erase_left = false;
            outcome.write_left = job.bytes.has_value();
            if (job.bytes) job.file->_file.store(*job.bytes);
            outcome.write_left = false;
            return true;
        } catch (const FileError& error) {
            outcome.failure = error.what();
            return false;
        }
    }
};

/// One thread that runs the batches it is given, one at a time.
class Storage::Writer {
public:
    Writer() : _thread([this] { loop(); }) {}
    ~Writer() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Only when nothing is in hand.
    void give(Batch batch) {
        {
            const std::lock_guard lock(_mutex);
            _batch = std::move(batch);
            _busy = true;
        }
        _changed.notify_all();
    }

    bool in_hand() const { return _in_hand; }
    void set_in_hand(bool value) { _in_hand = value; }

    /// The outcomes of the batch in hand, or nothing while it is being run and `wait` is false.
    std::optional<std::vector<Outcome>> take(bool wait) {
        std::unique_lock lock(_mutex);
        if (wait) _changed.wait(lock, [this] { return !_busy; });
        if (_busy) return std::nullopt;
        return std::exchange(_outcomes, {});
    }

private:
    void loop() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _stopping || _batch; });
            if (!_batch) return;
            Batch batch = *std::exchange(_batch, std::nullopt);
            lock.unlock();
            std::vector<Outcome> outcomes = std::move(batch).run();
            lock.lock();
            _outcomes = std::move(outcomes);
            _busy = false;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Batch> _batch;
    std::vector<Outcome> _outcomes;
    bool _busy = false;
    bool _stopping = false;
    bool _in_hand = false;  ///< given a batch whose outcomes are not taken yet; the main thread's alone
    std::thread _thread;    ///< last, so that it starts once the rest is made
};

Storage::Storage() : _folder(std::make_shared<MemoryFolder>()) {}

// A batch still in hand is finished first, as the writer is stopped.
Storage::~Storage() = default;

void Storage::open(std::shared_ptr<Folder> folder) {
    if (!_files.empty()) throw std::logic_error("the data folder is opened after a save file was used");
    _folder = std::move(folder);
}

SaveFile& Storage::file(std::string_view name) {
    if (const auto known = _files.find(name); known != _files.end()) return *known->second;
    std::unique_ptr<SaveFile> file(new SaveFile(*this, *_folder, std::string(name)));
    return *_files.emplace(name, std::move(file)).first->second;
}

void Storage::commit(bool wait) {
    collect(wait);
    // While the writer is busy the changes wait for it, so that one batch never overtakes another.
    if (_writer && _writer->in_hand()) return;
    Batch batch = take_changes();
    if (batch.empty()) return;
    if (wait || !_folder->slow()) {
        for (const Outcome& outcome : std::move(batch).run()) settle(outcome);
        return;
    }
    if (!_writer) _writer = std::make_unique<Writer>();
    _writer->give(std::move(batch));
    _writer->set_in_hand(true);
}

bool Storage::settled() {
    collect(false);
    if (_writer && _writer->in_hand()) return false;
    for (const auto& [name, file] : _files) {
        if (file->_changed || file->_removed || file->_failing) return false;
    }
    return true;
}

Storage::Batch Storage::take_changes() {
    Batch batch;
    for (const auto& [name, file] : _files) {
        if (!file->_changed && !file->_removed) continue;
        Batch::Job job{file.get(), file->_removed, std::nullopt};
        if (file->_changed) job.bytes = SaveFile::encode(file->_entries);
        file->_changed = file->_removed = false;
        (job.erase ? batch.removals : batch.writes).push_back(std::move(job));
    }
    return batch;
}

void Storage::collect(bool wait) {
    if (!_writer || !_writer->in_hand()) return;
    std::optional<std::vector<Outcome>> outcomes = _writer->take(wait);
    if (!outcomes) return;
    _writer->set_in_hand(false);
    for (const Outcome& outcome : *outcomes) settle(outcome);
}

// What was left undone is marked to be done again. Keys set since then are written with it, and a file
// removed since then is removed anyway.
void Storage::settle(const Outcome& outcome) {
    SaveFile& file = *outcome.file;
    if (outcome.erase_left) file._removed = true;
    if (outcome.write_left) file._changed = file._changed || file._exists;
    if (outcome.failure) {
        file.report(FileError(*outcome.failure));
    } else if (!outcome.erase_left && !outcome.write_left) {
        file._failing = false;
    }
}

}  // namespace engine
