/*
 * Creates a uniquely named folder and works in it, so relative file names land there, until the
 * destructor returns to the former folder and deletes it.
 */
#include "support/scratch_tree.h"

#include "base/fatal.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

ScratchTree::ScratchTree() : Folder(fs::temp_directory_path() / "varnok-XXXXXX"), PreviousFolder(fs::current_path()) {
    if (!mkdtemp(Folder.data())) FatalError("Could not make %s", Folder.c_str());
    fs::current_path(Folder);
}

ScratchTree::~ScratchTree() {
    std::error_code ignored;
    fs::current_path(PreviousFolder, ignored);
    fs::remove_all(Folder, ignored);
}

void ScratchTree::CopySampleTree() const {
    fs::copy(BuildFolder() + "/sample", Folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// From build/x/bin/test, two parents up give build/x.
std::string BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }
