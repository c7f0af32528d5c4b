#pragma once

#include <string>

// SQLite reads a write-ahead log up to its first damaged frame, or not at all when its header is damaged, says nothing,
// and its next commit goes over what it left. Says why commits of the log at `path` would be lost so; empty when none
// would be.
std::string FindLostCommits(const std::string& path);
