#pragma once
// Multicast callbacks. A subscription made for an owner object dies with it; listeners may subscribe or
// unsubscribe (themselves or others) while the event is being raised. Raising allocates nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace eng {

// Token of one subscription; Unsubscribe takes it back.
struct Subscription {
    uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
};

namespace detail {
inline uint64_t NextSubscriptionSerial() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // Listener tied to an object: never called again once the object is destroyed.
    Subscription Subscribe(const Object& owner, Fn fn) { return Add(owner.id(), true, std::move(fn)); }
    // Process-wide listener, removed only by Unsubscribe or Clear.
    Subscription Subscribe(Fn fn) { return Add(ObjectId{}, false, std::move(fn)); }

    void Unsubscribe(Subscription token) {
        for (auto& e : entries_)
            if (e->serial == token.serial) e->removed = true;
        Compact();
    }
    // Drops every listener (process-wide events reset between tests).
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        Compact();
    }
    // Listeners are called in subscription order; those added during the call wait for the next one.
    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            // Entries stay put while listeners add to the list; removal only marks them.
            Entry* e = entries_[i].get();
            if (e->removed) continue;
            if (e->owned && !Object::Find(e->owner)) {
                e->removed = true;
                continue;
            }
            e->fn(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }
    // Live listeners (owners still alive).
    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& e : entries_)
            if (!e->removed && (!e->owned || Object::Find(e->owner))) ++n;
        return n;
    }

private:
    struct Entry {
        uint64_t serial;
        ObjectId owner;
        bool owned;
        bool removed;
        Fn fn;
    };
    Subscription Add(ObjectId owner, bool owned, Fn fn) {
        Subscription token{detail::NextSubscriptionSerial()};
        entries_.push_back(std::make_unique<Entry>(Entry{token.serial, owner, owned, false, std::move(fn)}));
        return token;
    }
    void Compact() {
        if (depth_ > 0) return;
        size_t w = 0;
        for (size_t r = 0; r < entries_.size(); ++r) {
            if (entries_[r]->removed) continue;
            if (w != r) entries_[w] = std::move(entries_[r]);
            ++w;
        }
        entries_.resize(w);
    }
    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace eng
