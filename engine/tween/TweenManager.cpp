#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/app/Engine.h"

namespace eng {
namespace {
uint32_t gNextSerial = 1;
// Absorbs the rounding of summed frame times, so a 0.5 s tween ends in frame 30 at 60 fps.
constexpr double kTimeSlack = 1e-9;
}  // namespace

TweenManager::TweenManager() : serial_(gNextSerial++) {
    free_.reserve(64);
    freedInStep_.reserve(64);
}
TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return Engine::Current().tweens(); }

TweenHandle TweenManager::Start(Apply apply, float seconds) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(tweens_.size());
        tweens_.emplace_back();
    }
    Tween& t = tweens_[index];
    uint32_t generation = t.generation;
    t = Tween{};
    t.generation = generation;
    t.live = true;
    t.duration = seconds > 0 ? seconds : 0;
    t.bornInStep = step_;
    t.apply = std::move(apply);
    ++live_;
    return TweenHandle(serial_, index, generation);
}

TweenManager::Tween* TweenManager::Get(uint32_t manager, uint32_t index, uint32_t generation) {
    if (manager != serial_ || index >= tweens_.size()) return nullptr;
    Tween& t = tweens_[index];
    return t.live && t.generation == generation ? &t : nullptr;
}

float TweenManager::Eased(const Tween& t, float progress) const {
    if (t.ease == Ease::Custom && t.customEase) return t.customEase(progress);
    return ApplyEase(t.ease, progress);
}

float TweenManager::EndProgress(const Tween& t) const {
    // A yoyo with an even number of cycles comes back to where it began.
    bool backAtStart = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
    return Eased(t, backAtStart ? 0.0f : 1.0f);
}

bool TweenManager::TargetGone(const Tween& t) const { return t.hasTarget && !Object::Find(t.target); }

void TweenManager::Release(uint32_t index) {
    Tween& t = tweens_[index];
    if (!t.live) return;
    t.live = false;
    ++t.generation;
    --live_;
    if (stepping_) {
        // Its callbacks may be running right now; they are dropped after the step.
        freedInStep_.push_back(index);
    } else {
        t.apply = nullptr;
        t.customEase = nullptr;
        t.onComplete = nullptr;
        free_.push_back(index);
    }
}

void TweenManager::Complete(uint32_t index) {
    Tween& t = tweens_[index];
    uint32_t generation = t.generation;
    if (TargetGone(t)) {
        Release(index);
        return;
    }
    // Outside the step too, a tween ended from inside its own callbacks keeps them until they return.
    bool wasStepping = stepping_;
    stepping_ = true;
    bool first = !t.started;
    t.started = true;
    t.apply(EndProgress(t), first);
    // The setter may have killed its own tween; then it is not completed twice.
    if (t.live && t.generation == generation) {
        Release(index);
        if (t.onComplete) t.onComplete();
    }
    stepping_ = wasStepping;
    if (!stepping_) DropFreed();
}

void TweenManager::DropFreed() {
    for (uint32_t i : freedInStep_) {
        Tween& t = tweens_[i];
        t.apply = nullptr;
        t.customEase = nullptr;
        t.onComplete = nullptr;
        free_.push_back(i);
    }
    freedInStep_.clear();
}

void TweenManager::Step(double scaledDelta, double realDelta) {
    ++step_;
    stepping_ = true;
    // Tweens added during the step sit beyond this count or carry this step's number; both wait a frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (!t.live || t.bornInStep >= step_) continue;
        uint32_t index = static_cast<uint32_t>(i);
        if (TargetGone(t)) {
            Release(index);
            continue;
        }
        if (t.duration <= 0) {
            Complete(index);
            continue;
        }
        t.elapsed += t.realTime ? realDelta : scaledDelta;
        bool lastCycle = t.loops >= 0 && t.cycle + 1 >= t.loops;
        while (!lastCycle && t.elapsed + kTimeSlack >= t.duration) {
            t.elapsed = std::max(0.0, t.elapsed - t.duration);
            ++t.cycle;
            if (t.loops < 0) t.cycle %= 2;  // forever: only odd or even matters
            lastCycle = t.loops >= 0 && t.cycle + 1 >= t.loops;
        }
        if (lastCycle && t.elapsed + kTimeSlack >= t.duration) {
            Complete(index);
            continue;
        }
        float progress = static_cast<float>(t.elapsed / t.duration);
        bool backwards = t.loopType == LoopType::Yoyo && t.cycle % 2 == 1;
        float k = Eased(t, backwards ? 1 - progress : progress);
        bool first = !t.started;
        t.started = true;
        t.apply(k, first);
    }
    stepping_ = false;
    DropFreed();
}

void TweenManager::KillTarget(const Object& object, bool complete) {
    ObjectId id = object.id();
    // Tweens started by the completions run here are not the ones asked about.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (!t.live || !t.hasTarget || t.target != id) continue;
        if (complete) Complete(static_cast<uint32_t>(i));
        else Release(static_cast<uint32_t>(i));
    }
}

}  // namespace eng
