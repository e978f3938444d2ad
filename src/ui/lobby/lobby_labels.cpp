/*
 * Shows the player's record as texts and pictures in the lobby. Most labels derive from
 * record_label, which finds the label, fetches the record and writes text() in each frame, so a
 * subclass only has to turn the record into a string. The version label is written once instead,
 * and the account bar and the portrait set an image in their own on_frame(). Nothing here needs
 * telling when a value changes, as the next frame reads it again.
 */
#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "ui/lobby/lobby.h"
#include "units/hero/hero.h"

namespace murko {

/// Keeps the label on its object, or the first one below it, up to date with the player's record.
class record_label : public Component {
    // Found once and kept, so the label must already be there when this component is created.
    void on_create() override { tx = object().get_below<engine::Label>(); }
    // Writes at once on being enabled, so a page that opens doesn't show the text it had when it
    // was closed.
    void on_enable() override { on_frame(); }
    void on_frame() override {
        // Without a record the label keeps its last text.
        if (const Ref<core> record = core::instance()) tx->set_text(text(*record));
    }
    // Called in each frame while the component is enabled, so an override should stay cheap and
    // change nothing.
    virtual std::string text(const core& record) const = 0;

    Ref<engine::Label> tx;
};

class tx_coin : public record_label {
    std::string text(const core& record) const override { return localStr::count(record.coin()); }
};
ENGINE_COMPONENT(tx_coin);

class tx_dia : public record_label {
public:
    static void describe(Type<tx_dia>& type) { type.field("str_header", &tx_dia::str_header); }

    // Put before the amount as it stands; the trailing space separates the icon from the number.
    std::string str_header = "<sprite name=dia_s> ";

private:
    std::string text(const core& record) const override { return str_header + localStr::count(record.dia()); }
};
ENGINE_COMPONENT(tx_dia);

class tx_accountLv : public record_label {
    std::string text(const core& record) const override { return engine::to_text(record.accountLv()); }
};
ENGINE_COMPONENT(tx_accountLv);

class tx_difficult : public record_label {
    std::string text(const core& record) const override {
        // The code becomes part of the key: 2 looks up "difficult2", so each difficulty needs a
        // string of its own.
        return localStr::getStr(engine::format("difficult{0}", record.selectedDifficultCode()));
    }
};
ENGINE_COMPONENT(tx_difficult);

class bt_world : public record_label {
    std::string text(const core& record) const override {
        // The translated word comes first, then the code as a number: code 3 gives the word, a
        // space and 3.
        return engine::format("{0} {1}", localStr::getStr("world"), record.selectedWorldCode());
    }
};
ENGINE_COMPONENT(bt_world);

class tx_stat_combat : public record_label {
    std::string text(const core&) const override {
        // The power comes from the current hero and not from the record, and the text is empty
        // while there is none. The base class still needs a record before it asks for the text.
        const Ref<hero> player = hero::instance();
        return player ? engine::format("{0} : {1}", localStr::getStr("stat_combat"),
                                       localStr::count(player->stat_combat()))
                      : "";
    }
};
ENGINE_COMPONENT(tx_stat_combat);

/// Names the set of portraits in use, and switches to the next.
class bt_portraitStyle : public record_label {
public:
    static void describe(Type<bt_portraitStyle>& type) {
        // Hands over the number after the current one. The label needs no call here, since its
        // text is rebuilt from artStyle() in the next frame.
        type.operation("OnClick", [](bt_portraitStyle&) { core::set_artStyle(core::artStyle() + 1); });
    }

private:
    std::string text(const core&) const override {
        return engine::format("{0} : {1}", localStr::getStr("portraitStyle"), core::artStyle());
    }
};
ENGINE_COMPONENT(bt_portraitStyle);

// The version can't change while the program runs, so it is written once at the start and not in
// each frame.
class tx_version : public Component {
    void on_start() override { get<engine::Label>()->set_text("ver " + engine::app().version()); }
};
ENGINE_COMPONENT(tx_version);

/// The way to the next account level.
class ui_accountBar : public Component {
    void on_frame() override {
        if (const Ref<core> record = core::instance()) {
            // Both sides are cast so that the division keeps its fraction: 50 of 200 fills 0.25 of
            // the bar, where whole numbers would give 0.
            get<engine::Image>()->set_fill(static_cast<float>(record->accountExp()) /
                                           static_cast<float>(record->accountMaxExp()));
        }
    }
};
ENGINE_COMPONENT(ui_accountBar);

class lobby_portrait : public Component {
    void on_frame() override {
        // Read from the lobby in each frame, so the portrait follows when the displayed hero is
        // replaced. Without a hero the last picture stays.
        const Ref<hero> model = lobby::instance()->hero_lobbyHero;
        if (model) get<engine::Image>()->set_sprite(model->spr_portrait());
    }
};
ENGINE_COMPONENT(lobby_portrait);

}  // namespace murko
