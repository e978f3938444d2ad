#pragma once

#include <vector>

#include "engine/content/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/per_app.h"

namespace engine {
class Button;
}

namespace murko {

/// Answers the Back key while its object is the last one on the focus stack, so that whatever was shown
/// last owns the key.
class androidEscapeBase : public engine::Component {
public:
    /// One entry for each enabled component, oldest first.
    static inline engine::PerApp<std::vector<engine::Ref<engine::Object>>> ar_focus;

private:
    void on_enable() override;
    void on_frame() override;
    void on_disable() override;

    virtual engine::Ref<engine::Object> focus() const { return object(); }
    virtual void back() = 0;
};

/// Back presses a button.
class androidEscapeBt : public androidEscapeBase {
public:
    static void describe(engine::Type<androidEscapeBt>& type);

    engine::Ref<engine::Button> bt_target;

private:
    void back() override;
};

/// Back runs bound operations; with none it just keeps the key from the screens behind.
class androidEscapeFunc : public androidEscapeBase {
public:
    static void describe(engine::Type<androidEscapeFunc>& type);

    engine::Binding func;

private:
    void back() override { func.invoke(); }
};

/// Back hides its object.
class androidEscapeGbj : public androidEscapeBase {
    void back() override { object().set_active(false); }
};

/// Back opens the quit dialog.
class androidEscapeQuitOpen : public androidEscapeBase {
public:
    static void describe(engine::Type<androidEscapeQuitOpen>& type);

    engine::Ref<engine::Object> gbj_quit;

private:
    engine::Ref<engine::Object> focus() const override { return gbj_quit; }
    void back() override { gbj_quit->set_active(true); }
};

}  // namespace murko
