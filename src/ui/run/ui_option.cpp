/*
 * Runs the menu with its slowed time, test view, cloud saves, sign-in and way back to the lobby.
 * Enabling slows the clock and disabling restores it, so the two must stay paired. testMode
 * outlives a closing of the menu, and showTestView() brings the widgets in line with it at each
 * opening.
 */
#include "engine/content/type.h"
#include "engine/services/game_services.h"
#include "engine/widgets/image.h"
#include "record/core.h"
#include "record/services/cloud_manager.h"
#include "record/strings/localStr.h"
#include "run/game.h"
#include "ui/common/pop_message.h"

namespace murko {

/// The menu of a run. The run goes on behind it, slowly.
class ui_option : public Component, public single<ui_option> {
public:
    static void describe(Type<ui_option>& type) {
        type.field("gbj_fps", &ui_option::gbj_fps);
        type.field("bt_test", &ui_option::bt_test);
        type.field("box_test", &ui_option::box_test);
        type.field("img_testBt", &ui_option::img_testBt);
        type.operation("toggleTestMode", &ui_option::toggleTestMode);
        type.operation("OnExitClick", &ui_option::OnExitClick);
        type.operation("cloudLoad", &ui_option::cloudLoad);
        type.operation("cloudSave", &ui_option::cloudSave);
        type.operation("login", &ui_option::login);
    }

    Ref<Object> gbj_fps, bt_test, box_test;
    Ref<engine::Image> img_testBt;

    void toggleTestMode() {
        testMode = !testMode;
        showTestView();
    }

    void OnExitClick() {
        // The listener goes in before the box opens. Answer 0 is the first button, yes; other
        // answers do nothing here.
        pop_message::OnButton.add(*this, [](int n) {
            if (n == 0) game::instance()->exitToLobby();
        });
        pop_message& box = *pop_message::instance();
        box.open(localStr::getStr("m_reallyExit"), localStr::getStr("yes"), localStr::getStr("no"));
        box.backPresses(1);
    }

    void cloudLoad() { cloud_manager::instance()->load(); }
    void cloudSave() { cloud_manager::instance()->save(); }
    void login() { engine::service<engine::GameServices>().sign_in(); }

private:
    static constexpr float slowedTime = 0.1f;

    void on_create() override {
        become_instance();
        testMode = *core::isTestDevice;
        // Set once from the device and not from later toggles, so the button stays visible after
        // the test view is switched off.
        bt_test->set_active(testMode);
        box_test->set_active(false);
    }

    void on_enable() override {
        holdTimeScale(slowedTime);
        showTestView();
    }

    void on_disable() override {
        // gbj_fps is hidden but testMode is kept, so the next opening shows it again.
        if (gbj_fps) gbj_fps->set_active(false);
        holdTimeScale({});
    }

    /// A run sets the time scale every frame, so it has to be told too.
    static void holdTimeScale(std::optional<float> scale) {
        engine::time().scale = scale.value_or(1);
        // There may be no run, hence the check. An empty scale takes the hold off the run, while
        // the engine's own scale above falls back to 1.
        if (const Ref<game> run = game::instance()) run->menuTimeScale = scale;
    }

    void showTestView() {
        box_test->set_active(testMode);
        gbj_fps->set_active(testMode);
        img_testBt->set_color({1, 1, 1, testMode ? 1 : 0.3f});
    }

    bool testMode = false;
};
ENGINE_COMPONENT(ui_option);

}  // namespace murko
