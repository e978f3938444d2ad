#pragma once

#include <string>

#include "record/common.h"

namespace engine {
struct CloudAnswer;
}

namespace murko {

/// Keeps a copy of the main save file in the cloud. A new device never overwrites that copy unasked: it
/// offers to take it over instead, which restarts the game in the lobby.
class cloud_manager : public Component, public single<cloud_manager> {
public:
    enum class en_order { save, load, none, saveDirect };

    static constexpr char slotName[] = "pelmOrvad_save";

    static void describe(Type<cloud_manager>& type);

    int autoSaveTime = 600;  ///< seconds between uploads
    int tryReadMax = 3;      ///< retries after finding the slot empty or unreadable

    /// Uploads in the next frame, if the player is signed in.
    void save();
    /// Takes the cloud's copy over. For a player who is signed out it only starts the sign-in.
    void load();
    /// Asks no question, and ends the device's being new. A closed slot is only opened.
    void writeSavedGameDirect(const std::string& slot, std::string bytes);
    /// Uploads, the first time only.
    void quitSave();
    /// Loads the lobby with new copies of the objects tagged "restartRemove".
    void restart();

private:
    void on_create() override;
    void onSignedIn();
    Routine co_autoSave();

    void openSlot(en_order order, bool overlay);
    bool retry(en_order order);
    Routine co_retry(en_order order);

    Routine co_save();
    void uploadOver(const engine::CloudAnswer& present);

    Routine co_read();
    void received(const engine::CloudAnswer& answer);
    void takeOver(const std::string& bytes);
    void loadFailed(const std::string& error);
    Routine co_restart();

    void askOverwrite();
    Routine co_askOverwrite();

    int tryReadCount = 1;
    bool bl_quitSave = false;
    RoutineHandle _autoSave;
};

}  // namespace murko
