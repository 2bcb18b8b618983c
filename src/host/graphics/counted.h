// The reference count of DirectDraw and Direct3D objects.
#pragma once

namespace host {

// Born with one reference; deletes itself with the last.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    void AddRef() { ++References; }
    // Returns the references that remain.
    int Release() {
        const int remaining = --References;
        if (remaining == 0) delete this;
        return remaining;
    }

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    int References = 1;
};

// Releases the object, if there is one, and forgets it. Returns the references that remain.
template <typename T>
int ReleaseAndClear(T*& object) {
    const int remaining = object ? object->Release() : 0;
    object = nullptr;
    return remaining;
}

// Makes `holder` a reference to `object` in place of what it referred to. Either may be none.
template <typename T>
void Hold(T*& holder, T* object) {
    if (object) object->AddRef();
    ReleaseAndClear(holder);
    holder = object;
}

} // namespace host
