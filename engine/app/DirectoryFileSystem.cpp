/*
 * Reads assets from files under one root folder. ReadText and Exists both go through Resolve,
 * which checks the text of the path before joining it to the root, so a refused path causes no
 * disk access. To the caller a refused path, a missing file and a directory look alike: no text,
 * or false.
 */
#include "engine/app/DirectoryFileSystem.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace eng {

DirectoryFileSystem::DirectoryFileSystem(std::filesystem::path root) : root_(std::move(root)) {}

bool DirectoryFileSystem::IsSafeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    // Joining an absolute path with operator/ would replace the root instead of extending it.
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter ("C:...")
    // Both separators count, so a path written on Windows cannot slip a ".." through.
    size_t start = 0;
    // Compares whole components: "a/../b" is refused at its second one, while "a..b" passes as a
    // single ordinary name.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> DirectoryFileSystem::Resolve(std::string_view path) const {
    if (!IsSafeRelativePath(path)) {
        Log::Warning("Asset path refused (it must stay inside the asset folder): " + std::string(path));
        return std::nullopt;
    }
    return root_ / std::filesystem::path(std::string(path));
}

std::optional<std::string> DirectoryFileSystem::ReadText(std::string_view path) {
    std::optional<std::filesystem::path> full = Resolve(path);
    if (!full) return std::nullopt;
    std::error_code ec;
    // The error_code form reports a failed query as false instead of throwing.
    if (!std::filesystem::is_regular_file(*full, ec)) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool DirectoryFileSystem::Exists(std::string_view path) {
    std::optional<std::filesystem::path> full = Resolve(path);
    if (!full) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(*full, ec);
}

}  // namespace eng
