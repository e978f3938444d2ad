#pragma once

#include "run/events/incident.h"

namespace murko {

/// The merchant of a camp floor.
class incident_shop : public incident {
public:
    void sold(int n);
};

}  // namespace murko
