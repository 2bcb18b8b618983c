/*
 * Takes the vertices of a project's displayed object from their own place R to camera space P and
 * sets their colours. After the checks one of three paths runs: an object already in camera axes
 * is just shifted, the landscape is turned and waved with its colours left alone, and other
 * objects are turned, coloured and perhaps lit. The results lie in the object's own vertices, so a
 * second project that shows the same object overwrites them.
 */
#include "world/vertex_transform.h"

#include "base/fatal.h"
#include "world/landscape.h"
#include "world/lighting.h"
#include "world/object_database.h"
#include "world/water.h"

#include <algorithm>

namespace {

// From object space into camera space.
struct Transform {
    Vec3 X, Y, Z; // where the object's axes point
    Vec3 Origin;

    // Leaves Origin out, which is what a normal needs, being a direction and not a place.
    Vec3 Turn(Vec3 v) const { return X * v.X + Y * v.Y + Z * v.Z; }
    Vec3 Apply(Vec3 v) const { return Origin + Turn(v); }
};

// Turns `first` toward `second` in their plane.
void Spin(Vec3& first, Vec3& second, float angle) {
    const float cosine = Cos(angle), sine = Sin(angle);
    // Kept aside because the next line still needs the old `first`. At a quarter turn `first`
    // becomes the old `second`, and `second` the old `first` negated.
    const Vec3 turned = first * cosine + second * sine;
    second = second * cosine - first * sine;
    first = turned;
}

// Only the first spin angle that is not 0 counts.
Transform RotateAxesToCamera(const Project& project) {
    Transform transform{project.Right.P, project.Up.P, project.Dof.P, project.Position.P};
    const auto [aboutDof, aboutUp, aboutRight] = project.SpinAngles;
    if (aboutDof != 0) {
        Spin(transform.Y, transform.X, aboutDof);
    } else if (aboutUp != 0) {
        Spin(transform.Z, transform.X, aboutUp);
    } else if (aboutRight != 0) {
        Spin(transform.Y, transform.Z, aboutRight);
    }
    return transform;
}

void CheckDisplayedObject(const Project& project) {
    // The landscape may lack PreLitInt, since its own path leaves the colours alone. A count of 0
    // passes here too, but then the size check below lets through just an object without vertices.
    if (project.PreLitInt.empty() && project.nTotalVertices != 0 && project.ProInx != gLandView) {
        FatalError("ProjectToCameraSpace() PreLitInt==NULL Project->nTotalVertices=%d di=%d", project.nTotalVertices,
                   project.Dataindex);
    }
    if (!project.DisplayedObject) FatalError("Object NULL in ProjectToCameraSpace().");
    const size_t nVertices = project.DisplayedObject->Vertices.size();
    if (project.nTotalVertices < nVertices) {
        FatalError("ProjectToCameraSpace() di=%s %d %zu", GetDataIndexName(project.Dataindex), project.nTotalVertices,
                   nVertices);
    }
}

uint8_t LitChannel(uint8_t preLit, float facing, int least, float ambient) {
    // A surface turned away from the light gets no direct part, but still its pre-lit colour and
    // the floor. With preLit 60, least 55, facing 0.5 and ambient 1, direct is 0.5 * 200 = 100 and
    // the channel becomes 215.
    const int direct = facing > 0 ? ToInt(facing * static_cast<float>(255 - least) * ambient) : 0;
    return static_cast<uint8_t>(std::clamp(preLit + direct + least, 0, 255));
}

void AddDirectionalLight(const Object& object, const Transform& transform) {
    const LightFloor least = MinLightColour;
    const ColourFactors ambient = AmbientColour;
    // The P form, because the normals are turned into camera space before the two are compared.
    const Vec3 light = LightDirection.P;
    for (size_t i = 0; i < object.Normals.size(); ++i) {
        const float facing = Dot(light, transform.Turn(object.Normals[i]));
        Rgb& colour = VertexAt(object, i).Colour;
        colour = {LitChannel(colour.Red, facing, least.Red, ambient.Red),
                  LitChannel(colour.Green, facing, least.Green, ambient.Green),
                  LitChannel(colour.Blue, facing, least.Blue, ambient.Blue)};
    }
}

} // namespace

void ProjectToCameraSpace(Project& project) {
    CheckDisplayedObject(project);
    const Object& object = *project.DisplayedObject;
    if (project.Flags.Has(ProjectFlag::InCameraAxes)) {
        ForEachVertex(object, [&](Vertex& vertex) {
            vertex.P = vertex.R + project.Position.P;
            vertex.Colour = project.PreLitInt[vertex.Index];
        });
        return;
    }

    const Transform transform = RotateAxesToCamera(project);
    if (project.ProInx == gLandView) {
        ForEachVertex(object, [&](Vertex& vertex) { vertex.P = transform.Apply(WithWave(vertex)); });
        return;
    }

    const bool lit = !project.Flags.Has(ProjectFlag::NotLit);
    ForEachVertex(object, [&](Vertex& vertex) {
        vertex.P = transform.Apply(vertex.R);
        vertex.Colour = lit ? project.PreLitInt[vertex.Index] : kWhite;
    });
    // Adds to the colours that the loop above has just stored, so it has to come after it.
    if (lit) AddDirectionalLight(object, transform);
}
