#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/template.h"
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
    std::string name;  ///< of the object that holds its texts and buttons
    std::string title;
    std::string message;
    std::vector<SheetRow> rows;
    std::string accept;
    std::string cancel;
    /// Seconds before it can be accepted; from then on, any way of closing accepts it.
    float countdown = 0;
    std::function<void(bool accepted)> closed;  ///< called in the frame after
};

/// Shows sheets above any scene, one at a time, while the application is paused.
class Sheets final : public engine::System {
public:
    /// See LocalServiceOptions.
    std::function<std::optional<std::string>(std::string_view key)> translate;

    void show(Sheet sheet) { _queue.push_back(std::move(sheet)); }

    /// Null when none is showing.
    const Sheet* current() const { return _view ? &_queue.front() : nullptr; }
    /// What its buttons do; Back is the same as cancelling.
    void accept();
    void cancel();

private:
    void on_input() override;
    void on_layout() override;
    void open();
    void count_down();

    std::deque<Sheet> _queue;
    engine::Ref<engine::Object> _view;
    float _wait = 0;
    std::optional<bool> _accepted;  ///< the player's answer, until the sheet has closed
};

inline Sheets& sheets() { return engine::app().system<Sheets>(); }

/// The tree that every sheet is copied from.
engine::Template sheet_look();

/// The text of that key in the player's language. What is no key stands for itself, so settings may hold
/// either.
std::string words(const std::string& key);

}  // namespace platform
