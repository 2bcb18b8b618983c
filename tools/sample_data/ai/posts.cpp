/*
 * Turns a level's plan for its computer players into the text of AI.DAT. The makers fill in a Post
 * with a mode, a route and a lift, and AIText writes each one as a name line followed by its
 * route, placed on the terrain. ReportFall is separate: it gives a type's script the part that
 * tells the main script of a loss.
 */
#include "sample_data/ai/posts.h"

#include "base/text.h"
#include "sample_data/vehicles/vehicles.h"
#include "script/ai/ai_creation.h"

namespace sample {
namespace {

// Heading 0 points along +Z and a quarter turn along +X.
Spot Toward(Spot from, float heading, float distance) {
    return {from.X + Sin(heading) * distance, from.Z + Cos(heading) * distance};
}

char LetterOf(AIMode mode) { return mode == AIMode::Guard ? 'g' : mode == AIMode::Spawn ? 's' : 'p'; }

} // namespace

void ReportFall(ScriptBuilder& script, const ScriptBuilder::Body& startup) {
    const Var number = script.Variable();
    script.Function("startup", [&](Var extension) {
        script.Set(number, extension);
        startup();
    });
    // A wreck gets both, the second only when it has burnt out.
    for (const char* event : {"Destroyed", "killed"}) {
        script.Function(event, [&] {
            script.If(number >= kFirstWanted, [&] { script.Tell("fallen", number); });
            // Cleared so that the second event reports nothing: once Destroyed has told of 104,
            // killed finds 0.
            script.Set(number, 0);
        });
    }
}

Post Sentry(std::string name, Spot where, float heading) {
    // The second point carries the heading, which a Post has no field for.
    return {std::move(name), AIMode::Guard, {where, Toward(where, heading, 100)}};
}

Post Patrol(std::string name, std::vector<Spot> route) { return {std::move(name), AIMode::Patrol, std::move(route)}; }

Post Reserve(std::string name, std::vector<Spot> route) { return {std::move(name), AIMode::Spawn, std::move(route)}; }

Post Emplaced(std::string name, Spot where, float heading) {
    Post post = Sentry(std::move(name), where, heading);
    // Taken from post.Name, because name has been moved from.
    post.Lift = RideHeight(ActorTypeOfAI(post.Name));
    return post;
}

Post Driven(std::string name, std::vector<Spot> route, float seconds) {
    // It starts level, so on a slope it needs some room.
    constexpr float kDrop = 4;
    // Worked out before the return, which moves name away.
    const float lift = RideHeight(ActorTypeOfAI(name)) + kDrop;
    return {std::move(name), AIMode::Patrol, std::move(route), lift, seconds};
}

Post Flown(std::string name, std::vector<Spot> route, float height, float seconds) {
    return {std::move(name), AIMode::Patrol, std::move(route), height, seconds};
}

std::vector<Spot> Circuit(Area area, int points) {
    std::vector<Spot> route;
    for (int point = 0; point < points; ++point) {
        // Eight points lie 45 degrees apart, and the last does not repeat the first.
        route.push_back(Toward(area.Centre, 2 * kPi * point / points, area.Radius));
    }
    return route;
}

std::string AIText(const std::vector<Post>& posts, const Terrain& terrain) {
    std::string text;
    for (const Post& post : posts) {
        // GetToken takes the type off the front of this view and leaves the number. A guard
        // vakt1.104 with no radius becomes Name:g_vakt1_0_104.
        std::string_view number = post.Name;
        const std::string type(GetToken(number, "."));
        text += Format("Name:%c_%s_%g_%d\n", LetterOf(post.Mode), type.c_str(), post.Radius, ParseInt(number));
        text += Format("Routes:%zu\n", post.Route.size());
        for (const Spot spot : post.Route) {
            // Y grows downwards, so subtracting the lift raises the point.
            text += Format("Route:%.1f %.1f %.1f\n", spot.X, terrain.Surface(spot).Y - post.Lift, spot.Z);
        }
    }
    return text;
}

} // namespace sample
