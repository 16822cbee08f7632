// The wave motion of a full battle frame: 40 enemies following looping chains of curves and lines (so
// every one moves every frame) under a swaying clear-out wave, with (/1) or without (/0) the eight
// incoming-enemy markers blinking anew every two seconds. One iteration is one whole engine frame; reports the frame time and the heap allocations
// per frame after warm-up (expected 0).
#include <benchmark/benchmark.h>

#include <map>

#include "bench/AllocationCounter.h"
#include "engine/object/Node.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "game/core/QCameraExt.h"
#include "game/wave/W_ClearOut.h"
#include "game/wave/WaveNotifyManager.h"
#include "game/wave/path/Follower.h"

namespace {

using orbitwing::Follower;
using orbitwing::MP_Path_Data;
using orbitwing::MP_Path_Type;

constexpr int kFollowers = 40;

void BM_WaveMotion(benchmark::State& state) {
    eng::test::HostOptions o;
    o.assetRoot = ORBITWING_ASSET_ROOT;
    eng::test::Host host(o);
    eng::Node& cam = eng::Node::Create("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<eng::Camera>().orthographicSize = 5;
    cam.AddComponent<orbitwing::QCameraExt>();

    // A loop-in: down from the left, once round a circle in three curves, back up to the start.
    std::map<int, MP_Path_Data> dic;
    dic[1] = {1, {-2, 3}, {-1, 1.2f}, {-2, 2}, MP_Path_Type::BEZIER};
    dic[2] = {2, {-1, 1.2f}, {1, 1.2f}, {0, 0}, MP_Path_Type::BEZIER};
    dic[3] = {3, {1, 1.2f}, {0, 3}, {1.5f, 2.5f}, MP_Path_Type::BEZIER};
    dic[4] = {4, {0, 3}, {-2, 3}, {}, MP_Path_Type::LINEAR};
    eng::Node& wave = eng::Node::Create("wave");
    auto& sway = wave.AddComponent<orbitwing::W_ClearOut>();
    sway.StartWave();
    sway.dropTime = 1e9f;  // the timed pickup drop belongs to the pickups' own measure
    for (int i = 0; i < kFollowers; ++i) {
        Follower& f = eng::Node::Create("enemy", &wave).AddComponent<Follower>();
        f.Setup({1, 3.5f + 0.05f * static_cast<float>(i), true, {1, 2, 3, 4}, {0.05f * static_cast<float>(i), 0, 0, 0}}, dic);
        f.StartFollow([] {});
    }
    auto& markers = orbitwing::WaveNotifyManager::ins();
    for (int m = 0; m < 8; ++m) markers.SetNotifierAt({-3.5f + static_cast<float>(m), 6, 0});
    host.Frame(240);  // the arrival has passed: the wave sways, every follower on its loop
    long allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0 && state.range(0) == 1)  // a fresh set of markers every two seconds
            for (int m = 0; m < 8; ++m) markers.SetNotifierAt({-3.5f + static_cast<float>(m), 6, 0});
        bench::AllocationCounter::Start();
        host.Frame();
        allocations += bench::AllocationCounter::Stop();
    }
    state.counters["followers"] = kFollowers;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_WaveMotion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
