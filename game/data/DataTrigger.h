#pragma once
// Change notification of the player document by path: every write through a path ("gold",
// "setting/isMusicOn", "ships/K_2") calls the listeners of exactly that path with the written value.
// The listener lists are process-wide and start empty in every engine.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "game/data/DataValue.h"

namespace orbitwing {

class DataTrigger {
public:
    using Listener = std::function<void(const DataValue&)>;

    // Adds a listener for `path`, kept until UnRegisterValueChange.
    static eng::Subscription RegisterValueChange(std::string_view path, Listener listener);
    // Adds a listener for `path` that is never called again once `owner` is destroyed.
    static eng::Subscription RegisterValueChange(std::string_view path, const eng::Object& owner, Listener listener);
    // Removes the listener `token` stands for from `path`; nothing when path has no listeners.
    static void UnRegisterValueChange(std::string_view path, eng::Subscription token);
    // Calls the listeners of `path` with `value`, in registration order.
    static void TriggerValueChange(std::string_view path, const DataValue& value);
    template <class T>
    static void TriggerValueChange(std::string_view path, const T& value) {
        TriggerValueChange(path, DataValue(value));
    }
    // Live listeners of `path`.
    static size_t ListenerCount(std::string_view path);

    // The dictionary key of an id: "K_" and the id in decimal ("K_3").
    static std::string ToKey(int id) { return "K_" + std::to_string(id); }

private:
    using ValueChanged = eng::Event<const DataValue&>;
    // Path to its listeners (dicOnValueChange); map nodes stay put while listeners add paths.
    static std::map<std::string, ValueChanged, std::less<>>& dicOnValueChange();
};

}  // namespace orbitwing
