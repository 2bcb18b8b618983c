/*
 * Plays the sounds that a vehicle's class assigns to it and keeps the engine's state in the
 * owner's SoundFlags. SndStartEngine plays the starter and schedules StartEngineLoop, which sets
 * EngineRunning if there is still fuel and a driver. UpdateVehicleSounds then runs those upkeep
 * steps that the class asks for. Lasting sounds are switched through Sustain, which acts only on a
 * change, and StopVehicleSounds ends them together with the drive.
 */
#include "actors/vehicles/vehicle_sounds.h"

#include "actors/effects/effect.h"
#include "actors/vehicles/driving.h"
#include "actors/vehicles/gunnery.h"
#include "actors/vehicles/sound_classes.h"
#include "actors/vehicles/vehicle_damage.h"
#include "actors/weapons/supplies.h"
#include "base/fatal.h"
#include "world/events.h"
#include "world/random_table.h"
#include "world/upcalls.h"

namespace {

using enum VehicleSoundFlag;

// Has to be asked before SoundsOf wherever the type may have no sound class, because SoundsOf
// treats that as fatal. It also covers a body without an owner.
bool HasSounds(const Project& body) { return body.Owner && VehicleSoundClassOf(body.Owner->Type); }

const VehicleSounds& SoundsOf(const Player& vehicle) {
    const VehicleSounds* sounds = VehicleSoundClassOf(vehicle.Type);
    if (!sounds) FatalError("Undefined sound for current vehicle\n");
    return *sounds;
}

void Play(const VehicleSoundSlot& slot, Project& project) {
    // A slot without a file is silent, so a class can leave a sound out.
    if (slot.File) PlayFX(slot.File, project, slot.Volume, slot.Range, slot.Flags);
}

// Starts or stops a lasting sound, whose bit in the vehicle's SoundFlags says whether it plays.
void Sustain(Player& vehicle, Project& body, VehicleSoundFlag bit, const VehicleSoundSlot& slot, bool on) {
    // Lets the upkeep call this every tick without starting the sound again.
    if (on == vehicle.SoundFlags.Has(bit)) return;
    // The bit follows the state even if the slot has no file. Other code reads EngineRunning as
    // the state of the engine, not of the sound.
    vehicle.SoundFlags.Assign(bit, on);
    if (on) {
        Play(slot, body);
    } else if (slot.File) {
        StopFX(slot.File, body);
    }
}

// `sound` is the one with which it dies.
void StopEngine(Player& vehicle, Project& body, const VehicleSoundSlot& sound) {
    // The dying sound belongs to an engine that ran, so a second stop is silent.
    if (vehicle.SoundFlags.Has(EngineRunning)) {
        Sustain(vehicle, body, EngineRunning, SoundsOf(vehicle).Engine, false);
        Play(sound, body);
    }
    vehicle.SoundFlags.Clear(EngineStarting);
}

// Usually runs as a timed event, StartDelay ticks after the start. Owner, fuel and driver may have
// changed by then, so they are looked at afresh; without a driver the engine stays off.
void StartEngineLoop(Project& body) {
    if (!HasSounds(body)) return;
    Player& vehicle = *body.Owner;
    if (IsOutOfFuel(vehicle)) {
        vehicle.SoundFlags.Clear(EngineStarting);
    } else if (HasDriver(vehicle)) {
        Play(SoundsOf(vehicle).Engine, body);
        vehicle.SoundFlags.Set(EngineRunning);
    }
}

// The flame tank's gun burns fuel rounds; it has no heavy ammunition, and would click while it burns if asked for that.
bool LacksGunAmmo(const Player& vehicle) {
    return vehicle.Type == ActorType::Tank3 ? LacksFuelAmmo(vehicle, 1) : LacksHeavyAmmo(vehicle, 1);
}

void PlayTurretSound(Player& vehicle, Project& body) {
    constexpr float kAudibleInput = 0.03f;
    // Either axis, in either direction, keeps the one turret loop going.
    const bool turning = std::fabs(vehicle.Turn) > kAudibleInput || std::fabs(vehicle.Pitch) > kAudibleInput;
    Sustain(vehicle, body, TurretTurning, SoundsOf(vehicle).Turret, turning);
}

void PlayGunEmptySound(Player& vehicle, Project& body) {
    if (IsFiring(vehicle) && LacksGunAmmo(vehicle)) Play(SoundsOf(vehicle).GunEmpty, body);
}

// Once it has begun, the gun's sound runs on until the trigger is let go, though the last round may be gone.
void PlayVehicleGunSound(Player& vehicle, Project& body) {
    if (!IsFiring(vehicle)) return Sustain(vehicle, body, GunFiring, SoundsOf(vehicle).Gun, false);
    // Returns without touching GunFiring, so a loop already begun plays on under the click.
    if (LacksGunAmmo(vehicle)) return Play(SoundsOf(vehicle).GunEmpty, body);
    Sustain(vehicle, body, GunFiring, SoundsOf(vehicle).Gun, true);
}

void UpdateEngineLoop(Player& vehicle, Project& body) {
    if (IsOutOfFuel(vehicle)) {
        // Running dry has its own sound in place of the ordinary stop.
        if (vehicle.SoundFlags.Has(EngineRunning)) StopEngine(vehicle, body, SoundsOf(vehicle).FuelOut);
    } else if (HasDriver(vehicle) && vehicle.Fuel <= 0 && !vehicle.SoundFlags.Has(EngineStarting)) {
        // An empty tank in the hands of one who never runs out.
        SndStartEngine(body);
    }
}

void PlayMotionSound(Player& vehicle, Project& body) {
    // The limit is a squared speed, so the sound sets in at about 1.6.
    Sustain(vehicle, body, InMotion, SoundsOf(vehicle).Motion, LengthSq(body.Velocity) > 2.5f);
}

void PlayDamagedEngineSound(Player& vehicle, Project& body) {
    if (DamageRatio(vehicle) < 0.5f || !vehicle.SoundFlags.Has(EngineRunning)) return;
    // A chance of one in two every 192 ticks, so the sputter comes about every 384 ticks on
    // average.
    if (gPacketCounter % 192 == 0 && LocalRandom() % 2 != 0) Play(SoundsOf(vehicle).DamagedEngine, body);
}

void PlayWindSound(Player& vehicle, Project& body) {
    // Wind is heard only with the engine off, above a speed of about 2.2.
    const bool gliding = !vehicle.SoundFlags.Has(EngineRunning) && LengthSq(body.Velocity) > 5;
    Sustain(vehicle, body, Wind, SoundsOf(vehicle).Wind, gliding);
}

void PlaySteamPipeSound(Player& vehicle, Project& body) {
    if (!vehicle.SoundFlags.Has(EngineRunning) || LengthSq(body.Velocity) <= 1) return;
    if (gPacketCounter % 128 == 0 && LocalRandom() % 3 == 0) Play(SoundsOf(vehicle).Special, body);
}

// Ties a bit of the class's Upkeep set to the routine that serves it.
struct UpkeepStep {
    SoundUpkeep Bit;
    void (*Run)(Player& vehicle, Project& body);
};

// Run in this order. The engine step comes before the damaged engine, wind and steam pipe, which
// read EngineRunning and so see an engine that ran dry in this same tick.
constexpr UpkeepStep kUpkeepSteps[] = {
    {SoundUpkeep::Turret, PlayTurretSound},
    {SoundUpkeep::Gun, PlayVehicleGunSound},
    {SoundUpkeep::Engine, UpdateEngineLoop},
    {SoundUpkeep::Motion, PlayMotionSound},
    {SoundUpkeep::DamagedEngine, PlayDamagedEngineSound},
    {SoundUpkeep::GunEmpty, PlayGunEmptySound},
    {SoundUpkeep::Wind, PlayWindSound},
    {SoundUpkeep::SteamPipe, PlaySteamPipeSound},
};

} // namespace

void StartEngineSoundOfPlayer(Player& player) {
    if (IsVehicle(player)) SndStartEngine(BodyOf(player));
}

void StopEngineSoundOfPlayer(Player& player) {
    // The scenery train runs on, whoever is aboard.
    if (player.Type != ActorType::STrain) StopVehicleSounds(BodyOf(player));
}

void SndStartEngine(Project& body) {
    if (!body.Owner) return;
    Player& vehicle = *body.Owner;
    if (!HasSounds(body)) FatalError("vehicle not valid in SndStartEngine(Type=%d)\n", static_cast<int>(vehicle.Type));
    // Computer drivers get the engine loop at once, with neither starter sound nor delay.
    if (vehicle.Flags.Has(PlayerFlag::ComputerDriven)) return StartEngineLoop(body);

    const VehicleSounds& sounds = SoundsOf(vehicle);
    if (IsOutOfFuel(vehicle)) {
        Play(sounds.NoStart, body);
        vehicle.SoundFlags.Clear(EngineStarting);
        return;
    }
    // The starter is heard only if there is a delay to fill and the engine is not running yet.
    if (sounds.StartDelay != 0 && !vehicle.SoundFlags.Has(EngineRunning)) Play(sounds.Start, body);
    AddTimedEvent(gPacketCounter + sounds.StartDelay, StartEngineLoop, body);
    // Stays set once the loop has begun. UpdateEngineLoop tests it so as not to order another
    // start while the tank is empty.
    vehicle.SoundFlags.Set(EngineStarting);
}

void StopVehicleSounds(Project& body) {
    // Comes before the test for sounds, so that a body without a sound class loses its drive too.
    CutDrive(body);
    if (!HasSounds(body)) return;
    Player& vehicle = *body.Owner;
    const VehicleSounds& sounds = SoundsOf(vehicle);
    Sustain(vehicle, body, InMotion, sounds.Motion, false);
    Sustain(vehicle, body, TurretTurning, sounds.Turret, false);
    Sustain(vehicle, body, GunFiring, sounds.Gun, false);
    // Takes the class's stop sound, where UpdateEngineLoop passes the one for running dry.
    StopEngine(vehicle, body, sounds.Stop);
    Sustain(vehicle, body, Wind, sounds.Wind, false);
}

void UpdateVehicleSounds(Project& body) {
    if (!HasSounds(body)) return;
    for (const UpkeepStep& step : kUpkeepSteps) {
        if (SoundsOf(*body.Owner).Upkeep.Has(step.Bit)) step.Run(*body.Owner, body);
    }
}

void PlayBigCollisionSound(Project& body) {
    if (HasSounds(body)) Play(SoundsOf(*body.Owner).BigCollision, body);
}

void PlaySmallCollisionSound(Project& body) {
    if (HasSounds(body)) Play(SoundsOf(*body.Owner).SmallCollision, body);
}

void PlayVehicleExplosion(Project& body) {
    // The sound gets a source of its own at the body's place, because wrecking goes on to call
    // StopProjectSounds on the vehicle's parts.
    if (HasSounds(body)) Play(SoundsOf(*body.Owner).Explosion, SpawnSoundSource("Sparks", body.Position.R));
}
