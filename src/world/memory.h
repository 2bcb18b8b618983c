// Chunk memory: the records of the world are carved from it and all released together at shutdown.
#pragma once

#include "base/fatal.h"

#include <memory>
#include <span>
#include <type_traits>

// A block that is not cleared and is aligned for any record; none for a size of 0 or less. Not for other threads.
void* GetPtrMemory(std::ptrdiff_t size);
// No world record may be touched afterwards.
void FreeChunkMemory();
// What is only made in advance must then stop, or the level itself may find no room.
bool IsChunkMemoryHalfGone();
void PrintMemoryStats();

// Freshly initialised records in chunk memory. Their destructors never run.
template <typename Record>
std::span<Record> NewChunkArray(size_t count, const char* failure = "out of mem") {
    static_assert(std::is_trivially_destructible_v<Record>);
    if (count == 0) return {};
    auto* records = static_cast<Record*>(GetPtrMemory(static_cast<std::ptrdiff_t>(count * sizeof(Record))));
    if (!records) FatalError("%s", failure);
    std::uninitialized_value_construct_n(records, count);
    return {records, count};
}

// Hands out records that come and go during play. It grows a block at a time and never shrinks.
template <typename Record, size_t kBlockSize>
class ChunkPool {
public:
    Record& Take(const char* failure = "out of mem") {
        if (!Free) {
            for (Slot& slot : NewChunkArray<Slot>(kBlockSize, failure)) Give(slot.Value);
            Slots += kBlockSize;
        }
        Record& record = Free->Value;
        Free = Free->Next;
        return record = Record{};
    }

    void Give(Record& record) {
        Slot* slot = reinterpret_cast<Slot*>(&record);
        slot->Next = Free;
        Free = slot;
    }

    size_t Capacity() const { return Slots; }

private:
    struct Slot {
        Record Value;
        Slot* Next;
    };

    Slot* Free = nullptr;
    size_t Slots = 0;
};
