#pragma once

#include "record/common.h"

namespace murko {

/// A marked area that knows what stands in it.
class detector : public Component {
public:
    static void describe(Type<detector>& type);

    std::vector<Ref<Object>> ar_obj() const;
    bool visible() const;
    void setVisible(bool shown);
};

}  // namespace murko
