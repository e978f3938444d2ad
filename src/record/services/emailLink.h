#pragma once

#include <string>

#include "record/common.h"

namespace murko {

/// The support button: opens a mail that is ready to write.
class emailLink : public Component {
public:
    static void describe(Type<emailLink>& type);

    std::string url;  ///< the address; when empty, the setting "supportAddress"
    std::string subject;
    bool autoWriteUserInfo = false;  ///< ends the body with the version and the device

    void Link();
};

}  // namespace murko
