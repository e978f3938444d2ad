/*
 * Drives the lobby's buttons: the bottom menu, the rune mark, leaderboards, sign-in, purchase
 * restore, language and an object for testers. Most of these components keep no state of their
 * own. Their on_frame() reads the lobby, the record or the game services and sets sprites, texts
 * and visibility to match, so a change made elsewhere shows without a notification. Clicks are
 * passed on to the lobby or to a service, and a language change waits one frame before it starts.
 */
#include <array>

#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/services/game_services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/services/overlays.h"
#include "record/services/purchase_manager.h"
#include "record/services/service_manager.h"
#include "record/strings/localStr.h"
#include "ui/lobby/lobby.h"

namespace murko {
namespace {

// Asks the service at each call and stores nothing, so the icons and texts below follow a sign-in
// or sign-out by the next frame.
bool isSignedIn() { return engine::service<engine::GameServices>().is_signed_in(); }

}  // namespace

/// The bottom menu.
class ui_lobby_mainMenu : public Component {
public:
    static void describe(Type<ui_lobby_mainMenu>& type) {
        type.field("ar_bt", &ui_lobby_mainMenu::ar_bt);
        type.field("spr_menu", &ui_lobby_mainMenu::spr_menu);
        type.operation("OnClickMenu", &ui_lobby_mainMenu::OnClickMenu);
    }

    // Its order must match the lobby's ar_mainPanel, since the position in this list is compared
    // with selectedBottomMenu.
    std::vector<Ref<engine::Button>> ar_bt;         ///< by menu index
    std::array<Asset<engine::Sprite>, 2> spr_menu;  ///< normal, selected

    void OnClickMenu(int n) { lobby::instance()->onClickBottomMenu(n); }

private:
    void on_frame() override {
        for (int menu = 0; const Ref<engine::Button>& button : ar_bt) {
            // The comparison itself is the index: false picks sprite 0, true sprite 1. With page 2
            // selected, the third button gets the selected sprite and the others the normal one.
            button->get<engine::Image>()->set_sprite(
                spr_menu[menu++ == lobby::instance()->selectedBottomMenu]);
        }
    }
};
ENGINE_COMPONENT(ui_lobby_mainMenu);

/// Marks the rune tab while there are points to spend.
class bt_rune : public Component {
public:
    static void describe(Type<bt_rune>& type) { type.field("icon_noti", &bt_rune::icon_noti); }

    Ref<Object> icon_noti;

private:
    void on_frame() override {
        // The record can be gone for a frame while it is being replaced; the mark then keeps its
        // last state.
        if (const Ref<core> record = core::instance()) icon_noti->set_active(record->leftRunePoint() > 0);
    }
};
ENGINE_COMPONENT(bt_rune);

/// Opens the leaderboards, or signs in for them.
class bt_rank_power : public Component {
public:
    static void describe(Type<bt_rank_power>& type) {
        type.field("googleIcon", &bt_rank_power::googleIcon);
        type.operation("OnClick", &bt_rank_power::OnClick);
    }

    std::array<Ref<Object>, 2> googleIcon;  ///< signed out, signed in

    void OnClick() {
        service_manager& services = *service_manager::instance();
        // Before the services are ready a click only starts them and returns. The leaderboard
        // isn't opened afterwards by itself, so it takes another click.
        if (!services.gs_isInited()) return services.gs_init();
        // The score is reported before the leaderboard opens, so that the request to show it
        // doesn't go out ahead of the player's latest result.
        services.reportScore_floor();
        services.open_leaderboard_total();
    }

private:
    void on_frame() override {
        // The two conditions are opposites, so one icon shows at a time.
        googleIcon[0]->set_active(!isSignedIn());
        googleIcon[1]->set_active(isSignedIn());
    }
};
ENGINE_COMPONENT(bt_rank_power);

/// Signs in to the platform's game services.
class bt_gameService : public Component {
public:
    static void describe(Type<bt_gameService>& type) {
        type.field("bt", &bt_gameService::bt);
        type.field("icon", &bt_gameService::icon);
        type.field("ar_sprite", &bt_gameService::ar_sprite);
        type.field("tx_tip", &bt_gameService::tx_tip);
        type.operation("OnClick", [](bt_gameService&) { engine::service<engine::GameServices>().sign_in(); });
    }

    Ref<engine::Button> bt;
    Ref<engine::Image> icon;
    std::vector<Asset<engine::Sprite>> ar_sprite;  ///< by edition; the first is Android's
    Ref<engine::Label> tx_tip;

private:
    // at() throws on an empty list, so the component needs at least one sprite.
    void on_create() override { icon->set_sprite(ar_sprite.at(0)); }
    void on_frame() override {
        // Signing in turns the button off and changes the tip; signing out would turn both back,
        // as they are set anew in each frame.
        bt->set_interactable(!isSignedIn());
        tx_tip->set_text(localStr::getStr(isSignedIn() ? "logined" : "tip_dataSave_android"));
    }
};
ENGINE_COMPONENT(bt_gameService);

// Keeps nothing itself: the click goes straight to purchase_manager, which does the restoring.
class bt_restore : public Component {
public:
    static void describe(Type<bt_restore>& type) {
        type.operation("OnClick", [](bt_restore&) { purchase_manager::instance()->restorePurchases(); });
    }
};
ENGINE_COMPONENT(bt_restore);

class ui_lang : public Component {
public:
    static void describe(Type<ui_lang>& type) { type.operation("setLang", &ui_lang::setLang); }

    /// Reloading the lobby in the new language takes a long frame, so the loading overlay shows first.
    void setLang(int n) {
        overlays::showLoading();
        start(co_setLang(n));
    }

private:
    Routine co_setLang(int n) {
        // Lets the frame that put up the overlay finish. Without this wait the reload would begin
        // in the same frame and the overlay would not be seen before it.
        co_await engine::next_frame();
        localStr::setLang(n, true);
    }
};
ENGINE_COMPONENT(ui_lang);

/// Hides its object from everyone but testers.
class testDeviceOnly : public Component {
    void on_create() override {
        // Only ever hides. On a tester's device the object keeps whatever state it was given.
        if (!*core::isTestDevice) object().set_active(false);
    }
};
ENGINE_COMPONENT(testDeviceOnly);

}  // namespace murko
