/*
 * Finds the name that the player reads for an object and turns its facing into an angle, less 90
 * degrees because +y is the front: facing +x gives -90.
 */
#include "units/obj.h"

#include "engine/content/type.h"
#include "record/strings/localStr.h"
#include "run/gameUtil.h"

namespace murko {

void info::describe(Type<info>& type) { type.field("localizeCode", &info::localizeCode); }
ENGINE_COMPONENT(info);

std::string info::localName() const {
    return localStr::getStr(localizeCode.empty() ? object().name() : localizeCode);
}

void obj::describe(Type<obj>& type) {
    type.base<info>();
    type.field("dir", &obj::dir);
    type.field("skinScale", &obj::skinScale);
}
ENGINE_COMPONENT(obj);

float obj::angle() const { return gameUtil::AngleTo({}, dir) - 90; }

}  // namespace murko
