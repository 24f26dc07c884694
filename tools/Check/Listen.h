#pragma once

#include <filesystem>

// Renders the sound of a solo match, from the menu to the podium, into a WAV file, and prints its peak and
// its longest silence. Returns the exit status: a failure when it clips or a screen stays silent.
int RunListen(const std::filesystem::path& file);
