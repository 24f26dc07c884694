#pragma once

#include <filesystem>

// Renders the sound of a solo match, from the menu to the podium, into a WAV file, and prints its peak, its
// longest silence and the peak of each screen. On the way it works the menu's volume slider and mute
// buttons and the match's mute buttons by hand, and prints the levels heard before and after each. Returns
// the exit status: a failure, named in one line, when it clips, a screen stays silent, or a control does
// not act on what is heard as it should.
int RunListen(const std::filesystem::path& file);
