/*
 * Keeps one event per exact path in a single map shared by the whole process. Registering creates
 * a path's entry on first use; triggering, counting and unregistering only look it up, so a write
 * nobody listens to adds nothing.
 */
#include "game/data/DataTrigger.h"

#include "engine/app/StaticResets.h"

namespace orbitwing {

std::map<std::string, DataTrigger::ValueChanged, std::less<>>& DataTrigger::dicOnValueChange() {
    static std::map<std::string, ValueChanged, std::less<>> events;
    // Initialised on the first call only, so the clearing step is added once; the lambda needs no
    // capture because `events` is static.
    static const bool reset = eng::StaticResets::Add([] { events.clear(); });
    (void)reset;
    return events;
}

eng::Subscription DataTrigger::RegisterValueChange(std::string_view path, Listener listener) {
    auto& events = dicOnValueChange();
    auto it = events.find(path);
    // The key string is built only when the path is new; std::less<> lets find compare the
    // string_view directly.
    if (it == events.end()) it = events.emplace(std::string(path), ValueChanged{}).first;
    return it->second.Subscribe(std::move(listener));
}

eng::Subscription DataTrigger::RegisterValueChange(std::string_view path, const eng::Object& owner, Listener listener) {
    auto& events = dicOnValueChange();
    auto it = events.find(path);
    if (it == events.end()) it = events.emplace(std::string(path), ValueChanged{}).first;
    return it->second.Subscribe(owner, std::move(listener));
}

void DataTrigger::UnRegisterValueChange(std::string_view path, eng::Subscription token) {
    auto& events = dicOnValueChange();
    auto it = events.find(path);
    // The path's entry stays in the map even when its last listener leaves.
    if (it != events.end()) it->second.Unsubscribe(token);
}

void DataTrigger::TriggerValueChange(std::string_view path, const DataValue& value) {
    auto& events = dicOnValueChange();
    auto it = events.find(path);
    if (it != events.end()) it->second.Invoke(value);
}

size_t DataTrigger::ListenerCount(std::string_view path) {
    auto& events = dicOnValueChange();
    auto it = events.find(path);
    return it == events.end() ? 0 : it->second.ListenerCount();
}

}  // namespace orbitwing
