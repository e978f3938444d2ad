#pragma once

#include "record/common.h"

namespace murko {

/// Added to a pickup to bounce its first child onto the floor. Nothing can take it until it has landed.
class itemDropAni : public Component {
public:
    static void describe(Type<itemDropAni>& type);

    void setup();
    void finish();

private:
    void on_create() override;
    void on_start() override { object().set_tag("none"); }

    std::string savedTag;
};

}  // namespace murko
