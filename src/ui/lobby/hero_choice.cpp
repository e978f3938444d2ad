#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "ui/common/ui_manager.h"
#include "ui/lobby/lobby.h"
#include "units/hero/hero.h"
#include "units/hero/heroSkin.h"

namespace murko {

class ui_changeHero : public Component, public single<ui_changeHero> {
public:
    static void describe(Type<ui_changeHero>& type) { type.field("scroll", &ui_changeHero::scroll); }

    Ref<engine::ScrollView> scroll;

private:
    void on_create() override { become_instance(); }
};
ENGINE_COMPONENT(ui_changeHero);

/// One hero on offer. Its place among its siblings is the hero's code.
class lobby_changeHero_list : public Component {
public:
    static void describe(Type<lobby_changeHero_list>& type) {
        type.field("tx", &lobby_changeHero_list::tx);
        type.field("tx_desc", &lobby_changeHero_list::tx_desc);
        type.field("gbj_selected", &lobby_changeHero_list::gbj_selected);
        type.operation("onClick", &lobby_changeHero_list::onClick);
    }

    Ref<engine::Label> tx, tx_desc;
    Ref<Object> gbj_selected;  ///< marks the present hero

    int n() const { return object().sibling_index(); }

    void onClick() {
        core::instance()->selectHero(n());
        lobby::instance()->checkLobbyHero();
        if (core::totalPlayCount() == 0) return core::instance()->startGame();
        ui_manager::close("changeHero");
    }

private:
    /// Shaped like an item's icon path, of which the model reads only the last piece.
    static constexpr const char* firstWeapon = "wear/weapon/1-1";

    void on_create() override {
        heroSkin& look = *object().get_below<heroSkin>();
        look.setSkin(n() + 1);
        look.setWeaponTypeN(firstWeapon, core::instance()->ar_heroWeaponN.at(static_cast<size_t>(n())));
        look.setHead("");
        look.setBody("");
    }

    void on_enable() override {
        if (std::exchange(first, false)) return;
        const std::string key = "hero_" + core::instance()->getHeroPre(n()).get<hero>()->stat_class;
        tx->set_text(localStr::getStr(key));
        tx_desc->set_text(localStr::getStr(key + "_desc"));
        gbj_selected->set_active(core::totalPlayCount() > 0 && core::instance()->selectedHeroCode() == n());
    }

    bool first = true;  ///< the enable that comes with loading shows nothing
};
ENGINE_COMPONENT(lobby_changeHero_list);

}  // namespace murko
