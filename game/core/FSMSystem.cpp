#include "game/core/FSMSystem.h"

#include <cstdlib>
#include <memory>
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
}  // namespace

void FSMSystem::Switch(FSMState* newState) {
    state = newState ? ShortTypeName(*newState) : std::string();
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
