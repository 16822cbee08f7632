#pragma once
// A dictionary with text keys that keeps its entries in the order they were first added, so a stored
// document lists "K_2" before "K_10" the way the game created them (std::map would sort them). Entries
// live at fixed addresses until erased: a caller may hold one entry while another is added.
// Lookups are linear; the dictionaries of a player document hold a few dozen entries at most.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class OrderedMap {
public:
    // One key with its value.
    struct Entry {
        std::string key;
        T value;
    };

    OrderedMap() = default;
    OrderedMap(const OrderedMap& o) { CopyFrom(o); }
    OrderedMap& operator=(const OrderedMap& o) {
        if (this != &o) {
            entries_.clear();
            CopyFrom(o);
        }
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    size_t size() const { return entries_.size(); }   // number of entries
    bool empty() const { return entries_.empty(); }   // no entries
    void clear() { entries_.clear(); }                // drops every entry

    // The value under key, or nullptr.
    T* Find(std::string_view key) {
        for (auto& e : entries_)
            if (e->key == key) return &e->value;
        return nullptr;
    }
    const T* Find(std::string_view key) const {
        for (const auto& e : entries_)
            if (e->key == key) return &e->value;
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }  // an entry under key exists

    // The value under key; a default value is added at the end when there is none.
    T& operator[](std::string_view key) {
        if (T* v = Find(key)) return *v;
        entries_.push_back(std::make_unique<Entry>(Entry{std::string(key), T{}}));
        return entries_.back()->value;
    }
    // Stores value under key: an existing entry keeps its place, a new one goes at the end.
    T& Set(std::string_view key, T value) {
        T& slot = (*this)[key];
        slot = std::move(value);
        return slot;
    }
    // Removes the entry under key; false when there was none.
    bool Erase(std::string_view key) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->key == key) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }

    // The keys, in order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(entries_.size());
        for (const auto& e : entries_) keys.push_back(e->key);
        return keys;
    }

    // Iterates the entries in order, as Entry& (key, value).
    template <class E, class It>
    class Iter {
    public:
        explicit Iter(It it) : it_(it) {}
        E& operator*() const { return **it_; }
        E* operator->() const { return it_->get(); }
        Iter& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const Iter& o) const { return it_ == o.it_; }
        bool operator!=(const Iter& o) const { return it_ != o.it_; }

    private:
        It it_;
    };
    using iterator = Iter<Entry, typename std::vector<std::unique_ptr<Entry>>::iterator>;
    using const_iterator = Iter<const Entry, typename std::vector<std::unique_ptr<Entry>>::const_iterator>;
    iterator begin() { return iterator(entries_.begin()); }
    iterator end() { return iterator(entries_.end()); }
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

    // Same keys in the same order with equal values.
    bool operator==(const OrderedMap& o) const {
        if (entries_.size() != o.entries_.size()) return false;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->key != o.entries_[i]->key || !(entries_[i]->value == o.entries_[i]->value)) return false;
        return true;
    }
    bool operator!=(const OrderedMap& o) const { return !(*this == o); }

private:
    void CopyFrom(const OrderedMap& o) {
        entries_.reserve(o.entries_.size());
        for (const auto& e : o.entries_) entries_.push_back(std::make_unique<Entry>(*e));
    }

    std::vector<std::unique_ptr<Entry>> entries_;  // in insertion order; boxed so entries never move
};

}  // namespace eng
