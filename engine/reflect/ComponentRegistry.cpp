/*
 * Two tables link names and types: one leads from a name to the factory that builds the component,
 * the other from a component's runtime type back to its name.
 */
#include "engine/reflect/ComponentRegistry.h"

#include "engine/base/Log.h"

namespace eng {

ComponentRegistry::Tables& ComponentRegistry::tables() {
    // Built on the first call, so registrations made by static initializers find the tables ready
    // whatever order the source files initialize in.
    static Tables t;
    return t;
}

bool ComponentRegistry::Add(const std::string& name, std::type_index type, Factory f) {
    Tables& t = tables();
    if (t.byName.count(name)) Log::Error("Component type registered twice: " + name);
    t.byName[name] = std::move(f);
    t.names[type] = name;
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    Tables& t = tables();
    auto it = t.byName.find(name);
    if (it == t.byName.end()) return nullptr;
    return it->second();
}

const std::string& ComponentRegistry::NameOf(const Component& c) {
    static const std::string none;
    Tables& t = tables();
    auto it = t.names.find(std::type_index(typeid(c)));
    return it == t.names.end() ? none : it->second;
}

bool ComponentRegistry::Has(const std::string& name) { return tables().byName.count(name) != 0; }

}  // namespace eng
