#pragma once

#include "record/common.h"

namespace engine {
class ScrollView;
class Timeline;
}  // namespace engine

namespace murko {

/// Tells an act's intro or ending over a picture or a clip.
class storyCut : public Component, public single<storyCut> {
public:
    static void describe(Type<storyCut>& type);

    Ref<Object> pop;
    Ref<engine::ScrollView> scrollRect;  ///< its content is the page that holds the text and the button
    Ref<engine::Label> tx_story;
    Ref<Object> tr_bt_next;
    Ref<engine::Image> storyImg;
    Ref<Object> deem;  ///< darkens a clip that has ended

    bool isActive() const { return pop->active_self(); }
    void startStory(const std::string& code, bool report) { startStory(code, code, report); }
    /// `code_img` is a picture below "storycut/" or, if it begins with "mv", a template with a Timeline.
    /// With `report`, closing it tells the analytics whether it was skipped.
    void startStory(const std::string& code_str, const std::string& code_img, bool report);
    /// Sets the text of a story to come, and shapes it, so that starting it only lays the page out.
    void prepareText(const std::string& code_str);
    /// On the act's last floor this ends the run.
    void next();
    void skip();

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { stop_routines(); }

    Routine co_update();
    void layOutPage();
    void removeClip();

    bool isSkiped = false, useAnal = false;
    Ref<Object> gbj_mv;
    Ref<engine::Timeline> mv;
};

}  // namespace murko
