/*
 * An owning libsndfile handle; unique_ptr never passes null to the closer.
 */
#pragma once

#include <sndfile.h>

#include <memory>

struct SoundFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;
