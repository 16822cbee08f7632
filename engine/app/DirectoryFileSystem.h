#pragma once
// Authored assets read from a folder on disk. Paths are relative to that folder and may not leave it:
// an absolute path or one with a ".." component is refused (logged, and read as missing), so a path
// written in a data file can never reach files outside the asset root.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/IFileSystem.h"

namespace eng {

class DirectoryFileSystem final : public IFileSystem {
public:
    explicit DirectoryFileSystem(std::filesystem::path root);  // root: the asset folder every path is relative to

    std::optional<std::string> ReadText(std::string_view path) override;  // bytes as stored; none when missing or refused
    bool Exists(std::string_view path) override;                          // a regular file under the root

    const std::filesystem::path& root() const { return root_; }
    // True when the relative path stays inside the root: not empty, not absolute, no "..", no NUL.
    static bool IsSafeRelativePath(std::string_view path);

private:
    // The full path of an asset, or none (with a warning) when the path is refused.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::filesystem::path root_;
};

}  // namespace eng
