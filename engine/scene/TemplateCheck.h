#pragma once
// Checks the node schema of a template or scene root (see ObjectBuilder.h) before anything is built:
// every member the builder reads must have its type ("name" a text, "active" true or false, "layer" a
// whole number 0..31, "components" a list of objects with a text "type", ...). Component fields are
// not checked here; their reader reports those. Each problem names the path and the expected type:
//   "children/0/layer" should be a whole number from 0 to 31
#include <string>
#include <vector>

#include "engine/reflect/Json.h"

namespace eng {

class TemplateCheck {
public:
    // Every problem of the subtree described by node; empty when the builder can read all of it.
    static std::vector<std::string> Check(const Json& node);
    // The problem of a reference value ({"ref"}, {"indexPath"}, {"id"}, with "comp" and "index"), or
    // empty when its members have their types. A well-formed reference may still point at nothing.
    static std::string CheckReference(const Json& value);
    // A path one member deeper, in the form the messages use: "children/0" + "layer".
    static std::string JoinPath(const std::string& path, const std::string& member);
};

}  // namespace eng
