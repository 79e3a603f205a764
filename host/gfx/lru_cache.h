#pragma once
// A map that remembers the order of use, so that a bounded cache can forget what was used
// longest ago. The text caches (face lookup, scaled fonts, glyphs) are built on it.

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <utility>

namespace host {

// Compare orders the keys; a transparent one (with is_transparent) lets Find take anything it
// compares with a key, so that a lookup need not build a key.
template <class Key, class Value, class Compare = std::less<Key>>
class LruCache {
  public:
    // The value of key, which becomes the most recently used; nullptr when key is absent.
    template <class Probe = Key>
    Value* Find(const Probe& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->second;
    }

    // Adds the value of key (absent so far) as the most recently used.
    Value& Insert(const Key& key, Value value) {
        entries_.emplace_front(key, std::move(value));
        index_.emplace(key, entries_.begin());
        return entries_.front().second;
    }

    // Forgets the least recently used entry whose value canForget accepts; false when there is
    // none. The value is destroyed after the entry has left the cache.
    template <class Predicate>
    bool ForgetOldest(Predicate canForget) {
        for (auto entry = entries_.end(); entry != entries_.begin();) {
            --entry;
            if (!canForget(std::as_const(entry->second))) continue;
            Value forgotten = std::move(entry->second);
            index_.erase(entry->first);
            entries_.erase(entry);
            return true;
        }
        return false;
    }

    // Forgets the least recently used entries that canForget accepts (any, by default) until
    // at most capacity remain or no other entry is accepted.
    template <class Predicate = bool (*)(const Value&)>
    void KeepAtMost(
        std::size_t capacity, Predicate canForget = [](const Value&) { return true; }) {
        while (entries_.size() > capacity) {
            if (!ForgetOldest(canForget)) return;
        }
    }

    std::size_t Size() const { return entries_.size(); }

  private:
    using Entries = std::list<std::pair<Key, Value>>;
    Entries entries_;
    std::map<Key, typename Entries::iterator, Compare> index_;
};

}  // namespace host
