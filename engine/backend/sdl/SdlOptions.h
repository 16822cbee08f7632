#pragma once
// How the desktop build opens its window and where it keeps its files.
#include <string>

namespace eng {

struct SdlOptions {
    int width = 540;                   // window size in screen points, portrait by default
    int height = 960;
    std::string title;                 // window title
    std::string dataDir;               // saves and logs; empty: the user's data folder for the game
    std::string organisation;          // the maker's folder in the user's data folder
    std::string application;           // the game's folder inside that; empty: no user data folder
    std::string localDataDir = "data"; // saves and logs when there is no user data folder, beside the game
    std::string assetDir;              // authored assets; empty: the assets folder of the source tree
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // the game's one font
    bool hiddenWindow = false;         // draw without showing a window (offscreen screenshots)
    bool softwareRenderer = false;     // skip the accelerated renderer (same pixels on every machine)
};

}  // namespace eng
