/*
 * Registers a reward's kind and amount under their stored names.
 */
#include "record/reward.h"

#include "engine/content/type.h"

namespace murko {

void reward::describe(Type<reward>& type) {
    type.field("type", &reward::type);
    type.field("amount", &reward::amount);
}

}  // namespace murko
