#pragma once
// A line made of particle lines (a core and a glow, say) sharing two ends: setting the line's ends sets
// every particle line's.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Node.h"
#include "engine/object/Ref.h"
#include "game/fx/ParticleLine.h"

namespace orbitwing {

class LinePar : public eng::Behaviour {
public:
    std::vector<eng::Ref<ParticleLine>> particleLines;  // from the template; its children's when it names none
    eng::Ref<eng::Node> a;  // the ends; weak, so a destroyed end reads as none
    eng::Ref<eng::Node> b;

    void SetA(eng::Node* end);                         // this line's and every particle line's first end
    void SetB(eng::Node* end);                         // this line's and every particle line's second end
    void SetAB(eng::Node* first, eng::Node* second);  // both ends at once

    void Reflect(eng::Reflector& r) override;  // particleLines
    void OnCreate() override;                  // collects the particle lines under it when none are named
};

}  // namespace orbitwing
