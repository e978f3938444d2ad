#pragma once

#include "record/common.h"

// Every build, the desktop's included, follows the Android edition.
namespace murko {

class urlLink : public Component {
public:
    static void describe(Type<urlLink>& type);

    std::string url;

    void link();
};

class urlLink_platform : public Component {
public:
    static void describe(Type<urlLink_platform>& type);

    std::string url_android;
    std::string url_ios;

    void link();
};

/// Marks an object of the Android edition, which therefore stays.
class androidOnly : public Component {
public:
    static void describe(Type<androidOnly>& type);

    bool bl_destroy = false;
};

/// Marks an object of the iOS edition, which is hidden or destroyed before it is first drawn.
class iosOnly : public Component {
public:
    static void describe(Type<iosOnly>& type);

    bool bl_destroy = false;

private:
    void on_start() override;
};

}  // namespace murko
