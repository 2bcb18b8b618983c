// objects.dat: the meshes of all project types, found by name and loaded on demand.
#pragma once

#include "world/project.h"

#include <optional>
#include <string_view>

// Reads the file on the first call. Returns the number of types.
int OpenObjectsDat();
int HashName(std::string_view name);

std::optional<int> FindDataIndex(std::string_view name);
// An unknown name is fatal.
int GetDataIndex(std::string_view name);
// Empty for a project without a mesh.
const char* GetDataIndexName(int dataindex);

// A type that the code names, looked up on first use: `static constinit TypeName kKnife{"knife"};`.
class TypeName {
public:
    constexpr TypeName(const char* name) : Text(name) {}

    const char* Name() const { return Text; }
    int Dataindex() const { return Index != kNoMesh ? Index : Index = GetDataIndex(Text); }
    bool Matches(const Project& project) const { return project.Dataindex == Dataindex(); }

private:
    const char* Text;
    mutable int Index = kNoMesh;
};

// A new, inactive project with the type's meshes as the file has them.
Project& LoadProjectByDataIndex(int dataindex);

// The edges of a type's nearest detail level, which only a landscape needs. Their numbers are not checked here.
struct EdgeInfo {
    struct Edge {
        uint16_t From = 0, To = 0; // vertex numbers
        uint8_t nFaces = 0;
    };
    std::vector<Edge> Edges;
    std::vector<uint16_t> FaceEdges; // for each face its corner count, then the edge that leaves each corner
};
EdgeInfo LoadProjectEdgeInfo(int dataindex);

void NormalizeTexCoords(Face& face);
// Does nothing for an object that has its normals.
void CalcVertexNormals(Object& object);
