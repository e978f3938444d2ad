#pragma once

#include "engine/content/binding.h"
#include "record/common.h"

namespace murko {

/// Answers the Back key while its object is the last one on the focus stack, so that whatever was shown
/// last owns the key.
class androidEscapeBase : public Component {
public:
    /// One entry for each enabled component, oldest first.
    static inline PerApp<std::vector<Ref<Object>>> ar_focus;

private:
    void on_enable() override;
    void on_frame() override;
    void on_disable() override;

    virtual Ref<Object> focus() const { return object(); }
    virtual void back() = 0;
};

/// Back presses a button.
class androidEscapeBt : public androidEscapeBase {
public:
    static void describe(Type<androidEscapeBt>& type);

    Ref<engine::Button> bt_target;

private:
    void back() override;
};

/// Back runs bound operations; with none it just keeps the key from the screens behind.
class androidEscapeFunc : public androidEscapeBase {
public:
    static void describe(Type<androidEscapeFunc>& type);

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
    static void describe(Type<androidEscapeQuitOpen>& type);

    Ref<Object> gbj_quit;

private:
    Ref<Object> focus() const override { return gbj_quit; }
    void back() override { gbj_quit->set_active(true); }
};

}  // namespace murko
