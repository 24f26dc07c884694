/*
 * Keeps one image with the run that produced it; the returned reference is to that member, so the
 * next differing run changes what it shows.
 */
#include "Platform/Ui/Text.h"

const TextImage& Text::Rendered(const TextRun& run, UiAssets& assets) {
  if (run != run_) {
    run_ = run;
    image_ = assets.RenderText(run);
  }
  return image_;
}
