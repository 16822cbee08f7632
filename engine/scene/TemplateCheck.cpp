/*
 * Walks the JSON description of a node tree and gathers a message for each member of the wrong
 * type, building nothing. Check starts a Checker at the root; it recurses through the children and
 * adds to one shared problems list, so a wrong name or layer does not hide what comes later. The
 * path grows by one member per level through JoinPath. CheckReference works apart from this walk:
 * it judges a single value and returns at the first problem.
 */
#include "engine/scene/TemplateCheck.h"

#include <cmath>
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/reflect/JsonReader.h"

namespace eng {
namespace {

// A number that is a whole number inside [lo, hi] (5 and 5.0 alike).
bool IsWhole(const Json& j, double lo, double hi) {
    // The range is tested on the double, so 4294967296 is refused here instead of wrapping in a
    // conversion to an integer. 5.5 fails because its floor is 5.
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    return std::isfinite(v) && std::floor(v) == v && v >= lo && v <= hi;
}

class Checker {
public:
    void CheckNode(const Json& j, const std::string& path) {
        // A non-object has no members to look up, so it gets one message and the walk goes no
        // deeper.
        if (!j.is_object()) return Fail(path, "an object");
        Member(j, path, "name", &Json::is_string, "a text");
        Member(j, path, "active", &Json::is_boolean, "true or false");
        // An absent member passes: the node's own members are all optional, and only a present one
        // can have the wrong type.
        if (auto it = j.find("layer"); it != j.end() && !IsWhole(*it, 0, 31))
            Fail(TemplateCheck::JoinPath(path, "layer"), "a whole number from 0 to 31");
        if (auto it = j.find("transform"); it != j.end()) CheckPose(*it, TemplateCheck::JoinPath(path, "transform"));
        if (auto it = j.find("components"); it != j.end()) {
            const std::string list = TemplateCheck::JoinPath(path, "components");
            // This return leaves the node, so its children are looked at only when "components" is
            // absent or a list.
            if (!it->is_array()) return Fail(list, "a list of components");
            for (size_t i = 0; i < it->size(); ++i)
                CheckComponent((*it)[i], TemplateCheck::JoinPath(list, std::to_string(i)));
        }
        if (auto it = j.find("children"); it != j.end()) {
            const std::string list = TemplateCheck::JoinPath(path, "children");
            if (!it->is_array()) return Fail(list, "a list of nodes");
            // The index becomes a path member, so the second child of the first child is reported
            // under "children/0/children/1".
            for (size_t i = 0; i < it->size(); ++i) CheckNode((*it)[i], TemplateCheck::JoinPath(list, std::to_string(i)));
        }
    }

    std::vector<std::string> problems;

private:
    void Fail(const std::string& path, const char* expected) {
        // The root's path is empty and is shown as "/".
        problems.push_back("\"" + (path.empty() ? std::string("/") : path) + "\" should be " + expected);
    }
    void Member(const Json& j, const std::string& path, const char* name, bool (Json::*is)() const noexcept,
                const char* expected) {
        if (auto it = j.find(name); it != j.end() && !((*it).*is)())
            Fail(TemplateCheck::JoinPath(path, name), expected);
    }

    void CheckPose(const Json& j, const std::string& path) {
        if (!j.is_object()) return Fail(path, "an object");
        // The same reader the builder uses tells whether each part of the pose fits.
        Vec3 pos{}, scale{1, 1, 1};
        Quat rot{};
        // The values read are thrown away; the reader is run for its errors alone.
        JsonReader reader(j);
        reader("pos", pos);
        reader("rot", rot);
        reader("scale", scale);
        // Its messages start with the quoted member name: put the path in front of the name.
        for (const std::string& e : reader.errors()) problems.push_back("\"" + path + "/" + e.substr(1));
        Member(j, path, "rotZ", &Json::is_number, "a number of degrees");
    }

    void CheckComponent(const Json& j, const std::string& path) {
        if (!j.is_object()) return Fail(path, "an object");
        // Unlike the optional members, "type" is reported when it is missing too.
        if (auto it = j.find("type"); it == j.end() || !it->is_string())
            Fail(TemplateCheck::JoinPath(path, "type"), "a component type name");
        Member(j, path, "enabled", &Json::is_boolean, "true or false");
    }
};

}  // namespace

std::string TemplateCheck::JoinPath(const std::string& path, const std::string& member) {
    return path.empty() ? member : path + "/" + member;
}

std::vector<std::string> TemplateCheck::Check(const Json& node) {
    Checker c;
    c.CheckNode(node, "");
    // A member of a local is not moved by itself on return, so the explicit move saves a copy of
    // the list.
    return std::move(c.problems);
}

std::string TemplateCheck::CheckReference(const Json& v) {
    if (!v.is_object()) return "a reference should be an object";
    if (auto it = v.find("id"); it != v.end()) {
        // The size is tested before the elements are read, so a shorter list is never indexed.
        if (!it->is_array() || it->size() != 2 || !IsWhole((*it)[0], 0, UINT32_MAX) || !IsWhole((*it)[1], 0, UINT32_MAX))
            return "\"id\" should be [index, generation], two whole numbers from 0 to 4294967295";
        return {};
    }
    // "id" has already returned by now, so "comp" and "index" are checked for the two path forms
    // alone. "indexPath" goes before "ref", and an empty list passes.
    if (auto it = v.find("indexPath"); it != v.end()) {
        if (!it->is_array()) return "\"indexPath\" should be a list of child indices";
        for (const Json& i : *it)
            if (!IsWhole(i, 0, INT32_MAX)) return "\"indexPath\" should hold whole numbers from 0 up";
    } else if (auto ref = v.find("ref"); ref == v.end() || !ref->is_string()) {
        return "\"ref\" should be a path text (or the reference an \"indexPath\" or \"id\")";
    }
    if (auto it = v.find("comp"); it != v.end() && !it->is_string()) return "\"comp\" should be a component type name";
    if (auto it = v.find("index"); it != v.end() && !IsWhole(*it, 0, INT32_MAX))
        return "\"index\" should be a whole number from 0 up";
    return {};
}

}  // namespace eng
