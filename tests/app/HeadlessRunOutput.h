#pragma once
// Runs orbitwing-headless as tools and CI do, and reads its RESULT line.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace orbitwing::testing {

struct RunOutput {
    int exitCode;
    std::string out;  // stdout and stderr together
};

// env: variable assignments put before the command ("" for none).
inline RunOutput RunHeadlessWith(const std::string& env, const std::string& args) {
    std::string cmd = env + " " + std::string(ORBITWING_HEADLESS_EXE) + " " + args + " 2>&1";
    RunOutput r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), static_cast<int>(buf.size()), p)) r.out += buf.data();
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The RESULT line's figures; an empty object when there is none.
inline nlohmann::json ResultOf(const std::string& out) {
    size_t at = out.find("RESULT {");
    if (at == std::string::npos) return nlohmann::json::object();
    nlohmann::json j = nlohmann::json::parse(out.substr(at + 7, out.find('\n', at) - at - 7), nullptr, false);
    return j.is_discarded() ? nlohmann::json::object() : j;
}

// A path in the temporary folder that is this test process's own, so test runs of several checkouts
// at once never write over each other's pictures.
inline std::filesystem::path OwnTempPath(const std::string& name) {
    const std::filesystem::path file(name);  // the number goes before any extension
    return std::filesystem::temp_directory_path() /
           (file.stem().string() + "-" + std::to_string(::getpid()) + file.extension().string());
}

}  // namespace orbitwing::testing

// Screenshots need the SDL backend linked into orbitwing-headless.
#if ORBITWING_HEADLESS_SCREENSHOTS
#define ORBITWING_SKIP_WITHOUT_SDL()
#else
#define ORBITWING_SKIP_WITHOUT_SDL() GTEST_SKIP() << "built without the SDL backend"
#endif
