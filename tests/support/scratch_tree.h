// A temporary folder that serves a test as its data tree.
#pragma once

#include <string>

// The working directory while it lives; removed with all its files afterwards.
class ScratchTree {
public:
    ScratchTree();
    ~ScratchTree();
    ScratchTree(const ScratchTree&) = delete;
    ScratchTree& operator=(const ScratchTree&) = delete;

    const std::string& Path() const { return Folder; }
    void CopySampleTree() const;

private:
    std::string Folder;
    std::string PreviousFolder;
};

// build/<preset>: the programs are in its bin, the sample tree in its sample.
std::string BuildFolder();
