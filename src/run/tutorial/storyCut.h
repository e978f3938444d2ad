#pragma once

#include "record/common.h"

namespace murko {

/// Tells an act's intro or ending over a picture or a clip.
class storyCut : public Component, public single<storyCut> {
public:
    static void describe(Type<storyCut>& type);

    Ref<Object> pop;

    bool isActive() const { return pop->active_self(); }
    void startStory(const std::string& code, bool useAnal);
    void startStory(const std::string& code_str, const std::string& code_img, bool useAnal);
    void next();
    void skip();
};

}  // namespace murko
