#pragma once
// CPU "shaders" by name: functions that turn a renderer's quads into draws using its material's values.
// The built-in ones (BuiltinShaders.cpp): Sprite (tint by "_Color"), Additive, Multiply and ScrollLerp
// (the backdrop: "_tex1" scrolled by "_scroll", cross-faded into "_tex2" by "_lerp"). A game registers
// its own effect shaders by name at start-up. A name nobody registered draws as Sprite and is logged
// once.
#include <string>
#include <string_view>

#include "engine/render/DrawSink.h"

namespace eng {

class Material;

class ShaderRegistry {
public:
    using ShaderFn = void (*)(const Material& material, const QuadBatch& in, DrawSink& out);

    // Registers (or replaces) a shader; returns true so it can run from a static initialiser.
    static bool Register(std::string name, ShaderFn fn);
    static bool Has(std::string_view name);
    // The shader of that name, or Sprite (logged the first time a name is missed).
    static ShaderFn Find(std::string_view name);
};

}  // namespace eng
