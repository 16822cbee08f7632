/*
 * Keeps a fixed set of markers and hands them out in turn. OnAwake builds them hidden; Notify
 * passes each position to the next marker, whose Setup shows it. No marker is given back: a
 * request beyond the pool size takes over the oldest one, even if it is still blinking.
 */
#include "game/wave/WaveNotifyManager.h"

#include "engine/base/Log.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"

namespace orbitwing {

ENG_COMPONENT(WaveNotifyManager);

void WaveNotifyManager::Reflect(eng::Reflector& r) {
    r("Template", Template);
    r("poolSize", poolSize);
}

void WaveNotifyManager::OnAwake() {
    notifiers.clear();
    index = 0;
    for (int i = 0; i < poolSize; ++i) {
        eng::Node& marker = MakeMarker();
        marker.transform().SetLocalPosition({});
        marker.SetActive(false);
        if (WaveNotifier* n = marker.GetComponent<WaveNotifier>()) notifiers.emplace_back(n);
    }
}

eng::Node& WaveNotifyManager::MakeMarker() {
    // A template copy without a WaveNotifier is of no use to the pool, so it is destroyed and a
    // plain marker is built instead.
    if (eng::Node* made = eng::Instantiate(Template, &node()); made != nullptr) {
        if (made->GetComponent<WaveNotifier>() != nullptr) return *made;
        eng::Destroy(*made);
    }
    eng::Node& plain = eng::Node::Create("WaveNotifier", &node());
    plain.AddComponent<eng::SpriteRenderer>().SetSprite("wave_marker");
    plain.AddComponent<WaveNotifier>();
    return plain;
}

WaveNotifier* WaveNotifyManager::Get() {
    if (notifiers.empty()) return nullptr;
    WaveNotifier* next = notifiers[static_cast<size_t>(index)].get();
    // With eight markers the index runs from 0 to 7 and back to 0. The empty check above keeps the
    // modulo from dividing by zero.
    index = (index + 1) % static_cast<int>(notifiers.size());
    return next;
}

void WaveNotifyManager::SetNotifierAt(eng::Vec3 pos) {
    if (WaveNotifier* marker = Get()) marker->Setup(pos);
}

void WaveNotifyManager::Notify(const std::vector<eng::Vec3>& posList) {
    for (eng::Vec3 pos : posList) SetNotifierAt(pos);
}

}  // namespace orbitwing
