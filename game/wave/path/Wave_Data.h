#pragma once
// A wave file ("Wave/" + the wave record's template, the file assets/Wave/<template>.json): the enemies
// with their paths, the wave kind and its extensions. Load checks what the wave relies on (distinct path
// ids, known segment ids, one wait per segment, one extension of each kind) and names the file and the
// fault when the data is bad.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflector.h"
#include "game/wave/path/MP_Follower_Data.h"
#include "game/wave/path/MP_Path_Data.h"
#include "game/wave/path/W_Ext_Type.h"
#include "game/wave/path/WaveType.h"

namespace orbitwing {

struct Wave_Data {
    std::vector<MP_Follower_Data> followers;    // one per enemy, in spawn order
    std::vector<MP_Path_Data> paths;            // the segments the followers name
    WaveType type = WaveType::CLEAR_OUT;        // selects the wave behaviour
    int bossId = 0;                             // boss id (boss waves), the one enemy id (falling waves)
    float finishFollowTime = 0;                 // seconds after the start by which the enemies have arrived
    std::vector<W_Ext_Type> exts;               // extensions to attach; may be absent
    std::string name;                           // the file's name; names the wave object (not stored)

    void Reflect(eng::Reflector& r) {
        r("followers", followers);
        r("paths", paths);
        r("type", type);
        r("bossId", bossId);
        r("finishFollowTime", finishFollowTime);
        r("exts", exts);
    }

    // The asset path of a wave record's template: "Wave/" + template.
    static std::string AssetPath(std::string_view waveTemplate);
    // Loads and checks "Wave/" + template. None when the file is missing or its data is bad; `error` then
    // names the file and says what was wrong.
    static std::optional<Wave_Data> Load(std::string_view waveTemplate, std::string& error);
    // Checks already parsed data; the first fault found, or empty.
    static std::string Check(const Wave_Data& data);
};

}  // namespace orbitwing
