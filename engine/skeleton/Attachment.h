#pragma once
// A sprite quad hung on a slot's bone: the sprite's name, the quad's centre offset and turn in bone
// space, and its size in skeleton units.
#include <string>

namespace eng::skel {

struct Attachment {
    std::string name;    // the name animations and slots use
    std::string sprite;  // looked up by the renderer
    float x = 0, y = 0;
    float rotation = 0;  // degrees
    float width = 1, height = 1;
};

}  // namespace eng::skel
