// Bumpers: the spring joints between a body and its wheels or floats, and the rigid joints of towed parts.
#pragma once

#include "world/project.h"

enum class BumperFlag : uint8_t {
    RunsFree = 0x1, // the wheel keeps its own heading and slides along the axis
    Spins = 0x4,    // with the drive
    Steers = 0x8,
    TowJoint = 0x10, // only when it stands alone
};
template <>
inline constexpr bool kIsFlagEnum<BumperFlag> = true;
using BumperFlags = Flags<BumperFlag>;

struct Bumper {
    Project* Body = nullptr;
    Project* Wheel = nullptr;
    Vec3 AttachmentOffset; // the spring's upper end, in the body's axes
    Vec3 WheelOffset;      // its lower end, in the wheel's axes
    Vec3 RestPosition;     // of the wheel, in the body's axes
    Vec3 AxisDirection;    // of the spring, in the body's axes; a tow joint needs none
    float Spring = 0;
    float Damping = 0;
    BumperFlags Flags;
};

extern std::vector<Bumper> bumperlist;

void MallocBumper(Bumper bumper);
// The later bumpers move down one place.
void FreeBumper(int index);

// Before the projects' own steps.
void BumperPreStep(const Bumper& bumper);
// After the control routines.
void Bump2(const Bumper& bumper);
