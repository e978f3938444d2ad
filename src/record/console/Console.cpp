/*
 * Collects the engine's log entries and shows them as coloured text, with an optional copy in
 * log.txt. An entry arrives through `HandleLog`, which only stores it and sets `_textStale`;
 * `on_gui` later rebuilds the text, which sets `_fileStale`, and then writes the file. The two
 * flags confine the costly steps to frames in which something changed. The console listens to the
 * log only while it is enabled.
 */
#include "record/console/Console.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/storage/folder.h"
#include "engine/storage/storage.h"
#include "engine/widgets/label.h"

namespace murko {
namespace {

constexpr std::string_view startActiveKey = "startActiveConsole";

const char* onOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

// The strings are the names under which members are registered, separate from the C++ names.
// `toggleKey` is not registered, so it stays backspace unless code sets it.
void Console::describe(Type<Console>& type) {
    type.field("terminalUI", &Console::terminalUI);
    type.field("terminalText", &Console::terminalText);
    type.field("fpsText", &Console::fpsText);
    type.field("resText", &Console::resText);
    type.field("cpuText", &Console::cpuText);
    type.field("gpuText", &Console::gpuText);
    type.field("ramText", &Console::ramText);
    type.field("spamText", &Console::spamText);
    type.field("restrictLogsText", &Console::restrictLogsText);
    type.field("logtoFileText", &Console::logtoFileText);
    type.field("assertColor", &Console::assertColor);
    type.field("errorColor", &Console::errorColor);
    type.field("exceptionColor", &Console::exceptionColor);
    type.field("logColor", &Console::logColor);
    type.field("warningColor", &Console::warningColor);
    type.field("maxLogs", &Console::maxLogs);
    type.field("spam", &Console::spam);
    type.field("restrictLogs", &Console::restrictLogs);
    type.field("logToFile", &Console::logToFile);
    type.field("visible", &Console::visible);
    type.operation("open", &Console::open);
    type.operation("close", &Console::close);
    type.operation("toggleStartActive", &Console::toggleStartActive);
    type.operation("Clear", &Console::Clear);
    type.operation("ChangeSpam", &Console::ChangeSpam);
    type.operation("RestrictLogs", &Console::RestrictLogs);
    type.operation("LogToFile", &Console::LogToFile);
}
ENGINE_COMPONENT(Console);

// A missing preference reads as 1, so the console starts active until someone turns that off.
bool Console::startActiveConsole() { return engine::prefs().get(startActiveKey, 1) == 1; }

void Console::set_startActiveConsole(bool active) { engine::prefs().set(startActiveKey, active ? 1 : 0); }

// The label, `fullLog()` and the file keep the old text until the next rebuild, which waits until
// the console is visible or writing to the file.
void Console::Clear() {
    _logs.clear();
    _textStale = true;
}

// Trimming happens only here, so switching `restrictLogs` on shortens nothing until the next
// entry. With `maxLogs` at 100, the 101st entry drops the oldest; at 0 even the new one goes. The
// test for an empty list matters when `maxLogs` is negative, as the size would stay above it for
// ever.
void Console::HandleLog(std::string message, std::string stackTrace, engine::LogType type) {
    _logs.push_back({std::move(message), std::move(stackTrace), type});
    while (restrictLogs && !_logs.empty() && std::ssize(_logs) > maxLogs) _logs.pop_front();
    _textStale = true;
}

void Console::on_create() {
    // A later copy is already being destroyed, so it must not go on to start the measuring
    // routine.
    if (!become_lasting_instance()) return;
    if (!startActiveConsole()) set_enabled(false);
    start(co_measureFps());
}

void Console::on_enable() {
    // Registered under this component, which is how `on_disable` finds the handler to remove. What
    // is logged in between is not caught up on.
    engine::app().logged.add(
        *this, [this](const engine::LogEntry& entry) { HandleLog(entry.message, entry.where, entry.type); });
}

void Console::on_disable() { engine::app().logged.remove(*this); }

void Console::on_frame() {
    if (engine::app().system<engine::Input>().key_pressed(toggleKey)) visible = !visible;
    // `open`, `close` and the key change only the flag; this line carries it to the overlay every
    // frame.
    terminalUI->set_active(visible);
    if (spam) engine::log("<color=red>Spam</color>");
}

void Console::on_gui() {
    // Rebuilding comes first because it marks the file stale, so new entries reach the file in the
    // same pass. While the console is hidden and not writing, entries just pile up and cost no
    // text building.
    if (_textStale && (visible || logToFile)) rebuildText();
    if (_fileStale && logToFile) writeFile();
    if (visible) showReadouts();
}

// In real time: a paused run holds the scaled frame time at 0.
Routine Console::co_measureFps() {
    for (;;) {
        // Samples a single frame about once a second, not an average: a frame of 0.02 s reads as
        // 50. A delta of 0 would divide by zero, so the last value stays.
        if (const float delta = engine::time().real_delta; delta > 0) _fps = 1 / delta;
        co_await engine::real_seconds(1);
    }
}

const std::string& Console::colorOf(engine::LogType type) const {
    switch (type) {
        case engine::LogType::assertion: return assertColor;
        case engine::LogType::error: return errorColor;
        case engine::LogType::exception: return exceptionColor;
        case engine::LogType::warning: return warningColor;
        case engine::LogType::log: break;
    }
    return logColor;
}

// Goes through all the entries each time, so the cost grows with the log. With `errorColor` "red",
// an error "disk full" becomes "<color=red>disk full</color>" and a line break. Stack traces are
// kept in `_logs` but not shown.
void Console::rebuildText() {
    _fullLog.clear();
    for (const Log& entry : _logs)
        _fullLog += "<color=" + colorOf(entry.logType) + ">" + entry.message + "</color>\r\n";
    terminalText->set_text(_fullLog);
    _textStale = false;
    _fileStale = true;
}

void Console::writeFile() try {
    engine::storage().folder().write("log.txt", _fullLog);
    // Reached only when the write succeeded. After a failure the text stays stale, so switching
    // `logToFile` on again retries it.
    _fileStale = false;
} catch (const engine::FileError& error) {
    // The report is a new entry, which would call for another write in every frame.
    logToFile = false;
    engine::log_error(error.what());
}

void Console::showReadouts() {
    const engine::Device& device = engine::app().device();
    fpsText->set_text(engine::format("FPS: {0}", engine::round_to_int(_fps)));
    resText->set_text(engine::format("RES: {0} x {1}", device.screen_size.x, device.screen_size.y));
    cpuText->set_text(engine::format("CPU: {0}", device.processor_mhz));
    gpuText->set_text(engine::format("GPU: {0} MB", device.graphics_memory_mb));
    ramText->set_text(engine::format("RAM: {0} MB", device.memory_mb));
    spamText->set_text(engine::format("Spam: {0}", onOff(spam)));
    restrictLogsText->set_text(engine::format("Restrict Logs: {0}", onOff(restrictLogs)));
    logtoFileText->set_text(engine::format("Log to File: {0}", onOff(logToFile)));
}

}  // namespace murko
