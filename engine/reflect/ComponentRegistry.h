#pragma once
// Component types by name, so templates and scene files can create them. Register a type once, in its
// .cpp file:   ENG_COMPONENT(Bullet);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static bool Register(const std::string& name) {
        Factory f = [] {
            auto c = std::make_unique<T>();
            if constexpr (std::is_base_of_v<Behaviour, T>) {
                Behaviour& b = *c;
                b.hookMask_ = detail::HookMaskOf<T>();
                b.executionOrder_ = detail::ExecutionOrderOf<T>();
            }
            return std::unique_ptr<Component>(std::move(c));
        };
        return Add(name, std::type_index(typeid(T)), std::move(f));
    }
    // A new component of the named type, or none when the name is unknown.
    static std::unique_ptr<Component> Create(const std::string& name);
    // The registered name of a component's concrete type, or "" when it has none.
    static const std::string& NameOf(const Component& c);
    static bool Has(const std::string& name);

private:
    static bool Add(const std::string& name, std::type_index type, Factory f);
    struct Tables {
        std::map<std::string, Factory> byName;
        std::unordered_map<std::type_index, std::string> names;
    };
    static Tables& tables();
};

}  // namespace eng

#define ENG_COMPONENT_CAT2(a, b) a##b
#define ENG_COMPONENT_CAT(a, b) ENG_COMPONENT_CAT2(a, b)
#define ENG_COMPONENT(T) \
    static const bool ENG_COMPONENT_CAT(kComponentRegistered_, __COUNTER__) = ::eng::ComponentRegistry::Register<T>(#T)
