/*
 * Fills the dictionary's texts on sets and scrolls its page. Unlike labels that follow the record,
 * these are written once, when the component is created or started, from translated strings and
 * the set bonuses the inventory knows. One component owns the scroll view and the first
 * explanation, and a separate one per set writes that set's description.
 */
#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "equipment/equip_option.h"
#include "equipment/inventory.h"
#include "record/strings/localStr.h"

namespace murko {

/// The book that explains sets and the game's terms.
class ui_dictionary : public Component, public single<ui_dictionary> {
public:
    static void describe(Type<ui_dictionary>& type) {
        type.field("scroll", &ui_dictionary::scroll);
        type.field("ar_tx", &ui_dictionary::ar_tx);
        type.operation("setScroll", &ui_dictionary::setScroll);
    }

    Ref<engine::ScrollView> scroll;
    std::vector<Ref<engine::Label>> ar_tx;  ///< the first explains sets

    /// 1 is the top, 0 the bottom.
    void setScroll(float y) { scroll->set_normalized_position({0, y}); }

private:
    void on_create() override {
        become_instance();
        // Only the first label is written here. Its string has a place for the grade's name, which
        // is translated separately; at() throws if the list is empty.
        ar_tx.at(0)->set_text(
            engine::format(localStr::getStr("dictionary_seriesDesc"), localStr::getStr("itemGrade4")));
    }
};
ENGINE_COMPONENT(ui_dictionary);

/// Writes a set's name and its three bonuses into its object's label.
class tx_seriesDesc : public Component {
public:
    static void describe(Type<tx_seriesDesc>& type) { type.field("seriesCode", &tx_seriesDesc::seriesCode); }

    std::string seriesCode;

private:
    void on_start() override {
        // seriesCode completes the key, so a code "x" would look up "series_x". The quoted name is
        // then put into the "seriesOfSeal" string.
        const std::string name = "'" + localStr::getStr("series_" + seriesCode) + "'";
        std::string text =
            "\n<color=#54ff00>" + engine::format(localStr::getStr("seriesOfSeal"), name) + "</color>";
        // One line for each of 2, 4 and 6 pieces, with the number put into "nSeries". A bonus
        // without an equip_option still gets its line, with nothing after the colon.
        for (const int pieces : {2, 4, 6}) {
            auto* bonus = inventory::setBonus(seriesCode, pieces).get<equip_option>();
            text += engine::format("\n{0} : {1}", engine::format(localStr::getStr("nSeries"), pieces),
                                   bonus ? bonus->desc() : "");
        }
        get<engine::Label>()->set_text(text);
    }
};
ENGINE_COMPONENT(tx_seriesDesc);

}  // namespace murko
