#pragma once

#include <deque>
#include <string>

#include "engine/input/input_event.h"
#include "record/common.h"

namespace murko {

struct Log {
    std::string message;
    std::string stackTrace;
    engine::LogType logType = engine::LogType::log;
};

/// The developers' overlay: the log, coloured by type, and a few readouts. The first one created stays for
/// the rest of the application, and later copies destroy themselves.
class Console : public Component, public single<Console> {
public:
    static void describe(Type<Console>& type);

    Ref<Object> terminalUI;
    Ref<engine::Label> terminalText;
    Ref<engine::Label> fpsText, resText, cpuText, gpuText, ramText;
    Ref<engine::Label> spamText, restrictLogsText, logtoFileText;
    std::string assertColor, errorColor, exceptionColor, logColor, warningColor;  ///< as in a colour tag
    int maxLogs = 0;    ///< entries kept while `restrictLogs` is on
    bool spam = false;  ///< logs a line every frame
    bool restrictLogs = false;
    bool logToFile = false;  ///< keeps log.txt in the data folder up to date
    engine::Key toggleKey = engine::Key::backspace;
    bool visible = false;

    /// Whether the console works from the next start on.
    static bool startActiveConsole();
    static void set_startActiveConsole(bool active);

    /// Oldest first.
    const std::deque<Log>& logs() const { return _logs; }
    /// As it was last shown or written.
    const std::string& fullLog() const { return _fullLog; }
    float fps() const { return _fps; }

    void open() { visible = true; }
    void close() { visible = false; }
    void toggleStartActive() { set_startActiveConsole(!startActiveConsole()); }
    void Clear();
    void ChangeSpam() { spam = !spam; }
    void RestrictLogs() { restrictLogs = !restrictLogs; }
    void LogToFile() { logToFile = !logToFile; }
    void HandleLog(std::string message, std::string stackTrace, engine::LogType type);

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_frame() override;
    void on_gui() override;

    Routine co_measureFps();
    const std::string& colorOf(engine::LogType type) const;
    void rebuildText();
    void writeFile();
    void showReadouts();

    std::deque<Log> _logs;
    std::string _fullLog;
    float _fps = 0;
    bool _textStale = true;
    bool _fileStale = true;
};

}  // namespace murko
