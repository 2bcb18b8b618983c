/*
 * Builds a constant table of sound slots for each class of vehicle at compile time, and maps actor
 * types to these tables through an array of pointers. InitVehicleSoundClasses fills the array and
 * has to run before the first VehicleSoundClassOf, which until then returns null. A type that it
 * does not list stays null afterwards too. Some tables borrow slots from others or start as copies
 * of them, so the order of the definitions matters and a changed slot can be heard in several
 * classes.
 */
#include "actors/vehicles/sound_classes.h"

#include "world/upcalls.h"

#include <array>

namespace {

using enum SoundUpkeep;

// The defaults repeat those of VehicleSoundSlot, so Loop(file) differs from a plain {file} only by
// the Looping flag. The values are given by position and must follow the order of the struct's
// fields.
constexpr VehicleSoundSlot Loop(const char* file, float volume = 0.5f, float range = 0.6f) {
    return {file, volume, range, SoundFlag::Looping};
}
// Volume and Range are not named here and keep the slot's defaults, 0.5 and 0.6.
constexpr VehicleSoundSlot EngineLoop(const char* file) {
    return {.File = file, .Flags = SoundFlag::Looping | SoundFlag::EnginePitch};
}
// Full volume and range, and no flags, so the sound does not loop.
constexpr VehicleSoundSlot Blast(const char* file) { return {file, 1, 1}; }

// The gun loops and has its bit in Upkeep, because a flame is one lasting sound. kTank does the
// reverse: its gun is a single shot outside Upkeep, and GunEmpty has the bit instead.
constexpr VehicleSounds kFlameTank{
    .Upkeep = DamagedEngine | Motion | Gun | Engine | Turret,
    .StartDelay = 76,
    .Start = {"SOUNDS\\FX\\VTANSTAR.WAV"},
    .Stop = {"SOUNDS\\FX\\VTAFSTOP.WAV"},
    .NoStart = {"SOUNDS\\FX\\VTANSTNO.WAV"},
    .Engine = EngineLoop("SOUNDS\\FX\\VTAFENG.WAV"),
    .DamagedEngine = {"SOUNDS\\FX\\VTAFENGB.WAV", 0.6f},
    .Motion = Loop("SOUNDS\\FX\\VTANBAND.WAV"),
    .FuelOut = {"SOUNDS\\FX\\VTAFFUOU.WAV"},
    .Gun = Loop("SOUNDS\\FX\\VTAFFIRE.WAV"),
    .GunEmpty = {"SOUNDS\\FX\\VTAFFIOU.WAV"},
    .Explosion = Blast("SOUNDS\\FX\\VTANEXP.WAV"),
    .BigCollision = {"SOUNDS\\FX\\VTANCOLB.WAV"},
    .SmallCollision = {"SOUNDS\\FX\\VTANCOLS.WAV"},
    .Turret = Loop("SOUNDS\\FX\\VTAFTUR.WAV", 0.8f, 0.3f),
};

// Slots taken from kFlameTank are copied during compilation, so that table must come first, and a
// new file or volume there changes this class as well. Slots left out, here Wind and Special, have
// a null File.
constexpr VehicleSounds kTank{
    .Upkeep = DamagedEngine | Motion | Engine | Turret | GunEmpty,
    .StartDelay = 76,
    .Start = kFlameTank.Start,
    .Stop = {"SOUNDS\\FX\\VTANSTOP.WAV"},
    .NoStart = kFlameTank.NoStart,
    .Engine = EngineLoop("SOUNDS\\FX\\VTANENG.WAV"),
    .DamagedEngine = {"SOUNDS\\FX\\VTANENGB.WAV", 0.6f},
    .Motion = kFlameTank.Motion,
    .FuelOut = {"SOUNDS\\FX\\VTANFUOU.WAV"},
    .Gun = {"SOUNDS\\FX\\VTANFIRE.WAV"},
    .GunEmpty = {"SOUNDS\\FX\\VTANFIOU.WAV"},
    .Explosion = kFlameTank.Explosion,
    .BigCollision = kFlameTank.BigCollision,
    .SmallCollision = {"SOUNDS\\FX\\VTANCOLS.WAV", 0.7f},
    .Turret = Loop("SOUNDS\\FX\\VTANTUR.WAV", 1, 0.3f),
};

constexpr VehicleSounds kTruck{
    .Upkeep = DamagedEngine | Engine,
    .StartDelay = 68,
    .Start = {"SOUNDS\\FX\\VCASTART.WAV"},
    .Stop = {"SOUNDS\\FX\\VCAENGOF.WAV"},
    .NoStart = {"SOUNDS\\FX\\VCANOST.WAV"},
    .Engine = EngineLoop("SOUNDS\\FX\\VCARENG.WAV"),
    .DamagedEngine = {"SOUNDS\\FX\\VCARENGB.WAV"},
    .FuelOut = {"SOUNDS\\FX\\VCANOFEU.WAV"},
    .Explosion = Blast("SOUNDS\\FX\\VCAEXP.WAV"),
    .BigCollision = {"SOUNDS\\FX\\VCACOLLB.WAV"},
    .SmallCollision = {"SOUNDS\\FX\\VCACOLLS.WAV"},
    .Special = EngineLoop("SOUNDS\\FX\\VCASLIDE.WAV"),
};

// A truck with a turret added. The lambda is called on the spot, which allows a constant to be
// made by copying another and altering it; edits to kTruck therefore carry over to cars.
constexpr VehicleSounds kCar = [] {
    VehicleSounds sounds = kTruck;
    // The bit and the slot go together: the bit has the turret looked after each tick, the slot
    // says what it sounds like.
    sounds.Upkeep.Set(Turret);
    sounds.Turret = kTank.Turret;
    return sounds;
}();

constexpr VehicleSounds kMotorcycle{
    .Upkeep = DamagedEngine | Engine,
    .StartDelay = 27,
    .Start = {"SOUNDS\\FX\\VMCSTART.WAV"},
    .Stop = {"SOUNDS\\FX\\VMCENGOF.WAV"},
    .NoStart = {"SOUNDS\\FX\\VCMNOST.WAV"},
    .Engine = EngineLoop("SOUNDS\\FX\\VMCENG.WAV"),
    .DamagedEngine = {"SOUNDS\\FX\\VMCENGB.WAV"},
    .FuelOut = {"SOUNDS\\FX\\VMCNOFEU.WAV"},
    .Explosion = Blast("SOUNDS\\FX\\VMCEXP.WAV"),
    .BigCollision = {"SOUNDS\\FX\\VMCCOLLB.WAV"},
    .SmallCollision = {"SOUNDS\\FX\\VMCCOLLS.WAV", 0.4f},
};

// Both collision slots name the same file, so a light and a heavy knock sound alike.
constexpr VehicleSounds kBiplane{
    .Upkeep = DamagedEngine | Engine | Wind,
    .StartDelay = 110,
    .Start = {"SOUNDS\\FX\\VAIRSTAR.WAV"},
    .Stop = {"SOUNDS\\FX\\VAIRSTOP.WAV", 0.9f},
    .NoStart = {"SOUNDS\\FX\\VAIRNOST.WAV"},
    .Engine = EngineLoop("SOUNDS\\FX\\VAIRENG.WAV"),
    .DamagedEngine = {"SOUNDS\\FX\\VAIRENGB.WAV"},
    .Motion = {"SOUNDS\\FX\\VAIRGROU.WAV"},
    .FuelOut = {"SOUNDS\\FX\\VAIRFUEL.WAV"},
    .Gun = {"SOUNDS\\FX\\VAIRGUN.WAV"},
    .GunEmpty = Loop("SOUNDS\\FX\\VAIRGUOU.WAV"),
    .Explosion = Blast("SOUNDS\\FX\\VAIREXP.WAV"),
    .BigCollision = {"SOUNDS\\FX\\VAIRCRAS.WAV"},
    .SmallCollision = {"SOUNDS\\FX\\VAIRCRAS.WAV"},
    .Wind = Loop("SOUNDS\\FX\\VAIRWIND.WAV", 0.3f),
};

// Differs from kBiplane in the engine loop alone.
constexpr VehicleSounds kBomber = [] {
    VehicleSounds sounds = kBiplane;
    sounds.Engine = EngineLoop("SOUNDS\\FX\\VAIRENG2.WAV");
    return sounds;
}();

// The engine uses Loop and not EngineLoop, so it lacks the EnginePitch flag.
constexpr VehicleSounds kWoodBoat{
    .Upkeep = Motion,
    .StartDelay = 79,
    .Start = {"SOUNDS\\FX\\VSMSTART.WAV", 0.8f},
    .Stop = {"SOUNDS\\FX\\VSMSTOP.WAV", 0.8f},
    .Engine = Loop("SOUNDS\\FX\\VSMENG.WAV", 0.8f),
    .Motion = Loop("SOUNDS\\FX\\VSMWAT.WAV", 0.4f, 0.4f),
    .Explosion = Blast("SOUNDS\\FX\\VSMEXP.WAV"),
    .SmallCollision = {"SOUNDS\\FX\\VSMHITGR.WAV"},
};

// With no Upkeep bits and a StartDelay of 0, just the engine and the explosion are defined.
constexpr VehicleSounds kBattleship{
    .Engine = Loop("SOUNDS\\FX\\VCRUENG.WAV", 0.8f),
    .Explosion = Blast("SOUNDS\\FX\\VCRUEXP.WAV"),
};

constexpr VehicleSounds kGun{
    .Upkeep = Turret,
    .Explosion = Blast("SOUNDS\\FX\\VAAEXP.WAV"),
    .Turret = Loop("SOUNDS\\FX\\VAAMOVE.WAV", 0.3f),
};

constexpr VehicleSounds kCarrier{.Explosion = kBattleship.Explosion};

constexpr VehicleSounds kAirship{
    .Start = {"SOUNDS\\FX\\VZEPSTAR.WAV"},
    .Engine = Loop("SOUNDS\\FX\\VZEPENGO.WAV"),
    .Explosion = Blast("SOUNDS\\FX\\VZEPEXP.WAV"),
};

// Upkeep bits and slots do not match one to one: SteamPipe has no slot of that name, and the Wind
// slot is filled although the Wind bit is not set.
constexpr VehicleSounds kTrain{
    .Upkeep = Motion | SteamPipe,
    .StartDelay = 60,
    .Start = {"SOUNDS\\FX\\VLOCSTAR.WAV"},
    .Stop = {"SOUNDS\\FX\\VLOCSTEA.WAV"},
    .Engine = Loop("SOUNDS\\FX\\VLOCENG.WAV", 0.5f, 0.8f),
    .Motion = Loop("SOUNDS\\FX\\VWAGRUN.WAV", 0.5f, 0.9f),
    .Explosion = Blast("SOUNDS\\FX\\VLOCEXP.WAV"),
    .Wind = {"SOUNDS\\FX\\VWAGSTA.WAV"},
    .Special = {"SOUNDS\\FX\\VLOCPIPE.WAV", 0.8f, 0.9f},
};

constexpr VehicleSounds kTorpBoat{
    .Upkeep = Motion,
    .StartDelay = 68,
    .Start = {"SOUNDS\\FX\\VTORSTAR.WAV"},
    .Stop = {"SOUNDS\\FX\\VTORSTOP.WAV"},
    .Engine = EngineLoop("SOUNDS\\FX\\VTORENG.WAV"),
    .DamagedEngine = {"SOUNDS\\FX\\VTORENGB.WAV"},
    .Motion = Loop("SOUNDS\\FX\\VTORWAT.WAV"),
    .Explosion = kBattleship.Explosion,
    .BigCollision = {"SOUNDS\\FX\\VTORCOLL.WAV"},
    .SmallCollision = {"SOUNDS\\FX\\VTORCOLL.WAV"},
};

constexpr VehicleSounds kSubmarine{
    .Upkeep = Motion,
    .StartDelay = 105,
    .Start = {"SOUNDS\\FX\\VSUBSTAR.WAV"},
    .Engine = Loop("SOUNDS\\FX\\VSUBENG.WAV"),
    .Motion = Loop("SOUNDS\\FX\\VSUBWAT.WAV"),
};

// Gives a vehicle without sounds a real table whose slots have null files, so that its lookup
// differs from the null of a type that is no vehicle.
constexpr VehicleSounds kSilent{};

// Static storage starts out as null pointers. The index is the numeric value of the ActorType.
std::array<const VehicleSounds*, kActorTypeCount> VehicleSoundClass;

// Keeps the address and not a copy, so pass only tables that last as long as the program, as the
// constants above do; a temporary would leave a dangling pointer. If a type is listed twice, the
// later call wins.
void Assign(const VehicleSounds& sounds, std::initializer_list<ActorType> types) {
    for (const ActorType type : types) VehicleSoundClass[static_cast<int>(type)] = &sounds;
}

} // namespace

void InitVehicleSoundClasses() {
    using enum ActorType;
    Assign(kFlameTank, {Tank3});
    Assign(kTank, {Tank, Tank2});
    Assign(kTruck, {Truck});
    Assign(kCar, {Car, Car2, Mercedes});
    Assign(kMotorcycle, {Motorcycle});
    Assign(kBiplane, {Plane});
    Assign(kBomber, {Plane2});
    Assign(kWoodBoat, {WoodBoat});
    Assign(kBattleship, {Battleship, BattleshipA, BattleshipG});
    Assign(kGun, {AaGun3, GgGun, BunkerS, BunkerL, ZeppeGun});
    Assign(kCarrier, {AcCarrier});
    Assign(kAirship, {Zeppelin, ZeppelinP});
    Assign(kTrain, {Train, STrain});
    Assign(kTorpBoat, {TorpBoat});
    Assign(kSubmarine, {Submarine});
    Assign(kSilent, {Trailer, PlaneGun});
}

// The index is not checked against kActorTypeCount, so the type must be a real one, and the caller
// has to expect null.
const VehicleSounds* VehicleSoundClassOf(ActorType type) { return VehicleSoundClass[static_cast<int>(type)]; }
