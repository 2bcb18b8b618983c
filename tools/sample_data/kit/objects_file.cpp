/*
 * Lays out a set of models as one binary file: a directory of types with offsets, the list of
 * texture names, then the records of the types. The records are written first into a buffer of
 * their own, because only they show which textures are used, and the length of that list shifts
 * every offset. RecordWriter carries the buffer and the texture list from one type to the next,
 * and an EdgeTable lives for a single instance.
 */
#include "sample_data/kit/objects_file.h"

#include "base/fatal.h"
#include "base/text.h"
#include "world/object_file.h"

#include <algorithm>
#include <map>
#include <utility>

namespace sample {
namespace {

struct EdgeTable {
    struct Edge {
        int From, To, Faces;
    };

    // The number of the edge between two vertices, which one more face now shares.
    int Share(int from, int to) {
        // Sorting the two vertices lets 3 to 7 and 7 to 3 find the same edge; it keeps the
        // direction of the face that came first. The number offered is the index that the edge
        // gets in Edges, so the two containers must grow together.
        const auto [place, isNew] = Numbers.emplace(std::minmax(from, to), static_cast<int>(Edges.size()));
        if (isNew) Edges.push_back({from, to, 0});
        ++Edges[place->second].Faces;
        return place->second;
    }

    std::vector<Edge> Edges;
    std::map<std::pair<int, int>, int> Numbers;
};

uint8_t FileBitsOf(FaceFlags flags) {
    // The detail slot sits just above the bits that have a flag each.
    int bits = DetailSlotOf(flags) << std::size(kFlagOfFileBit);
    for (size_t bit = 0; bit < std::size(kFlagOfFileBit); ++bit) bits |= flags.Has(kFlagOfFileBit[bit]) << bit;
    return static_cast<uint8_t>(bits);
}

class RecordWriter {
public:
    // A type's record holds the vertices of all detail levels in one list, three instances that
    // index into it, then the collision mesh with a list of its own.
    void WriteType(const Named<Model>& named) {
        const Model& model = named.Value;
        const Mesh none;
        const Mesh& middle = model.Middle ? *model.Middle : none;
        const Mesh& far = model.Far ? *model.Far : none;
        WriteVertices(named.Name, {&model.Shape, &middle, &far});

        const Mesh* level = &model.Shape;
        size_t base = 0, end = model.Shape.Vertices.size();
        // Only this instance can have edges. Its base is 0, so the vertex numbers in its edge
        // table need no shift.
        WriteInstance(*level, base, model.WithEdges, true);
        // A level that is absent repeats the instance before it, with the same base. With 8
        // vertices in the shape, no middle and 4 in the far mesh, the middle is the shape at base
        // 0 and the far one starts at base 8.
        for (const std::optional<Mesh>* own : {&model.Middle, &model.Far}) {
            if (*own) {
                level = &**own;
                base = std::exchange(end, end + level->Vertices.size());
            }
            WriteInstance(*level, base, false, true);
        }
        WriteVertices(named.Name, {&model.Collision});
        // Written as untextured, so that textures named by collision faces do not enter the list.
        WriteInstance(model.Collision, 0, false, false);
    }

    ByteWriter Out;
    // In order of first use; a face stores its texture's position here.
    std::vector<std::string> Textures;

private:
    void WriteVertices(const std::string& name, std::initializer_list<const Mesh*> meshes) {
        size_t count = 0;
        for (const Mesh* mesh : meshes) count += mesh->Vertices.size();
        // Faces store their corners in 16 bits, base included.
        if (count > UINT16_MAX) FatalError("The mesh %s has too many vertices", name.c_str());
        Out.U32(static_cast<uint32_t>(count));
        for (const Mesh* mesh : meshes) {
            for (const Vec3 vertex : mesh->Vertices) Out.Xyz(vertex);
        }
    }

    void WriteInstance(const Mesh& mesh, size_t base, bool withEdges, bool textured) {
        EdgeTable table;
        // The edges precede the faces in the file but are complete only after the last face, so
        // the faces wait here.
        ByteWriter faces;
        for (const MeshFace& face : mesh.Faces) {
            const size_t count = face.Corners.size();
            faces.U8(static_cast<uint8_t>(count));
            for (size_t i = 0; i < count; ++i) {
                // Side i runs from corner i to the next, and the last one back to the first: in a
                // square, from corner 3 to corner 0.
                faces.U16(withEdges ? table.Share(face.Corners[i], face.Corners[(i + 1) % count]) : 0);
            }
            for (const int corner : face.Corners) faces.U16(static_cast<uint16_t>(base + corner));
            WriteStyle(faces, face, textured && !face.Texture.empty());
        }
        if (table.Edges.size() > UINT16_MAX) FatalError("A landscape has too many edges");

        Out.U32(static_cast<uint32_t>(table.Edges.size()));
        for (const EdgeTable::Edge& edge : table.Edges) {
            Out.U16(static_cast<uint16_t>(edge.From));
            Out.U16(static_cast<uint16_t>(edge.To));
            Out.U8(static_cast<uint8_t>(edge.Faces));
        }
        Out.U32(static_cast<uint32_t>(mesh.Faces.size()));
        Out.Append(faces.Data());
    }

    void WriteStyle(ByteWriter& out, const MeshFace& face, bool textured) {
        out.Colour(face.Colour);
        // The file holds transparency, so an opaque 255 becomes 0.
        out.U8(255 - face.Alpha);
        out.U8(FileBitsOf(face.Flags));
        out.Zeros(1);
        out.U16(textured ? TextureIndex(face.Texture) : kUntextured);
        // An untextured face ends here, without coordinates, so the length of a face's entry
        // depends on its texture.
        if (!textured) return;
        for (const TexCoord& place : face.TexCoords) {
            out.F32(place.U);
            out.F32(place.V);
        }
    }

    uint16_t TextureIndex(const std::string& name) {
        // Taken as a number before the list grows, since adding a name may invalidate iterators.
        // For a new name it equals the old size, which is where the name goes.
        const auto index = std::ranges::find(Textures, name) - Textures.begin();
        if (index == std::ssize(Textures)) Textures.push_back(name);
        return static_cast<uint16_t>(index);
    }
};

} // namespace

Bytes ObjectsFile(const std::vector<Named<Model>>& models) {
    RecordWriter records;
    std::vector<size_t> offsets;
    for (const Named<Model>& model : models) {
        // Counted from the start of the records, as the length of the head is not known yet.
        offsets.push_back(records.Out.Size());
        records.WriteType(model);
    }

    // Two counts of 4 bytes, a name and an offset for each type, and a name for each texture. Two
    // types and three textures take 16 bytes plus five names. It must match what is written below,
    // or every offset would be wrong.
    const size_t headSize = 4 + models.size() * (kObjectNameSize + 4) + 4 + records.Textures.size() * kObjectNameSize;
    ByteWriter file;
    file.U32(static_cast<uint32_t>(models.size()));
    for (size_t i = 0; i < models.size(); ++i) {
        file.Text(models[i].Name, kObjectNameSize);
        file.U32(static_cast<uint32_t>(headSize + offsets[i]));
    }
    file.U32(static_cast<uint32_t>(records.Textures.size()));
    for (const std::string& name : records.Textures) file.Text(name, kObjectNameSize);
    file.Append(records.Out.Data());
    return file.Data();
}

} // namespace sample
