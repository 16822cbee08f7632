#include "engine/scene/ObjectBuilder.h"

#include <vector>

#include "engine/assets/AssetDb.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

struct PendingFields {
    Component* component;
    const Json* fields;
};

// The pose as files carry it; "rotZ" is the short form for a turn about z.
struct PoseData {
    Vec3 pos{};
    Quat rot{};
    float rotZ = 0;
    Vec3 scale{1, 1, 1};
};

void ReadPose(const Json& j, Transform& t) {
    PoseData p;
    JsonReader r(j);
    r("pos", p.pos);
    r("rot", p.rot);
    r("scale", p.scale);
    if (j.contains("rotZ") && j["rotZ"].is_number()) p.rot = Quat::Z(j["rotZ"].get<float>());
    t.SetLocalPosition(p.pos);
    t.SetLocalRotation(p.rot);
    t.SetLocalScale(p.scale);
}

Node* FindByIndexPath(Node* root, const Json& path) {
    Node* n = root;
    for (const Json& i : path) {
        if (!n || !i.is_number_integer()) return nullptr;
        int k = i.get<int>();
        if (k < 0 || k >= n->childCount()) return nullptr;
        n = n->Child(k);
    }
    return n;
}

Node* FindByPath(Node* root, const std::string& path) {
    if (path.empty()) return root;
    if (path[0] == '/') {
        size_t slash = path.find('/', 1);
        Node* sceneRoot = World::Current().FindNode(path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1));
        if (!sceneRoot || slash == std::string::npos) return sceneRoot;
        return sceneRoot->FindChild(path.substr(slash + 1));
    }
    return root->FindChild(path);
}

Object* Resolve(Node* root, const Json& v) {
    if (!v.is_object()) return nullptr;
    if (v.contains("id") && v["id"].is_array() && v["id"].size() == 2) {
        ObjectId id{v["id"][0].get<uint32_t>(), v["id"][1].get<uint32_t>()};
        return Object::Find(id);
    }
    Node* node = nullptr;
    if (v.contains("indexPath")) node = FindByIndexPath(root, v["indexPath"]);
    else if (v.contains("ref") && v["ref"].is_string()) node = FindByPath(root, v["ref"].get<std::string>());
    if (!node) return nullptr;
    if (!v.contains("comp")) return node;
    const std::string comp = v["comp"].get<std::string>();
    int index = v.value("index", 0);
    for (const auto& c : node->components())
        if (c->alive() && ComponentRegistry::NameOf(*c) == comp && index-- == 0) return c.get();
    return nullptr;
}

}  // namespace

// Builds nodes and components with hooks held back; fields are read once every node exists.
static Node* BuildNodes(const Json& j, Node* parent, std::vector<PendingFields>& pending) {
    if (!j.is_object()) return nullptr;
    Node& n = Node::Create(j.value("name", std::string("Node")), parent);
    n.SetActive(j.value("active", true));  // hooks are suspended: only the flags change
    n.setLayer(j.value("layer", 0));
    if (auto it = j.find("transform"); it != j.end()) ReadPose(*it, n.transform());
    if (auto it = j.find("components"); it != j.end() && it->is_array()) {
        for (const Json& c : *it) {
            const std::string type = c.value("type", std::string());
            auto comp = ComponentRegistry::Create(type);
            if (!comp) {
                Log::Error("Unknown component type \"" + type + "\" on node \"" + n.name() + "\"");
                continue;
            }
            if (auto* b = dynamic_cast<Behaviour*>(comp.get())) b->setEnabled(c.value("enabled", true));
            Component& added = n.AddComponent(std::move(comp));
            pending.push_back({&added, &c});
        }
    }
    if (auto it = j.find("children"); it != j.end() && it->is_array())
        for (const Json& child : *it) BuildNodes(child, &n, pending);
    return &n;
}

Node* ObjectBuilder::Build(const Json& j, Node* parent, Scene* scene) {
    World& world = World::Current();
    world.SuspendLifecycle();
    std::vector<PendingFields> pending;
    Node* root = BuildNodes(j, parent, pending);
    if (root && scene && !parent && root->scene() != scene) {
        world.RemoveRoot(*root);
        world.AddRoot(*root, scene);
    }
    if (root) {
        auto resolver = [root](const Json& v) { return Resolve(root, v); };
        for (const PendingFields& p : pending) {
            JsonReader reader(*p.fields, resolver);
            p.component->Reflect(reader);
            for (const std::string& e : reader.errors())
                Log::Error("In \"" + root->name() + "\", " + ComponentRegistry::NameOf(*p.component) + ": " + e);
        }
    }
    if (root) {
        world.ResumeLifecycle(*root);
    } else {
        world.EndSuspendWithoutLifecycle();
        Log::Error("An object description is not a JSON object");
    }
    return root;
}

namespace {
Json IndexPathOf(const Node& root, const Node& n) {
    std::vector<int> rev;
    for (const Node* cur = &n; cur != &root; cur = cur->parent()) {
        if (!cur->parent()) return nullptr;
        rev.push_back(cur->transform().GetSiblingIndex());
    }
    Json path = Json::array();
    for (auto it = rev.rbegin(); it != rev.rend(); ++it) path.push_back(*it);
    return path;
}

Json EncodeRef(const Node& root, const RefBase& ref) {
    Object* o = ref.object();
    if (!o) return nullptr;
    const Node* node = dynamic_cast<const Node*>(o);
    const Component* comp = dynamic_cast<const Component*>(o);
    if (comp) node = &comp->node();
    if (node && (node == &root || node->transform().IsChildOf(root.transform()))) {
        Json v = Json::object();
        v["indexPath"] = IndexPathOf(root, *node);
        if (comp) {
            const std::string& name = ComponentRegistry::NameOf(*comp);
            int index = 0;
            for (const auto& c : node->components()) {
                if (c.get() == comp) break;
                if (ComponentRegistry::NameOf(*c) == name) ++index;
            }
            v["comp"] = name;
            v["index"] = index;
        }
        return v;
    }
    return Json{{"id", Json::array({o->id().index, o->id().generation})}};
}

Json WriteNode(const Node& root, Node& n) {
    Json j = Json::object();
    j["name"] = n.name();
    j["active"] = n.activeSelf();
    j["layer"] = n.layer();
    const Transform& t = n.transform();
    Vec3 p = t.localPosition(), s = t.localScale();
    Quat q = t.localRotation();
    j["transform"] = Json{{"pos", Json::array({JsonWriter::FloatValue(p.x), JsonWriter::FloatValue(p.y), JsonWriter::FloatValue(p.z)})},
                          {"rot", Json::array({q.x, q.y, q.z, q.w})},
                          {"scale", Json::array({JsonWriter::FloatValue(s.x), JsonWriter::FloatValue(s.y), JsonWriter::FloatValue(s.z)})}};
    Json comps = Json::array();
    for (const auto& c : n.components()) {
        if (!c->alive()) continue;
        const std::string& type = ComponentRegistry::NameOf(*c);
        if (type.empty()) {
            Log::Error("A component of node \"" + n.name() + "\" has no registered type and is not copied");
            continue;
        }
        Json cj = Json::object();
        cj["type"] = type;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) cj["enabled"] = b->enabled();
        JsonWriter w(cj, [&root](const RefBase& r) { return EncodeRef(root, r); });
        c->Reflect(w);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json children = Json::array();
    for (int i = 0; i < n.childCount(); ++i)
        if (n.Child(i)->alive()) children.push_back(WriteNode(root, *n.Child(i)));
    j["children"] = std::move(children);
    return j;
}
}  // namespace

Json ObjectBuilder::Write(Node& root) { return WriteNode(root, root); }

Node* Instantiate(std::string_view templatePath, Node* parent) {
    auto tpl = AssetDb::Current().LoadTemplate(templatePath);
    if (!tpl) {
        Log::Error("Template not found: " + std::string(templatePath));
        return nullptr;
    }
    return ObjectBuilder::Build(*tpl, parent);
}

Node* Instantiate(Node& original, Node* parent) {
    if (!original.alive()) return nullptr;
    Json j = ObjectBuilder::Write(original);
    return ObjectBuilder::Build(j, parent);
}

}  // namespace eng
