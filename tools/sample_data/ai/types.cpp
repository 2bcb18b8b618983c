#include "base/text.h"
#include "sample_data/ai/ai.h"
#include "sample_data/ai/posts.h"
#include "sample_data/kit/script_builder.h"
#include "script/ai/ai_orders.h"

namespace sample {
namespace {

// The game has an AI attack by itself only when it is hurt or hears a shot. What it does on sight is up to its script.
enum class Temper {
    Gunman,   // attacks, and comes closer before it fires
    Hostile,  // attacks with the reach that the game gives its type; for a civilian that means to hide
    Peaceful, // goes about its business
};

struct Creature {
    const char* Name;
    int Health;
    float FireDelay; // seconds; only whether it is above 0 counts
    sample::Temper Temper;
};

constexpr Creature kCreatures[] = {
    {"Officer1", 40, 2, Temper::Gunman},   {"vakt1", 40, 2, Temper::Gunman},      {"vakt6", 60, 2, Temper::Gunman},
    {"BGuard", 80, 2, Temper::Gunman},     {"radioman", 40, 2, Temper::Gunman},   {"vakt2", 40, 2, Temper::Gunman},
    {"vakt3", 60, 3, Temper::Gunman},      {"vakt4", 60, 2, Temper::Gunman},      {"gasGuard", 80, 3, Temper::Gunman},
    {"sailor", 40, 2, Temper::Gunman},     {"stromb", 120, 2, Temper::Gunman},    {"tsar", 200, 2, Temper::Gunman},
    {"traitor", 100, 2, Temper::Peaceful}, {"eguard", 150, 1, Temper::Hostile},   {"dog1", 20, 1, Temper::Hostile},
    {"wolf", 30, 1, Temper::Hostile},      {"hyena", 30, 1, Temper::Hostile},     {"oldman", 20, 0, Temper::Hostile},
    {"civil", 20, 0, Temper::Hostile},     {"newcivil", 20, 0, Temper::Hostile},  {"svetlana", 20, 0, Temper::Peaceful},
    {"Priest", 20, 0, Temper::Peaceful},   {"prisoner", 20, 0, Temper::Peaceful}, {"scient", 20, 0, Temper::Peaceful},
    {"prof1", 20, 0, Temper::Peaceful},
};

// By the names of their actor types, so that these hold whoever drives. The others keep their heavy armour.
constexpr std::pair<const char*, int> kLightlyArmoured[] = {
    {"car", 200},   {"truck", 200},   {"mercedes", 200}, {"motorcycle", 100}, {"plane", 80},     {"plane2", 80},
    {"aagun3", 50}, {"planegun", 50}, {"zeppegun", 50},  {"gggun", 50},       {"woodboat", 100}, {"torpboat", 200},
};

constexpr float kSightRange = 900;
constexpr float kGunmanRange = 500;

struct Crew {
    const char* Name;
    bool AttacksOnSight = false; // guns and aircraft fire only while they attack
    float SightRange = 0;        // 0 for what the game gives the type
};

// The field gun kills with one shell, so a rifle must outreach it.
constexpr Crew kCrews[] = {
    {"AAGun3", true},   {"GGGun", true, kSightRange},
    {"ZeppeGun", true}, {"BunkerS", true},
    {"BunkerG", true},  {"Plane", true},
    {"Plane2", true},   {"Tank2", false, kSightRange},
    {"trains"},
};

std::string InfoText() {
    std::string text;
    for (const Creature& creature : kCreatures) {
        text += Format("Name:%s\nHealth:%d\nFiredelay:%g\n", creature.Name, creature.Health, creature.FireDelay);
    }
    for (const auto& [type, hitPoints] : kLightlyArmoured) {
        text += Format("Name:my_%s\nArmor:LIGHT\nHealth:%d\nFiredelay:0\n", type, hitPoints);
    }
    return text;
}

void AttackOnSight(ScriptBuilder& script) {
    script.Function("seeplayer", [&](Var) { script.Call("ZOLAttack", 0); });
}

ScriptBuilder CreatureScript(const Creature& creature) {
    ScriptBuilder script;
    ReportFall(script, [&] {
        script.Call("ZOLSetAIVars", "", AIVar::MaxViewRange, kSightRange);
        if (creature.Temper == Temper::Gunman) script.Call("ZOLSetAIVars", "", AIVar::ViewRange, kGunmanRange);
    });
    if (creature.Temper != Temper::Peaceful) AttackOnSight(script);
    return script;
}

ScriptBuilder CrewScript(const Crew& crew) {
    ScriptBuilder script;
    ReportFall(script, [&] {
        if (crew.SightRange > 0) script.Call("ZOLSetAIVars", "", AIVar::MaxViewRange, crew.SightRange);
    });
    if (crew.AttacksOnSight) AttackOnSight(script);
    return script;
}

// A ship gets no event until it has gone under, ten seconds late, and a game saved meanwhile would never hear of it.
ScriptBuilder ShipScript() {
    constexpr double kCheckSeconds = 0.3;
    ScriptBuilder script;
    ReportFall(script, [&] { script.Later(kCheckSeconds, "check"); });
    script.Function("check", [&] {
        script.If(
            script.Ask("ZOLGetArmor") > 0, [&] { script.Later(kCheckSeconds, "check"); },
            [&] { script.Now("Destroyed"); });
    });
    return script;
}

} // namespace

void AddAITypes(Tree& tree) {
    tree.AddText("aiinfo.dat", InfoText());
    tree.AddModel("Lof", {.Collision = {.Vertices = {{}}}});
    for (const Creature& creature : kCreatures) {
        tree.AddFile(Format("GLOBAL\\%s.scr", creature.Name), CreatureScript(creature).Build());
    }
    for (const Crew& crew : kCrews) tree.AddFile(Format("GLOBAL\\%s.scr", crew.Name), CrewScript(crew).Build());
    for (const char* ship : {"batlshia", "batlshig"})
        tree.AddFile(Format("GLOBAL\\%s.scr", ship), ShipScript().Build());
}

} // namespace sample
