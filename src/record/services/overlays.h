#pragma once

#include <string>

// A service may answer in a scene that has neither a loading overlay nor a message box.
namespace murko::overlays {

void showLoading();
void hideLoading();
void showMessage(const std::string& message);

}  // namespace murko::overlays
