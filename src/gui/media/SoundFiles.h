#pragma once
// The program's tunes and sounds travel inside the program and are written into the
// program directory where they are missing, so that a fresh install plays them; files the
// user has put there stay as they are.

#include <string>

namespace vemoly::gui {

void InstallSoundFiles(const std::string& programDirectory);

}  // namespace vemoly::gui
