#pragma once
// Builds node subtrees from their JSON form (object templates, scene roots) and copies live subtrees.
//
// Node schema: { "name", "active", "layer", "transform": {"pos", "rotZ" | "rot", "scale"},
//                "components": [{ "type": "Registered", "enabled": true, ...fields }], "children": [...] }
// References inside a file are paths from the file's root node: {"ref": "Render/Muzzle", "comp":
// "ParticleSystem", "index": 0}; "" is the root itself; "/Canvas/HomeView" starts at a scene root.
// Building runs every creation and enable hook only after the whole subtree exists, in pre-order.
#include <string_view>

#include "engine/reflect/Json.h"

namespace eng {

class Node;
class Scene;

class ObjectBuilder {
public:
    // Builds a subtree under parent (or as a root of scene, the active one by default). A description
    // the builder cannot read (a member or reference of the wrong type) is logged, naming `source`
    // (its file), the path and the expected type, and nothing is built: none. A component field of the
    // wrong type is logged and keeps its default; an unknown component type is logged and left out.
    static Node* Build(const Json& node, Node* parent = nullptr, Scene* scene = nullptr, std::string_view source = {});
    // Writes a live subtree in the same schema; references into the subtree become paths, others ids.
    static Json Write(Node& root);
};

// Instantiates the template at an asset path ("Enemy/Duck_01"); none (and logged) when missing.
Node* Instantiate(std::string_view templatePath, Node* parent = nullptr);
// Copies a live subtree (a pool's model); the copy's references into itself point at the copy.
Node* Instantiate(Node& original, Node* parent = nullptr);

}  // namespace eng
