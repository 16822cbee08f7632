#pragma once
// The markers of incoming enemies: a fixed pool of poolSize copies of the marker template, handed out in
// rotation, so a ninth marker reuses the first. A wave asks for one marker per distinct start point.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonMono.h"
#include "game/wave/WaveNotifier.h"

namespace orbitwing {

class WaveNotifyManager : public SingletonMono<WaveNotifyManager> {
public:
    std::string Template = "Templates/WaveNotifier";  // asset path of the marker
    int poolSize = 8;                                 // markers made at creation
    std::vector<eng::Ref<WaveNotifier>> notifiers;    // the pool, in rotation order
    int index = 0;                                    // the next marker handed out

    WaveNotifier* Get();                         // the next marker in rotation (none for an empty pool)
    void SetNotifierAt(eng::Vec3 pos);           // shows the next marker at pos
    void Notify(const std::vector<eng::Vec3>& posList);  // one marker per position, in order

    void Reflect(eng::Reflector& r) override;  // Template, poolSize

protected:
    void OnAwake() override;  // builds the pool, every marker hidden

private:
    eng::Node& MakeMarker();  // one copy of the template, or a plain marker when it is missing
};

}  // namespace orbitwing
