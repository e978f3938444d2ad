#pragma once

#include <string>
#include <string_view>

#include "engine/scene/device.h"

namespace platform {

/// All but the identifier and the screen's size. Needs an open Window.
engine::Device describe_machine();

/// For the two halves of a locale such as "zh_TW"; `country` may be empty.
engine::Language language_of(std::string_view language, std::string_view country);

/// Hands the link to the browser or the mail program, and logs a warning when there is none.
void open_url(const std::string& url);

}  // namespace platform
