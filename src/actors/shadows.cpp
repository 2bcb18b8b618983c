/*
 * Makes one project the shadow of another, linked both ways and taken out of lighting, simulation
 * and collision.
 */
#include "actors/shadows.h"

Project& AttachChildProject(std::string_view name, Project& caster) {
    Project& shadow = GetProject(name);
    caster.Shadow = &shadow;
    shadow.Shadowed = &caster;
    shadow.Position = caster.Position;
    SetFlags(shadow, ProjectFlag::NotLit);
    ClearFlags(shadow, kSimulated | kCollides);
    return shadow;
}

Project& AttachShadow(std::string_view name, Player& player) {
    Project& shadow = AttachChildProject(name, BodyOf(player));
    // Appended, so the moment of the call decides the shadow's part index.
    AddProjectToPlayer(player, shadow);
    SetFlags(shadow, ProjectFlag::Shadow);
    return shadow;
}
