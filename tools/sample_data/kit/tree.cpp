/*
 * Collects files, models and textures in three lists, each of which refuses a name it already has,
 * and writes the files and models out at the end. A model is finished before it is stored: its
 * faces without a texture are pointed at a swatch of their colour in one shared texture, which is
 * made for the first of them.
 */
#include "sample_data/kit/tree.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/files.h"
#include "sample_data/kit/objects_file.h"
#include "world/object_file.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace sample {
namespace {

// All plain colours share one texture, a grid of swatches.
constexpr const char* kSwatchTexture = "swatches.tga";
constexpr int kSwatchSheetSize = 256;
constexpr int kSwatchSize = 8;
// 256 / 8 gives 32 in a row and as many rows, so there is room for 1024 colours.
constexpr int kSwatchesInRow = kSwatchSheetSize / kSwatchSize;

// The pointer leads into the vector itself, so the next Add to the same list may leave it
// dangling.
template <typename List>
auto Find(List& list, std::string_view name) -> decltype(&list[0].Value) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return EqualsNoCase(entry.Name, name); });
    return found == list.end() ? nullptr : &found->Value;
}

template <typename T>
void Add(std::vector<Named<T>>& list, std::string_view name, T value, size_t fieldSize = SIZE_MAX) {
    if (Find(list, name)) FatalError("The sample tree gets %s twice", std::string(name).c_str());
    if (name.size() >= fieldSize) FatalError("The name %s is too long", std::string(name).c_str());
    list.push_back({std::string(name), std::move(value)});
}

// Plainly, without the game's care for a power cut: the tree can always be written again.
void WriteWithFolders(const std::string& path, ByteSpan bytes) {
    for (size_t end = path.find('\\'); end != path.npos; end = path.find('\\', end + 1)) {
        // For a\b\c.txt this makes a, then a\b. The result is ignored because the folder may exist
        // already; a real failure shows when the file is opened.
        mkdir(host::ResolvePath(path.substr(0, end)).value().c_str(), 0777);
    }
    std::FILE* file = std::fopen(host::ResolvePath(path).value().c_str(), "wb");
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1);
    // Closing can fail too, when buffered bytes are flushed, and it comes before the test of
    // `written` so that the file is closed even after a failed write.
    if (!file || std::fclose(file) != 0 || !written) FatalError("Could not write %s", path.c_str());
}

} // namespace

void Tree::AddFile(std::string_view path, Bytes bytes) { Add(FileList, path, std::move(bytes)); }

void Tree::AddText(std::string_view path, std::string_view text) {
    Bytes bytes;
    for (const char c : text) {
        if (c == '\n') bytes.push_back('\r');
        bytes.push_back(static_cast<uint8_t>(c));
    }
    AddFile(path, std::move(bytes));
}

void Tree::AddModel(std::string_view name, Model model) {
    for (Mesh* mesh : {&model.Shape, model.Middle ? &*model.Middle : nullptr, model.Far ? &*model.Far : nullptr}) {
        if (!mesh) continue;
        for (MeshFace& face : mesh->Faces) {
            if (face.Texture.empty()) GiveSwatch(face);
        }
    }
    Add(ModelList, name, std::move(model), kObjectNameSize);
}

void Tree::AddTexture(std::string_view name, Picture picture) {
    Add(TextureList, name, std::move(picture), kObjectNameSize);
}

const Model* Tree::FindModel(std::string_view name) const { return Find(ModelList, name); }

const Picture* Tree::FindTexture(std::string_view name) const { return Find(TextureList, name); }

void Tree::GiveSwatch(MeshFace& face) {
    if (Swatches.empty()) AddTexture(kSwatchTexture, Picture(kSwatchSheetSize, kSwatchSheetSize));
    // A colour not found gets the index one past the end, which is the next free swatch.
    const int swatch = static_cast<int>(std::ranges::find(Swatches, face.Colour) - Swatches.begin());
    const int column = swatch % kSwatchesInRow, row = swatch / kSwatchesInRow;
    if (swatch == std::ssize(Swatches)) {
        if (row == kSwatchesInRow) FatalError("The sample meshes have too many plain colours");
        Swatches.push_back(face.Colour);
        FillRect(*Find(TextureList, kSwatchTexture), column * kSwatchSize, row * kSwatchSize, kSwatchSize, kSwatchSize,
                 {face.Colour});
    }
    face.Texture = kSwatchTexture;
    face.Colour = kWhite;
    // Every corner gets the middle of the swatch, so the face has one even colour. Swatch 33 is
    // column 1, row 1, and 1.5 / 32 of 256 is pixel 12, halfway across pixels 8 to 15.
    face.TexCoords.assign(face.Corners.size(), {(column + 0.5f) / kSwatchesInRow, (row + 0.5f) / kSwatchesInRow});
}

void Tree::Write() const {
    for (const Named<Bytes>& file : FileList) WriteWithFolders(file.Name, file.Value);
    if (!ModelList.empty()) WriteWithFolders("objects.dat", ObjectsFile(ModelList));
}

} // namespace sample
