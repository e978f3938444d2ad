/*
 * Copies the player record to a cloud slot and back for a signed-in account. Saving and loading
 * both need the slot open: if it is closed, openSlot() opens it and then calls save() or load()
 * again, as its order says. What follows depends on core::isNewDevice(): an established device
 * uploads over the cloud's copy, while a new one first asks whether to load that copy or start a
 * new game. Cloud calls answer through callbacks, so a step checks again what may have changed
 * while it waited.
 */
#include "record/services/cloud_manager.h"

#include "engine/content/type.h"
#include "engine/services/game_services.h"
#include "engine/storage/storage.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/services/overlays.h"
#include "record/strings/localStr.h"
#include "ui/common/pop_message.h"

namespace murko {

using engine::CloudAnswer;

namespace {

constexpr float retrySeconds = 3;

engine::GameServices& account() { return engine::service<engine::GameServices>(); }
engine::CloudSaves& cloud() { return engine::service<engine::CloudSaves>(); }

bool holdsSave(const std::string& bytes) {
    // An empty slot is an ordinary case and goes unlogged, unlike bytes that are not a valid save.
    if (bytes.empty()) return false;
    if (engine::SaveFile::is_valid(bytes)) return true;
    engine::log_error("error");
    return false;
}

void showError(const std::string& error) {
    overlays::hideLoading();
    overlays::showMessage("Error:\n" + error);
}

void logWrite(const CloudAnswer& answer) {
    engine::log(answer.ok() ? "saved game data has been written successfully!"
                            : "writing saved game data failed with error: " + answer.error);
}

/// Opens the message box, and hears its answer only if no other message has taken its place: the "ok" of a
/// later notice must not count as giving up the cloud's copy.
template <class... Captions>
void ask(cloud_manager& owner, std::function<void(int)> answered, const std::string& message,
         Captions... keys) {
    const auto box = pop_message::instance();
    // Without a message box the question is dropped and `answered` never runs.
    if (!box) return;
    // An earlier question's listener goes first, so that one press is not heard twice.
    pop_message::OnButton.remove(owner);
    pop_message::OnButton.add(owner, [box = Ref<pop_message>(box), message, answered](int n) {
        if (box && box->tx->text() == message) answered(n);
    });
    box->open(message, localStr::getStr(keys)...);
    // With more than one caption the player has a choice to make, so an answer is demanded.
    if (sizeof...(keys) > 1) box->requireAnswer();
}

}  // namespace

void cloud_manager::describe(Type<cloud_manager>& type) {
    type.field("autoSaveTime", &cloud_manager::autoSaveTime);
    type.field("tryReadMax", &cloud_manager::tryReadMax);
    type.operation("save", &cloud_manager::save);
    type.operation("load", &cloud_manager::load);
}
ENGINE_COMPONENT(cloud_manager);

void cloud_manager::on_create() {
    if (become_lasting_instance()) account().signed_in.add(*this, &cloud_manager::onSignedIn);
}

void cloud_manager::onSignedIn() {
    // On a new device this uploads nothing yet: save() leads to uploadOver(), which asks the
    // player first.
    if (core::isNewDevice()) save();
    // Signing in again must not start a second loop beside the first.
    if (!_autoSave.running()) _autoSave = start(co_autoSave());
}

Routine cloud_manager::co_autoSave() {
    while (true) {
        co_await engine::seconds(static_cast<float>(autoSaveTime));
        if (account().is_signed_in()) save();
    }
}

// The order travels with the request: were it shared, an upload could take the place of a load and leave
// the overlay up for good.
void cloud_manager::openSlot(en_order order, bool overlay) {
    if (overlay) overlays::showLoading();
    cloud().open(slotName, this, [this, order](const CloudAnswer& answer) {
        if (!answer.ok()) {
            engine::log("open saved game failed with error: " + answer.error);
            return showError(answer.error);
        }
        engine::log("saved game opend succesfully!");
        // The slot is open now, so load() and save() go on to read it instead of coming back here.
        // The order `none` ends with the opening.
        if (order == en_order::load) load();
        if (order == en_order::save) save();
    });
}

/// False, and ready for another series, once the retries are spent.
bool cloud_manager::retry(en_order order) {
    // Starting from 1 with a tryReadMax of 3, the counts 1, 2 and 3 each start a retry, and 4
    // gives up.
    if (tryReadCount > tryReadMax) {
        tryReadCount = 1;
        return false;
    }
    start(co_retry(order));
    return true;
}

Routine cloud_manager::co_retry(en_order order) {
    co_await engine::real_seconds(retrySeconds);
    ++tryReadCount;
    // Only a load covers the screen; a save is retried in the background.
    openSlot(order, order == en_order::load);
}

void cloud_manager::save() {
    engine::log("cloud save");
    start(co_save());
}

void cloud_manager::quitSave() {
    // The exchange sets the flag and returns its old value, so only the first call saves.
    if (!std::exchange(bl_quitSave, true)) save();
}

Routine cloud_manager::co_save() {
    co_await engine::next_frame();
    if (!account().is_signed_in()) co_return;
    if (cloud().is_open(slotName)) {
        // The slot is read before it is written, because a new device has to know what is there.
        cloud().read(slotName, this, [this](const CloudAnswer& present) { uploadOver(present); });
    } else {
        openSlot(en_order::save, false);
    }
}

void cloud_manager::uploadOver(const CloudAnswer& present) {
    if (!present.ok()) return showError(present.error);
    engine::log("saved game data has been retrieved successfully!");
    // The bytes are taken only now: the record may have been replaced while the slot was being read.
    if (!core::isNewDevice()) return cloud().write(slotName, core::byte_data(), this, logWrite);

    // Only a new device gets this far. An unusable copy is read again after a pause, and once the
    // retries are spent the question is asked all the same.
    if (!holdsSave(present.bytes)) {
        if (retry(en_order::save)) return;
        engine::log("the saved game has no data!");
    }
    tryReadCount = 1;
    askOverwrite();
}

void cloud_manager::writeSavedGameDirect(const std::string& slot, std::string bytes) {
    if (!cloud().is_open(slot)) {
        engine::log("you must open the saved game before writing to it.");
        return openSlot(en_order::none, false);
    }
    cloud().write(slot, std::move(bytes), this, [](const CloudAnswer& answer) {
        logWrite(answer);
        // The device stops being new only when the write has succeeded; after a failure the choice
        // between the two records stays open.
        if (answer.ok()) core::set_isNewDevice(false);
    });
}

void cloud_manager::load() {
    // On a new device, signing in leads through onSignedIn() to the question whether to load.
    if (!account().is_signed_in()) return account().sign_in();
    if (cloud().is_open(slotName)) {
        start(co_read());
    } else {
        openSlot(en_order::load, true);
    }
}

Routine cloud_manager::co_read() {
    overlays::showLoading();
    co_await engine::end_of_frame();
    // Checked again, as the slot may have closed during the wait.
    if (cloud().is_open(slotName)) {
        cloud().read(slotName, this, [this](const CloudAnswer& answer) { received(answer); });
    } else if (!retry(en_order::load)) {
        engine::log("you must open the saved game before reading its data.");
        overlays::hideLoading();
        overlays::showMessage(localStr::getStr("network_error") + "\nsavegame is not opened");
    }
}

void cloud_manager::received(const CloudAnswer& answer) {
    if (!answer.ok()) {
        engine::log("reading saved game data failed with error: " + answer.error);
        return loadFailed(answer.error);
    }
    if (!holdsSave(answer.bytes)) {
        // The loading overlay stays up while a retry is pending; loadFailed() takes it down in the
        // end.
        if (retry(en_order::load)) return;
        engine::log("the saved game has no data!");
        return loadFailed("No Data");
    }
    // A success ends the series, so the next load has all its retries again.
    tryReadCount = 1;
    overlays::hideLoading();
    // Only a new device takes the cloud's copy; an established one keeps its own record.
    if (core::isNewDevice()) {
        takeOver(answer.bytes);
    } else {
        overlays::showMessage("The data is already up to date");
    }
}

void cloud_manager::takeOver(const std::string& bytes) {
    // The replacement comes first: if it fails, the device is still new and the saved run is
    // untouched.
    if (!core::mainFile().replace(bytes)) return loadFailed(localStr::getStr("cloud_notWritten"));
    core::set_isNewDevice(false);
    // The saved run belongs to the record that has just been replaced.
    core::playFile().remove();
    // Objects of the old scene still hold the old record, and a save from one of them would
    // overwrite the new one before the lobby loads.
    engine::storage().freeze_until_next_scene();
    restart();
}

void cloud_manager::loadFailed(const std::string& error) {
    overlays::hideLoading();
    // Once the error is acknowledged, the player is asked again whether to load or start anew.
    ask(
        *this, [this](int) { start(co_askOverwrite()); }, "Error:\n" + error, "ok");
}

void cloud_manager::restart() { start(co_restart()); }

Routine cloud_manager::co_restart() {
    // Between two frames, so that no screen runs a step without the player record.
    co_await engine::end_of_frame();
    for (Object* object : engine::find_all_with_tag("restartRemove")) object->destroy();
    engine::app().load_scene("lobby");
}

Routine cloud_manager::co_askOverwrite() {
    // The message box drops every listener when an answer has finished, even one added during it.
    co_await engine::next_frame();
    // The choice may have been settled during the wait, and then there is nothing left to ask.
    if (core::isNewDevice()) askOverwrite();
}

void cloud_manager::askOverwrite() {
    // Button 1 is "load". The other answer keeps the local record and ends the new state, so the
    // next save uploads over the cloud's copy without asking.
    const auto answered = [this](int n) { n == 1 ? load() : core::set_isNewDevice(false); };
    ask(*this, answered, localStr::getStr("msg_wantOverwrite"), "newGame", "load");
    overlays::hideLoading();
}

}  // namespace murko
