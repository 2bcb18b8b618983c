// The memory of loaded scripts, which is carved from large blocks and never given back.
#pragma once

#include <memory>
#include <span>
#include <string_view>

// Aligned for any record; none for a size of 0.
void* AllocateScriptMem(size_t size);

template <typename Record>
std::span<Record> NewScriptArray(size_t count) {
    auto* records = static_cast<Record*>(AllocateScriptMem(count * sizeof(Record)));
    std::uninitialized_value_construct_n(records, count);
    return {records, count};
}

const char* NewScriptText(std::string_view text);
