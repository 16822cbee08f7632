#include "game/core/FSMSystem.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include <cxxabi.h>

namespace orbitwing {
namespace {
// "orbitwing::LM_Norm" → "LM_Norm".
std::string ShortTypeName(const FSMState& s) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(s).name(), nullptr, nullptr, &status), std::free);
    std::string n = status == 0 && d ? std::string(d.get()) : std::string(typeid(s).name());
    size_t colon = n.rfind("::");
    return colon == std::string::npos ? n : n.substr(colon + 2);
}

// The short name of a state's type, worked out once per type: a state change allocates nothing.
const std::string& CachedTypeName(const FSMState& s) {
    static std::map<std::type_index, std::string> names;
    auto it = names.find(std::type_index(typeid(s)));
    if (it == names.end()) it = names.emplace(std::type_index(typeid(s)), ShortTypeName(s)).first;
    return it->second;
}
}  // namespace

void FSMSystem::Switch(FSMState* newState) {
    if (newState) state = CachedTypeName(*newState);
    else state.clear();
    if (currentState) currentState->OnExit();
    currentState = newState;
}

void FSMSystem::GotoState(FSMState* newState) {
    Switch(newState);
    if (newState) newState->OnEnter();
}

void FSMSystem::GotoState(FSMState* newState, const std::any& data) {
    Switch(newState);
    if (newState) newState->OnEnter(data);
}

void FSMSystem::OnUpdate() {
    // A state change inside the state's OnUpdate takes effect at once; the old state finishes its call.
    if (FSMState* s = currentState) s->OnUpdate();
    OnSystemUpdate();
}

void FSMSystem::OnLateUpdate() {
    if (FSMState* s = currentState) s->OnLateUpdate();
    OnSystemLateUpdate();
}

void FSMSystem::OnFixedUpdate() {
    if (FSMState* s = currentState) s->OnFixedUpdate();
    OnSystemFixedUpdate();
}

}  // namespace orbitwing
