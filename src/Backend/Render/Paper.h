#pragma once

#include "Backend/Gl/Objects.h"

// The sheet that everything is printed on, as a tile of 256 texels each way. Red is its grain, one texel a
// pixel; green is the blotches along which wet colour spreads; blue is the streaks of a dry brush.
Gl::Texture MakePaperTexture();
