#pragma once

#include "record/common.h"

namespace murko {

/// A marked area that knows what stands in it.
class detector : public Component {
public:
    std::vector<Ref<Object>> ar_obj() const;
    bool visible() const;
    void setVisible(bool shown);

private:
    void on_create() override;
    void on_disable() override { _ar_obj.clear(); }
    void on_trigger_enter(Object& other) override { _ar_obj.emplace_back(other); }
    void on_trigger_exit(Object& other) override;

    Ref<engine::SpriteRenderer> sr;
    std::vector<Ref<Object>> _ar_obj;
};

}  // namespace murko
