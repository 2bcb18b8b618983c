/*
 * Loads the weapon file into two tables, one record per weapon and one row of armour factors per
 * ammunition, and answers lookups from them. The file is read strictly in order: title, armour
 * rows, then weapon entries. Lookups load it on first use. A launch replaces the projectile's
 * AmmoType with the ammunition's class, and that byte, not the weapon's, is what GetArmourFactor
 * expects.
 */
#include "actors/weapons/weapon_table.h"

#include "base/fatal.h"
#include "base/text.h"
#include "script/ai/table_text.h"

#include <cstdio>

namespace {

constexpr size_t kArmourClasses = 3;
// In the order of Ammo: ParseArmourRow goes from enumerator to name by index, and ReadAmmo casts
// the index back.
constexpr const char* kAmmoNames[] = {"bullet", "gas", "shell"};

using ArmourRow = std::array<float, kArmourClasses>;

std::array<WeaponRecord, kWeaponTypes> Weapons;
// Rows follow Ammo and columns ArmourClass. Values are fractions, so 75 in the file is held as
// 0.75.
std::array<ArmourRow, std::size(kAmmoNames)> ArmourFactorTable;
bool Loaded;

// Reads the percentages of one kind of ammunition and returns how many there were.
size_t ParseArmourRow(std::string_view line, Ammo ammo) {
    const auto row = static_cast<size_t>(ammo);
    if (GetToken(line, ":") != kAmmoNames[row]) return 0;
    for (size_t count = 0; count < kArmourClasses; ++count) {
        std::string_view field = GetToken(line, ",");
        const auto percent = TakeFloat(field);
        // With "70,50,x" after the label this returns 2, and the two good values stay in the
        // table, where the gas error message reads them back.
        if (!percent) return count;
        ArmourFactorTable[row][count] = *percent * 0.01f;
    }
    return kArmourClasses;
}

void ReadArmourFactors(TableText& lines) {
    // The file's order is gas, bullet, shell, which is not that of the enum.
    if (const size_t count = ParseArmourRow(lines.Next(), Ammo::Gas); count != kArmourClasses) {
        const auto percent = [](size_t i) { return ToInt(std::round(ArmourFactorTable[size_t(Ammo::Gas)][i] * 100)); };
        FatalError("Gas: in WpnInfo.Dat (%zu) %d,%d,%d", count, percent(0), percent(1), percent(2));
    }
    const std::string& line = lines.Next();
    if (ParseArmourRow(line, Ammo::Bullet) != kArmourClasses)
        FatalError("Bullet: X X X in WpnInfo.Dat, %s", line.c_str());
    if (ParseArmourRow(lines.Next(), Ammo::Shell) != kArmourClasses) FatalError("Shell: in WpnInfo.Dat");
}

// Uses up one line per call, so the keys of an entry must come in exactly the order in which
// ReadWeapon asks for them.
float ReadNumber(TableText& lines, const char* key, const char* failure) {
    std::string_view digits = WordAfter(lines.Next(), key);
    const auto number = TakeFloat(digits);
    if (!number) FatalError("%s", failure);
    return *number;
}

Ammo ReadAmmo(TableText& lines, int type) {
    const std::string word(WordAfter(lines.Next(), "AmmoType:"));
    if (word.empty()) FatalError("AmmoType: in wpninfo.dat");
    for (size_t i = 0; i < std::size(kAmmoNames); ++i) {
        if (EqualsNoCase(word, kAmmoNames[i])) return static_cast<Ammo>(i);
    }
    FatalError("#%d: Unknown ammo:%s", type, word.c_str());
}

// False at the end of the table.
bool ReadWeapon(TableText& lines, int type) {
    const std::string& line = lines.Next();
    if (line.empty() || line == "Name:") return false;
    const std::string name(WordAfter(line, "Name:"));
    if (name.empty()) FatalError("(%d) name: in wpninfo.dat %s", type, line.c_str());
    std::printf("Name: %s\n", name.c_str());

    // An entry's place in the file is its index, counted from 0. Inserting one in the middle
    // shifts the meaning of every later weapon's AmmoType byte.
    WeaponRecord& weapon = Weapons[type];
    weapon.AmmoSpeed = ReadNumber(lines, "AmmoSpeed:", "AmmoSpeed: in wpninfo.dat");
    // Seconds become ticks here: 0.5 is stored as 18.2, which GetWeaponLaunch truncates to 18.
    weapon.FireDelay =
        static_cast<float>(ReadNumber(lines, "FireDelay:", "FireDelay: in wpninfo.dat") * kTicksPerSecond);
    weapon.Damage = ReadNumber(lines, "Damage:", "Damage: in wpninfo.dat");
    weapon.AmmoType = ReadAmmo(lines, type);
    weapon.WeaponLength = ReadNumber(lines, "WeaponLength:", "WeaponLength: in wpninfo.dat");
    weapon.Sound = WordAfter(lines.Next(), "Sound:");
    return true;
}

const WeaponRecord& RecordOf(const Project& weapon, const char* failure = "Weapontype out of range") {
    if (!Loaded) LoadWeaponTable();
    // Only bytes of 64 and up are fatal. An index past the last entry read finds a default record:
    // no speed, no damage, no sound.
    if (weapon.AmmoType >= kWeaponTypes) FatalError("%s", failure);
    return Weapons[weapon.AmmoType];
}

} // namespace

void LoadWeaponTable() {
    Weapons = {};
    TableText lines({"WpnInfo.dat", "data4.bin", "can't open data4.bin", "can't create data4.bin"});
    lines.SkipTitle();
    ReadArmourFactors(lines);
    for (int type = 0; type < kWeaponTypes && ReadWeapon(lines, type);) ++type;
    lines.WriteCopy();
    // Set last, so a first load that is broken off by a throwing fatal handler is tried again at
    // the next lookup.
    Loaded = true;
}

float GetWeaponLaunch(const Project* shooter, const Project& weapon, Project* projectile) {
    const WeaponRecord& record = RecordOf(weapon);
    if (projectile) {
        // Truncated and held to the int16 range: 12.7 becomes 12.
        projectile->ContactDamage = ToInt<int16_t>(record.Damage);
        projectile->AmmoType = static_cast<uint8_t>(record.AmmoType);
        projectile->Velocity = weapon.Dof.R * record.AmmoSpeed + (shooter ? shooter->Velocity : Vec3{});
        if (projectile->Owner) projectile->Owner->FireInterval = ToInt(record.FireDelay);
    }
    if (shooter && shooter->Owner) shooter->Owner->FireInterval = ToInt(record.FireDelay);
    return record.AmmoSpeed;
}

float GetWeaponLength(const Project& weapon) { return RecordOf(weapon).WeaponLength; }

const std::string& GetWeaponSoundName(const Project& weapon) { return RecordOf(weapon).Sound; }

Ammo GetAmmoType(const Project& weapon) { return RecordOf(weapon, "GetAmmoType").AmmoType; }

float GetArmourFactor(uint8_t ammoType, ArmourClass armour) {
    if (!Loaded) LoadWeaponTable();
    const auto column = static_cast<size_t>(armour);
    // An unknown ammunition or armour class lets no damage through.
    return ammoType < ArmourFactorTable.size() && column < kArmourClasses ? ArmourFactorTable[ammoType][column] : 0;
}
