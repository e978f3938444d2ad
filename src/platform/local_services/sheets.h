#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/application.h"

namespace engine {
class Object;
}

namespace platform {

struct SheetRow {
    enum class Look { plain, heading, dim };

    std::string text;
    std::string value;
    Look look = Look::plain;
};

/// A dialog of the services. Whatever is left empty is not shown.
struct Sheet {
    std::string name;  ///< of its object, below "services"
    std::string title;
    std::string message;
    std::vector<SheetRow> rows;
    std::string accept;
    std::string cancel;
    /// Seconds before it can be accepted; from then on, any way of closing accepts it.
    /// A sheet with a countdown pauses the application.
    float countdown = 0;
    std::function<void(bool accepted)> closed;  ///< called in the frame after
};

/// Shows sheets above any scene, one at a time, while the game stands still.
class Sheets final : public engine::System {
public:
    void show(Sheet sheet) { _queue.push_back(std::move(sheet)); }

    /// Null when none is showing.
    const Sheet* current() const { return _view ? &_queue.front() : nullptr; }
    /// What its buttons do; Back is the same as cancelling.
    void accept();
    void cancel();

private:
    void on_input() override;
    void open();
    void close(bool accepted);

    std::deque<Sheet> _queue;
    engine::Ref<engine::Object> _view;
    float _wait = 0;
};

inline Sheets& sheets() { return engine::app().system<Sheets>(); }

}  // namespace platform
