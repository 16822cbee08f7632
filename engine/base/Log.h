#pragma once
// The debug log: plain lines, with error and warning variants. No behaviour may depend on it.
// Lines go to stderr unless a capture sink is installed (tests read them back).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogKind { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogKind, const std::string&)>;
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    // Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Silences stderr output of Info lines (the headless runner keeps its stdout clean).
    static void SetQuiet(bool quiet);
private:
    static void Write(LogKind kind, std::string_view line);
};

// Captures every log line while alive; restores the previous sink when destroyed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;  // any line containing the text
    void Clear() { lines_.clear(); }
private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace eng
