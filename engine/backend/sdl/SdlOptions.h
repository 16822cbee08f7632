#pragma once
// How the desktop build opens its window and where it keeps its files.
#include <string>

namespace eng {

struct SdlOptions {
    int width = 540;                   // window size in screen points, portrait by default
    int height = 960;
    std::string title = "Orbit Wing";  // window title
    std::string dataDir;               // saves and logs; empty: the user's data folder for the game
    std::string assetDir;              // authored assets; empty: the assets folder of the source tree
};

}  // namespace eng
