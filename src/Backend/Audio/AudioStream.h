#pragma once

#include <AL/al.h>

#include <filesystem>

#include "Backend/Audio/SoundFile.h"

// One sound file playing in the current context, decoded a little ahead of what is heard.
class AudioStream {
 public:
  AudioStream(const std::filesystem::path& file, bool loop);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  void Play(float gain);
  // Call it each frame once the sound is no longer wanted; true when it has died away.
  bool FadeOut();

 private:
  int Get(ALenum property) const;
  void DropPlayed();
  void QueueChunk();

  SF_INFO info_{};
  SoundFile file_;  // until all of it is queued
  bool loop_;
  ALuint source_ = 0;
  int framesFading_ = 0;
};
