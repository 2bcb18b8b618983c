// For a pointer field of one kind of record, which records point at each target, so that whoever deletes a target
// finds exactly those without a walk. Every change of the field must go through Set.
#pragma once

#include "base/fatal.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

template <typename From, typename To>
class Backlinks {
public:
    explicit Backlinks(To* From::*link) : Link(link) {}

    void Set(From& from, To* to) {
        To*& link = from.*Link;
        if (link == to) return;
        if (link) {
            const auto found = Pointing.find(link);
            std::erase(found->second, &from);
            if (found->second.empty()) Pointing.erase(found);
        }
        link = to;
        if (to) AllocateOrDie("out of mem", [&] { Pointing[to].push_back(&from); });
    }

    // In no particular order.
    std::vector<From*> PointingAt(const To& to) const {
        const auto found = Pointing.find(&to);
        return found == Pointing.end() ? std::vector<From*>() : found->second;
    }

    // Every link to the target goes.
    void Forget(const To& to) {
        const auto found = Pointing.find(&to);
        if (found == Pointing.end()) return;
        for (From* from : found->second) from->*Link = nullptr;
        Pointing.erase(found);
    }

private:
    To* From::*Link;
    // Only ever looked up, never walked.
    std::unordered_map<const To*, std::vector<From*>> Pointing;
};
