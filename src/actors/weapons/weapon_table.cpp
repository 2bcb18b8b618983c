#include "actors/weapons/weapon_table.h"

#include "base/fatal.h"
#include "base/text.h"
#include "script/ai/table_text.h"
#include "world/data_files.h"

#include <cstdio>

namespace {

constexpr size_t kLineRecordSize = 127;
constexpr size_t kArmourClasses = 3;
constexpr const char* kAmmoNames[] = {"bullet", "gas", "shell"};

using ArmourRow = std::array<float, kArmourClasses>;

std::array<WeaponRecord, kWeaponTypes> Weapons;
std::array<ArmourRow, std::size(kAmmoNames)> ArmourFactorTable;
bool Loaded;

// The lines of WpnInfo.dat, or of its scrambled copy when the text is missing.
class TableLines {
public:
    TableLines() {
        if (const auto text = OpenDataFile("WpnInfo.dat")) {
            for (TextLines lines(AsText(*text)); const auto line = lines.Next();) {
                Lines.push_back(std::string(line->substr(0, kLineRecordSize - 2)) + "\n");
            }
            return;
        }
        const auto copy = OpenDataFile("data4.bin");
        if (!copy) FatalError("can't open data4.bin");
        FromCopy = true;
        for (ByteReader in(*copy, "data4.bin"); !in.AtEnd();)
            DecodeCacheLine(Lines.emplace_back(in.Text(kLineRecordSize)));
    }

    // Empty at the end.
    std::string Next() { return Taken < Lines.size() ? std::string(Trim(Lines[Taken++])) : ""; }

    void WriteCopy() const {
        if (FromCopy) return;
        ByteWriter out;
        for (std::string line : std::span(Lines).first(Taken)) {
            EncodeCacheLine(line);
            out.Text(line, kLineRecordSize);
        }
        if (!WriteDataFile("data4.bin", out.Data())) FatalError("can't create data4.bin");
    }

private:
    std::vector<std::string> Lines;
    size_t Taken = 0;
    bool FromCopy = false;
};

// The first word after the key; empty when the line has another key.
std::string WordAfter(std::string_view line, std::string_view key) {
    if (!line.starts_with(key)) return "";
    line = Trim(line.substr(key.size()));
    return std::string(GetToken(line, " \t"));
}

// Reads the percentages of one kind of ammunition and returns how many there were.
size_t ParseArmourRow(std::string_view line, Ammo ammo) {
    const auto row = static_cast<size_t>(ammo);
    if (GetToken(line, ":") != kAmmoNames[row]) return 0;
    for (size_t count = 0; count < kArmourClasses; ++count) {
        std::string_view field = GetToken(line, ",");
        const auto percent = TakeFloat(field);
        if (!percent) return count;
        ArmourFactorTable[row][count] = *percent * 0.01f;
    }
    return kArmourClasses;
}

void ReadArmourFactors(TableLines& lines) {
    if (const size_t count = ParseArmourRow(lines.Next(), Ammo::Gas); count != kArmourClasses) {
        const auto percent = [](size_t i) { return ToInt(std::round(ArmourFactorTable[size_t(Ammo::Gas)][i] * 100)); };
        FatalError("Gas: in WpnInfo.Dat (%zu) %d,%d,%d", count, percent(0), percent(1), percent(2));
    }
    const std::string line = lines.Next();
    if (ParseArmourRow(line, Ammo::Bullet) != kArmourClasses)
        FatalError("Bullet: X X X in WpnInfo.Dat, %s", line.c_str());
    if (ParseArmourRow(lines.Next(), Ammo::Shell) != kArmourClasses) FatalError("Shell: in WpnInfo.Dat");
}

float ReadNumber(TableLines& lines, const char* key, const char* failure) {
    const std::string word = WordAfter(lines.Next(), key);
    std::string_view digits = word;
    const auto number = TakeFloat(digits);
    if (!number) FatalError("%s", failure);
    return *number;
}

Ammo ReadAmmo(TableLines& lines, int type) {
    const std::string word = WordAfter(lines.Next(), "AmmoType:");
    if (word.empty()) FatalError("AmmoType: in wpninfo.dat");
    for (size_t i = 0; i < std::size(kAmmoNames); ++i) {
        if (EqualsNoCase(word, kAmmoNames[i])) return static_cast<Ammo>(i);
    }
    FatalError("#%d: Unknown ammo:%s", type, word.c_str());
}

// False at the end of the table.
bool ReadWeapon(TableLines& lines, int type) {
    const std::string line = lines.Next();
    if (line.empty() || line == "Name:") return false;
    const std::string name = WordAfter(line, "Name:");
    if (name.empty()) FatalError("(%d) name: in wpninfo.dat %s", type, line.c_str());
    std::printf("Name: %s\n", name.c_str());

    WeaponRecord& weapon = Weapons[type];
    weapon.AmmoSpeed = ReadNumber(lines, "AmmoSpeed:", "AmmoSpeed: in wpninfo.dat");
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
    if (weapon.AmmoType >= kWeaponTypes) FatalError("%s", failure);
    return Weapons[weapon.AmmoType];
}

} // namespace

void LoadWeaponTable() {
    Weapons = {};
    TableLines lines;
    lines.Next(); // a title
    ReadArmourFactors(lines);
    for (int type = 0; type < kWeaponTypes && ReadWeapon(lines, type);) ++type;
    lines.WriteCopy();
    Loaded = true;
}

float GetWeaponLaunch(const Project* shooter, const Project& weapon, Project* projectile) {
    const WeaponRecord& record = RecordOf(weapon);
    if (projectile) {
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
    return ammoType < ArmourFactorTable.size() && column < kArmourClasses ? ArmourFactorTable[ammoType][column] : 0;
}
