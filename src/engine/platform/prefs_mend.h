#pragma once

#include <functional>
#include <string>
#include <string_view>

// The mend of a damaged save `save.db`, in steps that a cut or a failure may end at any call. Each step leaves the
// folder in a state that the next attempt, in this run or at the next start, recognises and goes on from:
//
// 1. A sound database in memory that holds what still reads is written to `save.db.mending`, which is then renamed
//    `save.db.mended`: from here on, a whole mended copy is there, and no start removes it.
// 2. A name `save.db.damaged-N` that no file has, for the save and for each of its helper files, is recorded in the
//    link `save.db.mend`.
// 3. The save and each of its helpers are renamed to that name.
// 4. `save.db.mended` takes the save's name, and the link goes.
//
// A `save.db.mending` is never the only copy of anything, as the save is set aside only once it is whole.
namespace PrefsMend {

enum class Pending { None, MendedCopy, CannotTell };
// Before the save is read: tidies what a mend that is over left behind, and tells whether an earlier attempt got as
// far as a whole mended copy, which Replace then puts in the save's place.
Pending FindPending(const std::string& path);
// Where the mended copy lies meanwhile.
std::string MendedPath(const std::string& path);
// Sets the damaged save at `path` aside and puts the database `image` in its place, or goes on with a pending mend.
// Throws when a step fails, and the next call goes on from there. Returns the name of the original.
std::string Replace(const std::string& path, const std::string& image);

// For tests: told of each call of the mend and of its salvage that touches the disk before it is made, named as
// "rename save.db save.db.damaged-1". It may end the process there, or answer an error number for the call to fail
// with; 0 lets it be. From any thread.
void WatchCalls(std::function<int(std::string_view call)> watch);
// Makes such a call, `what` on `path` (and `other`), as the watch lets it: -1 with errno when it fails.
int Make(std::string_view what, const std::string& path, const std::function<int()>& call,
         const std::string& other = {});

}  // namespace PrefsMend
