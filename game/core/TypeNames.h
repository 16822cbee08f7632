#pragma once
// Readable type names for objects the game names after a type ("orbitwing::LevelManager").
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

namespace orbitwing {

template <class T>
std::string FullTypeName() {
    int status = 0;
    const char* mangled = typeid(T).name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace orbitwing
