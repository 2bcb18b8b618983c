/*
 * Checks that weapon data reads the same from the text WpnInfo.dat and from data4.bin, the copy
 * that reading the text writes. The tests work on files in a scratch tree and compare values and
 * fatal messages. A last test covers fuel and bullets.
 */
#include "actors/weapons/supplies.h"
#include "actors/weapons/weapon_table.h"
#include "host/files.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"

#include <gtest/gtest.h>

namespace {

// Mixes line ends, spaces after the colon, upper case and an empty sound on purpose, as the reader
// must accept them all.
const std::string kTable =
    "title\r\n"
    "gas: 0,10,100\r\nbullet: 5, 50,100\r\nshell: 70,90,100\r\n"
    "Name:first\r\nAmmoSpeed:40\r\nFireDelay:1.0\r\nDamage:25.9\r\nAmmoType:bullet\r\n"
    "WeaponLength:3\r\nSound:a.wav\r\n"
    "Name:second\nAmmoSpeed: 8\nFireDelay:2\nDamage:200\nAmmoType:SHELL\nWeaponLength:9\nSound:\n";

void WriteTable(const std::string& text) { ASSERT_TRUE(host::WriteFile("WpnInfo.dat", AsBytes(text))); }

void ExpectTheTable() {
    Player player;
    Project shooter, weapon, projectile;
    SetOwner(shooter, &player);
    shooter.Velocity = {1, 0, 0};
    EXPECT_EQ(GetWeaponLaunch(&shooter, weapon, &projectile), 40);
    // The shooter's own velocity is kept and the AmmoSpeed of 40 is added along z. The damage of
    // 25.9 is cut to 25, and a delay of 1.0 becomes 36 ticks.
    EXPECT_EQ(projectile.Velocity, (Vec3{1, 0, 40}));
    EXPECT_EQ(projectile.ContactDamage, 25);
    EXPECT_EQ(player.FireInterval, 36);
    EXPECT_EQ(GetWeaponSoundName(weapon), "a.wav");
    EXPECT_FLOAT_EQ(GetArmourFactor(projectile.AmmoType, ArmourClass::Light), 0.5f);

    // On a weapon, AmmoType is its number in the table; on a projectile it is the kind of ammo.
    weapon.AmmoType = 1;
    EXPECT_EQ(GetAmmoType(weapon), Ammo::Shell);
    EXPECT_EQ(GetWeaponLength(weapon), 9);
    EXPECT_EQ(GetWeaponSoundName(weapon), "");
    EXPECT_EQ(GetArmourFactor(3, ArmourClass::Light), 0);

    weapon.AmmoType = kWeaponTypes;
    EXPECT_EQ(FatalText([&] { GetWeaponLength(weapon); }), "Weapontype out of range");
}

} // namespace

TEST(WeaponTable, ReadsTheSameFromTextAndCopy) {
    const ScratchTree tree;
    EXPECT_EQ(FatalText(LoadWeaponTable), "can't open data4.bin");
    WriteTable(kTable);
    // No load is called before this, so the first query must read the table itself.
    ExpectTheTable();

    EXPECT_EQ(host::ReadFile("data4.bin")->size(), 18u * 127);
    host::RemoveFile("WpnInfo.dat");
    // The explicit load is needed here, since the table is already in memory and would hide a bad
    // copy.
    LoadWeaponTable();
    ExpectTheTable();
}

TEST(WeaponTable, AFaultyTextIsNamedAndLeavesTheCopy) {
    const ScratchTree tree;
    WriteTable(kTable);
    LoadWeaponTable();
    const auto copy = host::ReadFile("data4.bin");

    const struct {
        std::string Good, Bad, Message;
    } cases[] = {
        {"0,10,100", "0,10", "Gas: in WpnInfo.Dat (2) 0,10,100"},
        {"bullet: 5", "ballet: 5", "Bullet: X X X in WpnInfo.Dat, ballet: 5, 50,100"},
        {"70,90", "70;90", "Shell: in WpnInfo.Dat"},
        {"Name:second", "%s%n", "(1) name: in wpninfo.dat %s%n"},
        {"AmmoSpeed:40", "AmmoSpeed:inf", "AmmoSpeed: in wpninfo.dat"},
        {"Damage:200", "Harm:200", "Damage: in wpninfo.dat"},
        {"SHELL", "laser", "#1: Unknown ammo:laser"},
    };
    for (const auto& [good, bad, message] : cases) {
        // Each Good must occur in kTable, or replace throws. The name "%s%n" must reach the
        // message as plain text.
        WriteTable(std::string(kTable).replace(kTable.find(good), good.size(), bad));
        EXPECT_EQ(FatalText(LoadWeaponTable), message);
        // A text that fails, even in its second weapon, must leave the earlier copy byte for byte.
        EXPECT_EQ(host::ReadFile("data4.bin"), copy);
    }
}

TEST(Supplies, OnlyHumansRunDry) {
    Player player{.Fuel = 0.0002f};
    Project body;
    body.Drive = -1;
    // Burns more than the 0.0002 left: the fuel stops at 0 instead of going negative, and the
    // drive is taken away, in reverse too.
    BurnFuel(player, body);
    EXPECT_EQ(player.Fuel, 0);
    EXPECT_EQ(body.Drive, 0);
    EXPECT_TRUE(LacksBullets(player, 1));

    player.Flags.Set(PlayerFlag::ComputerDriven);
    EXPECT_FALSE(IsOutOfFuel(player));
    EXPECT_FALSE(LacksBullets(player, 1));
}
