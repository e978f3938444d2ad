#pragma once

#include "record/common.h"

namespace engine {
class CanvasGroup;
}

namespace murko {

/// Remembers whether its object is meant to be shown. It can hide the object but never activates it.
class Panel : public Component {
public:
    static void describe(Type<Panel>& type);

    Ref<engine::CanvasGroup> _canvasGroup;
    bool startShow = false;
    bool autoZero = true;  ///< clears the widget's margins when created

    bool isShow() const { return _isShow; }
    /// Hides the object unless this is a change from hidden to shown.
    void set_isShow(bool value);
    void show() { _isShow = true; }
    void hide();

private:
    void on_create() override;

    bool _isShow = false;
};

/// Lets a dimming background reach well past the edges of the screen.
class deemBgOversize : public Component {
    void on_create() override;
};

}  // namespace murko
