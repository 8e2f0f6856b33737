#pragma once
// Where a start from the desktop keeps its data: the program's folder in the user's XDG data
// folder, since a desktop start has no current directory worth keeping.

#include <string>

namespace vemoly {

// $XDG_DATA_HOME/vemoly, or $HOME/.local/share/vemoly when XDG_DATA_HOME is unset, empty or
// not an absolute path (the XDG base directory rules ignore such a value); the folder and its
// parents are created when missing. The arguments are the two variables, null when unset.
std::string UserDataDirectory(const char* xdgDataHome, const char* home);

}  // namespace vemoly
