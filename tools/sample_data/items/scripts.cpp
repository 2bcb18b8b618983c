#include "base/fatal.h"
#include "base/text.h"
#include "sample_data/interface/icon_drawings.h"
#include "sample_data/items/items.h"
#include "sample_data/kit/script_builder.h"
#include "sample_data/weapon_types.h"

#include <algorithm>
#include <optional>

namespace sample {
namespace {

// The second argument of "HitItem".
constexpr int kTouchedByVehicle = 2;
constexpr int kFullHealth = 100;

struct Supply {
    Stat Kind = Stat::Bullets;
    int Amount = 0;
};

struct WeaponItem {
    const char* Name;
    WeaponType Type;
    Supply Loaded;
};

constexpr WeaponItem kWeapons[] = {
    {"gun", WeaponType::Pistol, {Stat::Bullets, 20}},
    {"rifle1", WeaponType::Rifle, {Stat::Bullets, 20}},
    {"snipegun", WeaponType::SniperRifle, {Stat::Bullets, 10}},
    {"kpist", WeaponType::MachinePistol, {Stat::Bullets, 40}},
    {"grenade", WeaponType::Grenade, {Stat::HeavyAmmo, 3}},
    {"detonat", WeaponType::ExplosivePack, {Stat::HeavyAmmo, 4}},
    {"bazooka", WeaponType::RocketLauncher, {Stat::HeavyAmmo, 4}},
    {"gasw", WeaponType::GasGun, {Stat::FuelAmmo, 40}},
    {"flamew", WeaponType::FlameThrower, {Stat::FuelAmmo, 80}},
};

void AddScript(Tree& tree, const char* name, const ScriptBuilder& script) {
    tree.AddFile(Format("GLOBAL\\%s.scr", name), script.Build());
}

void StandStill(ScriptBuilder& script) {
    for (const ProjectVar var : {ProjectVar::Moving, ProjectVar::Rotating, ProjectVar::HitsOthers}) {
        script.Call("ZOLSetProjectVars", kOwn, var, false);
    }
}

// The same types serve as parts of actors, so a script acts only while its project is bound to nothing.
class ItemScript : public ScriptBuilder {
public:
    // Runs `touch` when a living human on foot touches the item.
    ItemScript(const std::function<void(ItemScript&)>& start,
               const std::function<void(ItemScript&, Var player)>& touch) {
        Function("startup", [&] {
            Set(Taken, false);
            StandStill(*this);
            Call("ZOLSetProjectVars", kOwn, ProjectVar::Item, true);
            if (start) start(*this);
            Later(0, "spin");
        });
        Function("spin", [&] {
            If(LiesAbout(), [&] {
                Call("ZOLSetProjectVars", kOwn, ProjectVar::Rotating, true);
                Call("ZOLSetAbsAngSpeed", kOwn, Vec3{0, 0.05f, 0});
            });
        });
        Function("HitItem", [&](Var toucher, Var kind, Var player) {
            If(Taken || kind == kTouchedByVehicle || !LiesAbout(), [&] { Return(); });
            If(Ask("ZOLReadPlayer", player, Stat::Health) <= 0, [&] { Return(); });
            Set(Toucher, toucher);
            touch(*this, player);
        });
    }

    void Give(Var player, Supply supply) {
        Call("ZOLChangePlayer", player, supply.Kind, supply.Amount);
        Call("ZOLChangePlayer", player, Stat::BulletLimit, 400);
        Call("ZOLChangePlayer", player, Stat::HeavyAmmoLimit, 30);
        Call("ZOLChangePlayer", player, Stat::FuelAmmoLimit, 300);
    }

    void UseUp() {
        Take();
        Call("ZOLSetTTL", kOwn, 0);
    }

    void HandTo(Var player) {
        Take();
        Call("ZOLAddItem", player, kOwn);
    }

    void SetIcon(Icon icon) { Call("ZOLSetItemTextureNr", kOwn, icon); }
    Value IsHurt(const Value& player) { return Ask("ZOLReadPlayer", player, Stat::Health) < kFullHealth; }

private:
    Value LiesAbout() { return Ask("ZOLGetMother", kOwn) < 0; }

    void Take() {
        Set(Taken, true);
        Call("ZOLPlayFX", Toucher, "Pickup", 0.7, 0.2, false);
    }

    Var Taken = Variable();
    Var Toucher = Variable();
};

ItemScript Pack(Supply supply) {
    return {{}, [=](ItemScript& script, Var player) {
                if (supply.Kind == Stat::Health) script.If(!script.IsHurt(player), [&] { script.Return(); });
                script.Give(player, supply);
                script.UseUp();
            }};
}

// Worse armour is left lying while the better lasts.
ItemScript Armour(float factor, int points) {
    return {{}, [=](ItemScript& script, Var player) {
                script.If(script.Ask("ZOLReadPlayer", player, Stat::HitPoints) >= points, [&] { script.Return(); });
                script.Call("ZOLChangePlayer", player, Stat::HitPoints, points);
                script.Call("ZOLChangePlayer", player, Stat::ArmourFactor, factor);
                script.UseUp();
            }};
}

// With a row for guards, the weapon fires that row in a computer player's hand. Such a weapon is bound to its model as
// soon as it is made, so it is found there at the first event pass; one that lies about or that a human holds is not.
ItemScript Weapon(WeaponType type, Supply loaded, std::optional<WeaponType> guardRow = {}) {
    ItemScript script(
        [=](ItemScript& script) {
            script.Call("ZOLSetProjectVars", kOwn, ProjectVar::AmmoType, type);
            if (guardRow) script.Later(0, "arm");
        },
        [=](ItemScript& script, Var player) {
            script.Give(player, loaded);
            script.HandTo(player);
        });
    if (guardRow) {
        script.Function("arm", [&] {
            const Var hand = script.Ask("ZOLGetMother", kOwn);
            script.If(hand >= 0, [&] {
                script.If(script.Ask("ZOLGetPlayerNr", hand) < 0,
                          [&] { script.Call("ZOLSetProjectVars", kOwn, ProjectVar::AmmoType, *guardRow); });
            });
        });
    }
    return script;
}

// A stab is a use of the knife on whatever is in reach.
ItemScript Knife() {
    constexpr int kDamage = 40;
    ItemScript script = Weapon(WeaponType::Knife, {});
    script.Function("ItemActivated", [&](Var target, Var) {
        script.If(target > 0, [&] { script.Call("ZOLDamageProject", target, kDamage); });
    });
    return script;
}

// A second one is left lying.
ItemScript Carried(const char* name, Icon icon) {
    return {[=](ItemScript& script) { script.SetIcon(icon); },
            [=](ItemScript& script, Var player) {
                script.If(!script.Ask("ZOLPlayerHasItem", player, name), [&] { script.HandTo(player); });
            }};
}

// Its one use takes it out of the hand.
ItemScript UsedOnce(const char* name, Icon icon, const std::function<void(ItemScript&, Var player)>& use) {
    ItemScript script = Carried(name, icon);
    script.Function("ItemActivated", [&](Var, Var) {
        const Var player = script.Ask("ZOLGetPlayerNr", script.Ask("ZOLGetPlayerPro"));
        use(script, player);
        script.Ask("ZOLRemoveItem", player, 0);
        script.Call("ZOLSetTTL", kOwn, 0);
    });
    return script;
}

void Drink(ItemScript& script, Var player) {
    script.If(!script.IsHurt(player), [&] { script.Return(); });
    script.Give(player, {Stat::Health, 40});
}

void PutOnMask(ItemScript& script, Var) { script.Call("ZOLGasMask", kOwn, 1); }

// --- Capturing flags

struct FlagTeam {
    int Base; // the number in its base's name
    bool IsTeamA;
    const char* Flag;
    const char* OtherFlag;
    Icon FlagIcon;
};
constexpr FlagTeam kFlagTeams[] = {{1, true, "flaga", "flagb", Icon::BlueFlag},
                                   {2, false, "flagb", "flaga", Icon::RedFlag}};

// The other team carries it off. Its own team scores by touching it with the other team's flag in hand.
ItemScript Flag(const FlagTeam& team) {
    // A join drops the calls that are under way, but it also makes the flags anew: so a new flag reminds the bases too.
    const auto remindBases = [](ItemScript& script) {
        for (const FlagTeam& each : kFlagTeams) script.Call("ZOLCallScript_inst", "flagbase", each.Base, "raise", 0);
    };
    const auto score = [&](ItemScript& script, Var player) {
        const Var prize = script.Ask("ZOLPlayerItem", player, team.OtherFlag);
        script.If(prize > 0, [&] {
            script.Call("ZOLSetTTL", prize, 0);
            script.Call("ZOLSetScore", team.IsTeamA, ScoreKind::TeamPoints, 1);
            script.Call("ZOLSetScore", player, ScoreKind::Kill, 0);
        });
    };
    ItemScript flag(
        [&](ItemScript& script) {
            script.SetIcon(team.FlagIcon);
            remindBases(script);
        },
        [&](ItemScript& script, Var player) {
            script.If(
                script.Ask("ZOLIsTeamA", player) == team.IsTeamA, [&] { score(script, player); },
                [&] { script.HandTo(player); });
        });
    flag.Function("killed", [&] { remindBases(flag); });
    return flag;
}

// A base raises a new flag whenever its team has none. It keeps no count, which a machine that joins would not share.
ScriptBuilder FlagBase() {
    ScriptBuilder script;
    const Var base = script.Variable();
    script.Function("startup", [&](Var number) {
        script.Set(base, number);
        StandStill(script);
        script.Later(0, "raise");
    });
    script.Function("raise", [&] {
        for (const FlagTeam& team : kFlagTeams) {
            const Var exists = script.Ask("ZOLInstanceNrExists", Format("%s.scr", team.Flag), 0);
            script.If(base == team.Base && !exists, [&] {
                script.Call("ZOLAlignProject", kOwn, script.Ask("ZOLGetProject", team.Flag, 0), Vec3{0, -4, 0});
            });
        }
    });
    return script;
}

} // namespace

void AddItemScripts(Tree& tree) {
    AddScript(tree, "hpacksml", Pack({Stat::Health, 15}));
    AddScript(tree, "hpacklg", Pack({Stat::Health, 50}));
    AddScript(tree, "amopack", Pack({Stat::Bullets, 40}));
    AddScript(tree, "shells", Pack({Stat::HeavyAmmo, 4}));
    AddScript(tree, "tube", Pack({Stat::FuelAmmo, 80}));
    AddScript(tree, "jacket1", Armour(0.5f, 50));
    AddScript(tree, "jacket2", Armour(0.75f, 100));

    AddScript(tree, "key", Carried("key", Icon::BrassKey));
    AddScript(tree, "key2", Carried("key2", Icon::SteelKey));
    AddScript(tree, "ski", Carried("ski", Icon::Skis));
    AddScript(tree, "bottle", UsedOnce("bottle", Icon::Flask, Drink));
    AddScript(tree, "gasmask", UsedOnce("gasmask", Icon::GasMask, PutOnMask));

    AddScript(tree, "knife", Knife());
    for (const WeaponItem& weapon : kWeapons) AddScript(tree, weapon.Name, Weapon(weapon.Type, weapon.Loaded));

    for (const FlagTeam& team : kFlagTeams) AddScript(tree, team.Flag, Flag(team));
    AddScript(tree, "flagbase", FlagBase());
}

ScriptBuilder GuardsWeaponScript(std::string_view item, WeaponType guardRow) {
    const auto weapon =
        std::ranges::find_if(kWeapons, [&](const WeaponItem& it) { return EqualsNoCase(it.Name, item); });
    if (weapon == std::end(kWeapons)) FatalError("%s is no weapon", std::string(item).c_str());
    return Weapon(weapon->Type, weapon->Loaded, guardRow);
}

} // namespace sample
