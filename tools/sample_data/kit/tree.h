// A data tree under construction: its meshes, its textures and all its other files.
#pragma once

#include "base/bytes.h"
#include "sample_data/kit/mesh.h"
#include "sample_data/kit/picture.h"

namespace sample {

template <typename T>
struct Named {
    std::string Name;
    T Value;
};

// Names are compared without regard to case, and giving one twice is fatal.
class Tree {
public:
    // The path is the game's own, with backslashes.
    void AddFile(std::string_view path, Bytes bytes);
    // Its lines get CRLF ends.
    void AddText(std::string_view path, std::string_view text);
    // Both names have at most 12 characters, a texture's with its ".tga".
    void AddModel(std::string_view name, Model model);
    void AddTexture(std::string_view name, Picture picture);

    // None when there is none yet.
    const Model* FindModel(std::string_view name) const;
    const Picture* FindTexture(std::string_view name) const;
    const std::vector<Named<Picture>>& Textures() const { return TextureList; }
    const std::vector<Named<Model>>& Models() const { return ModelList; }

    // Writes the files, and objects.dat when there are models, into the working directory. Textures only become files
    // when someone has added them as such.
    void Write() const;

private:
    void GiveSwatch(MeshFace& face);

    std::vector<Named<Bytes>> FileList;
    std::vector<Named<Model>> ModelList;
    std::vector<Named<Picture>> TextureList;
    std::vector<Rgb> Swatches;
};

} // namespace sample
