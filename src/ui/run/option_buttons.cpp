/*
 * Switches sound, display and camera options from buttons. The two base classes ask isOn every
 * frame and choose the sprite from the answer, so the picture follows the setting even when
 * something else changes it. A click therefore changes only the setting, and the concrete switches
 * keep no state of their own.
 */
#include <array>
#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/storage/storage.h"
#include "engine/widgets/image.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "units/camera/heroCam.h"

namespace murko {

using switch_sprites = std::array<Asset<engine::Sprite>, 2>;  ///< off, on

/// A switch for one of the sound hub's options.
class audio_switch : public Component {
public:
    static void describe(Type<audio_switch>& type) {
        type.field("ar_sprite", &audio_switch::ar_sprite);
        type.field("img", &audio_switch::img);
        // Bound to the base method, so the virtual call reaches the overrides although they are
        // private.
        type.operation("OnClick", &audio_switch::OnClick);
    }

    switch_sprites ar_sprite;
    Ref<engine::Image> img;

    virtual void OnClick() = 0;

private:
    // The bool serves as the index: false takes sprite 0, true takes sprite 1.
    void on_frame() override { img->set_sprite(ar_sprite[isOn()]); }
    virtual bool isOn() const = 0;
};

class bt_sound : public audio_switch {
    void OnClick() override { sound_manager::soundOnOff(); }
    bool isOn() const override { return sound_manager::option_sound(); }
};
ENGINE_COMPONENT(bt_sound);

class bt_bgm : public audio_switch {
    void OnClick() override { sound_manager::bgmOnOff(); }
    bool isOn() const override { return sound_manager::option_bgm(); }
};
ENGINE_COMPONENT(bt_bgm);

/// A switch for one of the display's preferences.
class display_switch : public Component {
public:
    static void describe(Type<display_switch>& type) {
        type.field("img_toggle", &display_switch::img_toggle);
        type.field("ar_spr_toggle", &display_switch::ar_spr_toggle);
        type.operation("toggle", &display_switch::toggle);
    }

    Ref<engine::Image> img_toggle;
    switch_sprites ar_spr_toggle;

    virtual void toggle() = 0;

private:
    void on_frame() override { img_toggle->set_sprite(ar_spr_toggle[isOn()]); }
    virtual bool isOn() const = 0;
};

class bt_framerate : public display_switch {
    void toggle() override { core::set_lowQualityMode(!isOn()); }
    bool isOn() const override { return core::lowQualityMode(); }
};
ENGINE_COMPONENT(bt_framerate);

class bt_pixelate : public display_switch {
    static constexpr const char* key = "option_pixel";

    void toggle() override {
        // While a camera rig exists, the change is left to it and nothing is stored here. Without
        // one, the preference is flipped directly: 0 becomes 1, and any other value becomes 0. The
        // sprite depends on the preference either way, as isOn reads nothing else.
        if (const Ref<heroCam> rig = heroCam::instance()) {
            rig->togglePixelEf();
        } else {
            engine::prefs().set(key, isOn() ? 0 : 1);
        }
    }
    bool isOn() const override { return engine::prefs().get(key, 0) != 0; }
};
ENGINE_COMPONENT(bt_pixelate);

class bt_toggleCam : public Component {
public:
    static void describe(Type<bt_toggleCam>& type) { type.operation("OnClick", &bt_toggleCam::OnClick); }

    // Needs a heroCam, as there is no fallback like the one in bt_pixelate.
    void OnClick() { heroCam::instance()->toggleMode(); }
};
ENGINE_COMPONENT(bt_toggleCam);

}  // namespace murko
