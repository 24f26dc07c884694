#pragma once

#include <filesystem>
#include <memory>

// Sounds the voices of this thread's mixer.
class AudioOutput {
 public:
  // Through the default device, or not at all when there is none.
  AudioOutput();
  // Into a WAV file of floats, as far as Record is called. Throws a StartupError if it cannot be written.
  explicit AudioOutput(const std::filesystem::path& recording);
  ~AudioOutput();

  // Once a frame, after the world's step.
  void Update();
  // Updates, then mixes `seconds` more into the file. Returns their peak, which clips above 1.
  float Record(float seconds);
  // The mean square of the samples that the last Record mixed.
  float MeanSquare() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};
