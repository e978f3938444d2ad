#pragma once

// What nearly every component needs. Modules (drawing, physics, widgets...) are included one by one.
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/content/asset.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/per_app.h"
