/*
 * Turns a JSON description into a live node subtree and back. Build checks the whole description,
 * creates nodes and components with lifecycle hooks suspended, and only then lets each component
 * read its fields, so a reference can name a node that comes later in the tree. Write goes the
 * other way through the same Reflect methods. Copying a live node is Write followed by Build,
 * which is why references inside the subtree are written as index paths from its root: they then
 * resolve against the new root.
 */
#include "engine/scene/ObjectBuilder.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDb.h"
#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/JsonWriter.h"
#include "engine/scene/TemplateCheck.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// The fields pointer leads into the description given to Build, so an entry must not outlive that
// call.
struct PendingFields {
    Component* component;
    const Json* fields;
    std::string path;  // of the component in the description, "children/0/components/1"
};

// A reference value whose members have the wrong type.
struct MalformedRef {
    // Kept as an address, because PathOf finds the value's place in the fields by comparing
    // pointers.
    const Json* value;
    std::string problem;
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
    // Read after "rot", so "rotZ" wins when a description has both.
    if (j.contains("rotZ") && j["rotZ"].is_number()) p.rot = Quat::Z(j["rotZ"].get<float>());
    t.SetLocalPosition(p.pos);
    t.SetLocalRotation(p.rot);
    t.SetLocalScale(p.scale);
}

// Each number picks a child one level further down: [1, 0] is the first child of the root's second
// child, and an empty list is the root itself. An index out of range gives none.
Node* FindByIndexPath(Node* root, const Json& path) {
    Node* n = root;
    for (const Json& i : path) {
        if (!n) return nullptr;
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
        // For "/Canvas/HomeView" the second slash is at 7: substr(1, 6) gives "Canvas", looked up
        // in the world, and substr(8) gives "HomeView", looked up below it. "/Canvas" alone has no
        // second slash and yields that node.
        Node* sceneRoot = World::Current().FindNode(path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1));
        if (!sceneRoot || slash == std::string::npos) return sceneRoot;
        return sceneRoot->FindChild(path.substr(slash + 1));
    }
    return root->FindChild(path);
}

// The object a reference value names; none when it names nothing. A malformed value (members of the
// wrong type) is added to `malformed` and names nothing.
Object* Resolve(Node* root, const Json& v, std::vector<MalformedRef>& malformed) {
    // The typed reads below rely on this check, so it has to come first.
    if (std::string problem = TemplateCheck::CheckReference(v); !problem.empty()) {
        malformed.push_back({&v, std::move(problem)});
        return nullptr;
    }
    // The forms are tried in a fixed order: an id wins over an index path, and an index path over
    // "ref". Only the last two depend on root.
    if (v.contains("id")) {
        ObjectId id{v["id"][0].get<uint32_t>(), v["id"][1].get<uint32_t>()};
        return Object::Find(id);
    }
    Node* node = nullptr;
    if (v.contains("indexPath")) node = FindByIndexPath(root, v["indexPath"]);
    else node = FindByPath(root, v["ref"].get<std::string>());
    if (!node) return nullptr;
    if (!v.contains("comp")) return node;
    const std::string comp = v["comp"].get<std::string>();
    // Counts down over live components of the named type only, since the decrement is reached
    // after the name matches. An index of 1 passes over the first match and takes the second; too
    // large an index ends in none.
    int index = v.value("index", 0);
    for (const auto& c : node->components())
        if (c->alive() && ComponentRegistry::NameOf(*c) == comp && index-- == 0) return c.get();
    return nullptr;
}

// How messages name what is being built.
std::string SourceName(std::string_view source) {
    return source.empty() ? std::string("An object description") : "\"" + std::string(source) + "\"";
}

// The path below `within` of the value at `target` (the reader hands out values inside the fields it
// reads), or none when it is not there.
std::optional<std::string> PathOf(const Json& within, const Json* target, const std::string& path) {
    // Compares addresses, not contents, so two equal values in different fields still get their
    // own paths.
    if (&within == target) return path;
    if (within.is_object()) {
        for (auto it = within.begin(); it != within.end(); ++it)
            if (auto found = PathOf(it.value(), target, TemplateCheck::JoinPath(path, it.key()))) return found;
    } else if (within.is_array()) {
        for (size_t i = 0; i < within.size(); ++i)
            if (auto found = PathOf(within[i], target, TemplateCheck::JoinPath(path, std::to_string(i)))) return found;
    }
    return std::nullopt;
}

}  // namespace

// Builds nodes and components with hooks held back; fields are read once every node exists.
// The description has passed TemplateCheck, so every member read here has its type.
static Node* BuildNodes(const Json& j, Node* parent, const std::string& path, std::string_view source,
                        std::vector<PendingFields>& pending) {
    Node& n = Node::Create(j.value("name", std::string("Node")), parent);
    n.SetActive(j.value("active", true));  // hooks are suspended: only the flags change
    n.setLayer(j.value("layer", 0));
    if (auto it = j.find("transform"); it != j.end()) ReadPose(*it, n.transform());
    if (auto it = j.find("components"); it != j.end()) {
        const std::string list = TemplateCheck::JoinPath(path, "components");
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& c = (*it)[i];
            const std::string type = c.value("type", std::string());
            auto comp = ComponentRegistry::Create(type);
            if (!comp) {
                Log::Error("Unknown component type \"" + type + "\" on node \"" + n.name() + "\" in " +
                           SourceName(source) + "; the component is left out");
                continue;
            }
            // Set before the component is attached, so it joins the node with its enabled flag
            // already settled.
            if (auto* b = dynamic_cast<Behaviour*>(comp.get())) b->setEnabled(c.value("enabled", true));
            Component& added = n.AddComponent(std::move(comp));
            // The path uses the position in the description, not the number of components added:
            // when components/0 has an unknown type and is left out, the next one is still
            // components/1, and messages point at the right entry.
            pending.push_back({&added, &c, TemplateCheck::JoinPath(list, std::to_string(i))});
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        const std::string list = TemplateCheck::JoinPath(path, "children");
        for (size_t i = 0; i < it->size(); ++i)
            BuildNodes((*it)[i], &n, TemplateCheck::JoinPath(list, std::to_string(i)), source, pending);
    }
    return &n;
}

Node* ObjectBuilder::Build(const Json& j, Node* parent, Scene* scene, std::string_view source) {
    // Checked before anything is created, so a refusal here leaves nothing to undo.
    if (std::vector<std::string> problems = TemplateCheck::Check(j); !problems.empty()) {
        for (const std::string& p : problems) Log::Error(SourceName(source) + ": " + p + "; the object is skipped");
        return nullptr;
    }
    World& world = World::Current();
    // Each way out below must end this suspension: ResumeLifecycle when the build succeeds,
    // EndSuspendWithoutLifecycle when a reference is malformed.
    world.SuspendLifecycle();
    std::vector<PendingFields> pending;
    Node* root = BuildNodes(j, parent, "", source, pending);
    // Node::Create is given no scene, so a root that landed in another one is moved while the
    // hooks are still held back. With a parent, the scene argument has no effect.
    if (scene && !parent && root->scene() != scene) {
        world.RemoveRoot(*root);
        world.AddRoot(*root, scene);
    }
    std::vector<MalformedRef> malformed;
    // Resolve returns none both for a malformed value and for one that names nothing; the captured
    // list is what tells the two apart after Reflect.
    auto resolver = [root, &malformed](const Json& v) { return Resolve(root, v, malformed); };
    for (const PendingFields& p : pending) {
        JsonReader reader(*p.fields, resolver);
        p.component->Reflect(reader);
        for (const std::string& e : reader.errors())
            Log::Error(SourceName(source) + ", node \"" + p.component->node().name() + "\", " +
                       ComponentRegistry::NameOf(*p.component) + ": " + e);
        for (const MalformedRef& m : malformed)
            Log::Error(SourceName(source) + ": \"" + PathOf(*p.fields, m.value, p.path).value_or(p.path) + "\": " +
                       m.problem + ", not " + m.value->dump() + "; the object is skipped");
        // Tested once per component, after the loop above, so all malformed references of that
        // component are logged before the build gives up; later components are not read.
        if (!malformed.empty()) {
            // Nothing has woken yet: the subtree goes without a single hook.
            world.Destroy(*root);
            world.EndSuspendWithoutLifecycle();
            return nullptr;
        }
    }
    // By now the fields of every component have been read, so the first hook to run already sees
    // its neighbours' values and references.
    world.ResumeLifecycle(*root);
    return root;
}

namespace {
// Climbs from n to root, then reverses what it collected: for the third child of the root's first
// child it gathers 2, 0 and returns [0, 2]. The root gives an empty list, and a node outside the
// subtree gives null.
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
    // A component is judged by the node it sits on, so one on the root counts as inside the
    // subtree too.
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
    // Index then generation, the order in which Resolve reads them back, so a copy refers to the
    // same outside object as the original.
    return Json{{"id", Json::array({o->id().index, o->id().generation})}};
}

// The root is handed down unchanged through the recursion, because index paths start at the top of
// the written subtree and not at n.
Json WriteNode(const Node& root, Node& n) {
    Json j = Json::object();
    j["name"] = n.name();
    j["active"] = n.activeSelf();
    j["layer"] = n.layer();
    const Transform& t = n.transform();
    Vec3 p = t.localPosition(), s = t.localScale();
    Quat q = t.localRotation();
    // The rotation is written as a full quaternion under "rot" and never as "rotZ", so ReadPose
    // takes it as it stands.
    j["transform"] = Json{{"pos", Json::array({JsonWriter::FloatValue(p.x), JsonWriter::FloatValue(p.y), JsonWriter::FloatValue(p.z)})},
                          {"rot", Json::array({q.x, q.y, q.z, q.w})},
                          {"scale", Json::array({JsonWriter::FloatValue(s.x), JsonWriter::FloatValue(s.y), JsonWriter::FloatValue(s.z)})}};
    Json comps = Json::array();
    for (const auto& c : n.components()) {
        if (!c->alive()) continue;
        const std::string& type = ComponentRegistry::NameOf(*c);
        // Build creates components by their registered name, so one without a name could not be
        // made again.
        if (type.empty()) {
            Log::Error("A component of node \"" + n.name() + "\" has no registered type and is not copied");
            continue;
        }
        Json cj = Json::object();
        cj["type"] = type;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) cj["enabled"] = b->enabled();
        // The writer is given the object that already holds "type" and "enabled", so the fields
        // land beside them, where Build's reader looks for them.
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
    // No scene is passed, so without a parent the new root stays where Node::Create put it. The
    // file name serves only for messages.
    return ObjectBuilder::Build(*tpl, parent, nullptr, std::string(templatePath) + ".tpl.json");
}

// The copy passes through JSON, so a component carries over only its type, its enabled flag and
// what Reflect reports; other members start as a newly created component has them. An original
// that is no longer alive gives none.
Node* Instantiate(Node& original, Node* parent) {
    if (!original.alive()) return nullptr;
    Json j = ObjectBuilder::Write(original);
    return ObjectBuilder::Build(j, parent, nullptr, "The copy of \"" + original.name() + "\"");
}

}  // namespace eng
