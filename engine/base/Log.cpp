/*
 * Sends each log line either to the installed sink or to stderr. The public calls meet in Write,
 * which reads two process-wide values, the sink and the quiet flag. LogCapture swaps the sink on
 * construction and puts the former one back on destruction.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace eng {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogKind::Info, line); }
void Log::Warning(std::string_view line) { Write(LogKind::Warning, line); }
void Log::Error(std::string_view line) { Write(LogKind::Error, line); }

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

void Log::Write(LogKind kind, std::string_view line) {
    // An installed sink receives Info lines even in quiet mode, because the flag is tested only on
    // the stderr path.
    if (auto& sink = CurrentSink()) {
        sink(kind, std::string(line));
        return;
    }
    if (kind == LogKind::Info && Quiet()) return;
    const char* prefix = kind == LogKind::Error ? "[error] " : kind == LogKind::Warning ? "[warning] " : "";
    // The precision argument bounds the read, since a string_view need not end in a null
    // character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogKind, const std::string& line) { lines_.push_back(line); });
}

// Nested captures must end in reverse order, as each puts back the sink it found.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace eng
