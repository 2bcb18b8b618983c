// What a level needed last time, written down so that its next start can prepare it in advance.
#pragma once

#include <string_view>

// How many projects and sets of detail objects there are of each type.
void SaveProjectList(std::string_view path);
void LoadProjectList(std::string_view path);

// The land face under each project. Loading returns PMax as it was at the time of saving; 0 without a usable file.
void SaveFace_Cache(std::string_view path);
int LoadFace_Cache(std::string_view path);
