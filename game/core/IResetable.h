#pragma once
// Something that returns to its start-of-run state on every menu entry (the player-side pools, kept
// across battles, empty themselves).
namespace orbitwing {

class IResetable {
public:
    virtual ~IResetable() = default;
    // Back to the state the next run starts from.
    virtual void OnReset() = 0;
};

}  // namespace orbitwing
