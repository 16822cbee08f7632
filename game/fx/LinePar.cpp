/*
 * Passes two end nodes on to a group of particle lines, keeping its own copy of them for derived
 * classes to read.
 */
#include "game/fx/LinePar.h"

#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"

namespace orbitwing {

ENG_COMPONENT(LinePar);

void LinePar::Reflect(eng::Reflector& r) { r("particleLines", particleLines); }

void LinePar::OnCreate() {
    // Lines named in the template win; the search runs only for an empty list.
    if (!particleLines.empty()) return;
    std::vector<ParticleLine*> found;
    node().GetComponentsInChildren<ParticleLine>(found, true);
    for (ParticleLine* line : found) particleLines.emplace_back(line);
}

void LinePar::SetA(eng::Node* end) {
    a = end;
    // Lines destroyed since they were listed are skipped.
    for (auto& line : particleLines)
        if (ParticleLine* l = line.get()) l->a = end;
}

void LinePar::SetB(eng::Node* end) {
    b = end;
    for (auto& line : particleLines)
        if (ParticleLine* l = line.get()) l->b = end;
}

void LinePar::SetAB(eng::Node* first, eng::Node* second) {
    SetA(first);
    SetB(second);
}

}  // namespace orbitwing
