#include "ui/lobby/hero_choice.h"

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

    /// The hero's name and description, as the card shows them.
    std::pair<std::string, std::string> texts(const core& record) const {
        const std::string key = "hero_" + record.getHeroPre(n()).get<hero>()->stat_class;
        return {localStr::getStr(key), localStr::getStr(key + "_desc")};
    }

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
        auto [name, description] = texts(*core::instance());
        tx->set_text(std::move(name));
        tx_desc->set_text(std::move(description));
        gbj_selected->set_active(core::totalPlayCount() > 0 && core::instance()->selectedHeroCode() == n());
    }

    bool first = true;  ///< the enable that comes with loading shows nothing
};
ENGINE_COMPONENT(lobby_changeHero_list);

std::vector<ShownText> heroChoiceTexts(const engine::Object& root) {
    using engine::Search;
    const auto* choice = root.get_below<ui_changeHero>(Search::all);
    // Before the lobby's record is made, the one in its tree knows the heroes as well.
    const core* record = core::instance() ? &*core::instance() : root.get_below<core>(Search::all);
    std::vector<ShownText> shown;
    if (!choice || !record) return shown;
    localStr::readAhead(root);
    if (!localStr::tableRead()) return shown;
    for (const auto* card : choice->object().get_all_below<lobby_changeHero_list>(Search::all)) {
        if (!card->tx || !card->tx_desc) continue;
        auto [name, description] = card->texts(*record);
        shown.push_back({std::move(name), fontShown(card->tx->font()), card->tx->rich});
        shown.push_back({std::move(description), fontShown(card->tx_desc->font()), card->tx_desc->rich});
    }
    return shown;
}

}  // namespace murko
