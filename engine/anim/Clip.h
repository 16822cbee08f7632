#pragma once
// A keyframed clip: float curves on named properties of nodes under the player, with a length and a
// loop flag. Stored as "clips/<name>.clip.json":
//
//   { "length": 0.5, "loop": false, "curves": [
//       { "path": "Title", "property": "localPosition.y", "keys": [ { "t": 0, "v": -2 }, { "t": 0.5, "v": 0 } ] },
//       { "path": "", "property": "active", "keys": [ { "t": 0, "v": 1, "stepped": true } ] } ] }
//
// "path" is a child path from the player's node ("" = the node itself). A key eases linearly to the next
// one unless it is stepped (then it holds until the next key). A length of 0 means the last key's time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/reflect/Reflector.h"

namespace eng {

class Clip {
public:
    struct Key {
        float t = 0;
        float v = 0;
        bool stepped = false;  // holds v until the next key
        void Reflect(Reflector& r) {
            r("t", t);
            r("v", v);
            r("stepped", stepped);
        }
    };
    struct Curve {
        std::string path;
        std::string property;
        std::vector<Key> keys;  // by time
        // The value at time t; before the first key the first value, after the last the last value.
        float Evaluate(float t) const;
        void Reflect(Reflector& r) {
            r("path", path);
            r("property", property);
            r("keys", keys);
        }
    };
    using Setter = std::function<void(float)>;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Curve> curves;

    void Reflect(Reflector& r) {
        r("length", length);
        r("loop", loop);
        r("curves", curves);
    }

    // The clip "clips/<name>.clip.json", shared and cached; none (logged) when missing.
    static std::shared_ptr<const Clip> Load(std::string_view name);
    // A clip from its JSON form; problems are logged and the readable parts kept.
    static std::shared_ptr<const Clip> FromJson(const Json& json, std::string name);

    // Where in the clip a play time falls: wrapped when looping, else held at the end.
    float LocalTime(float playTime) const;
    // Every curve at clip time t into setters[i] for curves[i]; missing or empty setters are skipped.
    void Sample(float t, const std::vector<Setter>& setters) const;
};

}  // namespace eng
