#pragma once

#include <string_view>

#include "engine/content/codec.h"
#include "engine/scene/application.h"

namespace engine {

/// How this installation is configured: the resource "services.settings.yaml", overridden key by key by
/// "settings.json" in the data folder, if there is one. The game never writes either.
class Settings final : public System {
public:
    Settings();

    /// A value of the wrong type is logged as a warning and passed over; with no value left, T{}.
    template <class T>
    T get(std::string_view key) const {
        for (const Value& layer : _layers) {
            try {
                if (const Value* value = layer.find(key)) return from_value<T>(*value);
            } catch (const ContentError& error) {
                log_warning("the setting " + std::string(key) + " is ignored: " + error.what());
            }
        }
        return {};
    }

private:
    Value::List _layers;  ///< the strongest first
};

template <class T>
T setting(std::string_view key) {
    return app().system<Settings>().get<T>(key);
}

}  // namespace engine
