#pragma once
// Test access to files under a directory, as the game reads its assets ("Config/ShipCf.csv").
// Paths may be redirected one by one, so a test can swap a single table for a fixture.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/app/IFileSystem.h"

namespace orbitwing {

class DirectoryFiles : public eng::IFileSystem {
public:
    explicit DirectoryFiles(std::string root) : root_(std::move(root)) {}

    // Reads `path` from `file` (an absolute path) instead of the directory.
    void Redirect(const std::string& path, const std::string& file) { redirects_[path] = file; }

    std::optional<std::string> ReadText(std::string_view path) override {
        std::ifstream in(Resolve(path), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Exists(std::string_view path) override { return std::ifstream(Resolve(path)).good(); }

private:
    std::string Resolve(std::string_view path) const {
        auto it = redirects_.find(std::string(path));
        return it != redirects_.end() ? it->second : root_ + "/" + std::string(path);
    }

    std::string root_;
    std::map<std::string, std::string> redirects_;
};

}  // namespace orbitwing
