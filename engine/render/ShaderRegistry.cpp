/*
 * Keeps a process-wide table from shader names to function pointers, which starts with the
 * built-ins and which Register can extend or overwrite. Find falls back to Sprite when the table
 * has no entry for a name.
 */
#include "engine/render/ShaderRegistry.h"

#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/render/BuiltinShaders.h"

namespace eng {
namespace {
struct Tables {
    std::map<std::string, ShaderRegistry::ShaderFn, std::less<>> shaders{
        {"Sprite", &BuiltinShaders::Sprite},
        {"Additive", &BuiltinShaders::Additive},
        {"Multiply", &BuiltinShaders::Multiply},
        {"ScrollLerp", &BuiltinShaders::ScrollLerp},
    };
    std::set<std::string, std::less<>> missed;  // unknown names already logged
};
// The tables are built on the first call, so a Register run from another file's static initialiser
// finds the built-ins already in place.
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

bool ShaderRegistry::Register(std::string name, ShaderFn fn) {
    tables().shaders[std::move(name)] = fn;
    return true;
}

bool ShaderRegistry::Has(std::string_view name) { return tables().shaders.count(name) > 0; }

ShaderRegistry::ShaderFn ShaderRegistry::Find(std::string_view name) {
    Tables& t = tables();
    auto it = t.shaders.find(name);
    if (it != t.shaders.end()) return it->second;
    if (t.missed.insert(std::string(name)).second)
        Log::Warning("Shader \"" + std::string(name) + "\" is unknown; drawing with Sprite");
    return &BuiltinShaders::Sprite;
}

}  // namespace eng
