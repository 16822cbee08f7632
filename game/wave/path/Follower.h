#pragma once
// Moves its enemy along a chain of path segments at a constant speed, waiting before each segment.
//
//   Setup(record, pathDic)    builds the chain and parks the owner on its first point
//   StartFollow(onFirstMove)  waits the first delay, then travels; onFirstMove runs on the first frame
//                             that actually moves (the enemy shows itself there)
//
// Each frame either waits (delayCount < curDelay) or moves; a distance past the segment's end carries
// into the next segment, but at most one segment end is crossed per frame, so a long frame never skips
// a segment (and never skips its wait). A non-looping chain ends with the owner exactly on the last
// end point and IsFollow false; a looping one restarts at its first segment without its opening wait.
// Positions are world positions, z = 0. Nothing allocates after Setup.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "game/wave/path/Follower_Path.h"
#include "game/wave/path/MP_Follower_Data.h"
#include "game/wave/path/MP_Path_Data.h"

namespace orbitwing {

class Follower : public eng::Behaviour {
public:
    bool isUsing = true;                                // the enemy moves by path (falling waves clear it)
    float moveSpeed = 1;                                // world units per second along the chain
    bool loop = false;                                  // restart the chain when it ends
    std::vector<std::unique_ptr<Follower_Path>> paths;  // the chain, in travel order
    int index = 0;                                      // current segment
    float traveled = 0;                                 // distance along the current segment
    float delayCount = 0;                               // seconds waited before the current segment
    float curDelay = 0;                                 // seconds to wait before the current segment
    bool isFirstMove = true;                            // no frame has moved yet
    std::function<void()> onFirstMove;                  // run once, on the first frame that moves

    // Builds the chain from a follower record and its wave's segments, and parks the owner on the
    // chain's start (above the view for an empty chain). A segment id the wave lacks is skipped and
    // logged; a missing wait counts as 0.
    void Setup(const MP_Follower_Data& data, const std::map<int, MP_Path_Data>& pathDic);
    // Begins travel from the chain's start; an empty chain logs "No Path To Follow" and stays idle.
    void StartFollow(std::function<void()> firstMove);
    bool IsFollow() const { return isFollow; }  // from StartFollow until a non-looping chain ends
    // One frame of `dt` seconds: wait or move (OnUpdate runs it with the frame time).
    void Step(float dt);

    // Where an enemy without a path waits: centred, one view height up (above the screen).
    static eng::Vec2 AboveTheView();

    void OnUpdate() override;
    void Reflect(eng::Reflector& r) override;  // isUsing, moveSpeed, loop

private:
    void Place(eng::Vec2 pos);  // the owner's world position, z = 0

    bool isFollow = false;
};

}  // namespace orbitwing
