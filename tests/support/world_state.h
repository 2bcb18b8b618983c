// What must be equal in two runs of the same input, and on all machines of a network game.
#pragma once

#include <cstdint>
#include <string>

// One "name=value" line for each field of the players, their parts and items, the items that lie about, the scores,
// the tick counter and the shared random cursor. Nothing in it depends on project indices or on the view.
std::string DescribeWorld();
uint64_t WorldDigest();
// The first line in which two descriptions differ, from both; empty when there is none.
std::string FirstDifference(const std::string& a, const std::string& b);
