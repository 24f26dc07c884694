#include "Backend/Audio/AudioStream.h"

#include <AL/alext.h>

#include <vector>

#include "Platform/Core/Log.h"

namespace {

constexpr int kChunksASecond = 5;
constexpr int kChunksAhead = 10;  // enough to play on while a scene loads
constexpr int kChunksAFrame = 2;
constexpr int kFramesToFade = 3;

}  // namespace

AudioStream::AudioStream(const std::filesystem::path& file, bool loop)
    : file_(sf_open(file.c_str(), SFM_READ, &info_)), loop_(loop) {
  if (!file_ || info_.channels > 2) {
    Log::Debug("Cannot play {}", file.string());
    file_.reset();
  }
  alGenSources(1, &source_);
  alSourcef(source_, AL_MAX_GAIN, 4);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AudioStream::~AudioStream() {
  alSourceStop(source_);
  DropPlayed();
  alDeleteSources(1, &source_);
}

void AudioStream::Play(float gain) {
  alSourcef(source_, AL_GAIN, gain);
  // Asked first: a source that runs dry later in this call still holds played chunks, and must not restart.
  const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
  DropPlayed();
  for (int i = 0; i < kChunksAFrame && file_ && Get(AL_BUFFERS_QUEUED) < kChunksAhead; ++i) QueueChunk();
  if (!playing && Get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

bool AudioStream::FadeOut() {
  DropPlayed();
  // The device runs a little behind the game, so the last chunk of a sound that ended by itself plays out.
  if (!file_ && Get(AL_BUFFERS_QUEUED) <= 1) return Get(AL_SOURCE_STATE) != AL_PLAYING;
  alSourcef(source_, AL_GAIN, 0);
  return ++framesFading_ > kFramesToFade;
}

int AudioStream::Get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

void AudioStream::DropPlayed() {
  for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

void AudioStream::QueueChunk() {
  const sf_count_t wanted = info_.samplerate / kChunksASecond;
  std::vector<float> samples(size_t(wanted * info_.channels));
  sf_count_t got = sf_readf_float(file_.get(), samples.data(), wanted);
  while (loop_ && got < wanted && sf_seek(file_.get(), 0, SEEK_SET) == 0) {
    const sf_count_t more = sf_readf_float(file_.get(), &samples[size_t(got * info_.channels)], wanted - got);
    if (more == 0) break;
    got += more;
  }
  if (got < wanted) file_.reset();
  if (got == 0) return;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, info_.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
               samples.data(), ALsizei(size_t(got * info_.channels) * sizeof(float)), info_.samplerate);
  alSourceQueueBuffers(source_, 1, &buffer);
}
