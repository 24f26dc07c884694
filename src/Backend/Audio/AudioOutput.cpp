/*
 * Keeps an AudioStream for each voice of the mixer and plays them in an OpenAL context, on the
 * default device or on a loopback device whose mix goes to a file. Update matches streams to
 * voices by id. Record calls it first, then renders the next stretch of sound, writes it and
 * measures it. Both constructors build the same State, which owns the device, the context and the
 * streams.
 */
#include "Backend/Audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Backend/Audio/AudioStream.h"
#include "Backend/QuietTerminal.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Content.h"

namespace {

constexpr int kRecordingRate = 44100;
constexpr int kRecordingChannels = 2;

// The limiter is off so that a recording shows a mix that is too loud.
constexpr ALCint kRecordingFormat[] = {ALC_FREQUENCY,
                                       kRecordingRate,
                                       ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_OUTPUT_LIMITER_SOFT,
                                       ALC_FALSE,
                                       0};

ALCdevice* OpenQuietly() {
  const QuietTerminal quiet;
  return alcOpenDevice(nullptr);
}

}  // namespace

struct AudioOutput::State {
  State(ALCdevice* opened, const ALCint* format)
      : device(opened, alcCloseDevice),
        context(opened ? alcCreateContext(opened, format) : nullptr, alcDestroyContext) {
    if (context) alcMakeContextCurrent(context.get());
  }

  ~State() {
    // Streams delete their sources through the current context, so they go first. The members then
    // die in reverse order, the context before its device.
    streams.clear();
    alcMakeContextCurrent(nullptr);
  }

  std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device;
  std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context;
  std::map<long, AudioStream> streams;  // by the id of their voice
  SoundFile recording;
  double framesOwed = 0;
  float meanSquare = 0;
};

AudioOutput::AudioOutput() : state_(std::make_unique<State>(OpenQuietly(), nullptr)) {
  if (!state_->context) Log::Debug("There is no sound device, so the game is silent");
}

AudioOutput::AudioOutput(const std::filesystem::path& recording)
    : state_(std::make_unique<State>(alcLoopbackOpenDeviceSOFT(nullptr), kRecordingFormat)) {
  SF_INFO info{.samplerate = kRecordingRate,
               .channels = kRecordingChannels,
               .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
  state_->recording.reset(sf_open(recording.c_str(), SFM_WRITE, &info));
  if (!state_->context || !state_->recording)
    throw StartupError("Cannot record sound to " + recording.string());
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update() {
  if (!state_->context) return;
  const AudioMixer& mixer = Service<AudioMixer>();
  auto& streams = state_->streams;
  for (auto stream = streams.begin(); stream != streams.end();) {
    const bool wanted = std::ranges::count(mixer.Voices(), stream->first, &AudioMixer::Voice::id) > 0;
    // A stream whose voice is gone stays until FadeOut says it has died away. Erasing returns the
    // next iterator, so the loop never steps on from a removed entry.
    stream = !wanted && stream->second.FadeOut() ? streams.erase(stream) : std::next(stream);
  }
  for (const AudioMixer::Voice& voice : mixer.Voices()) {
    // A stream is built only for an id that has none yet; for the others this just passes on the
    // current gain.
    streams.try_emplace(voice.id, voice.clip.File(), voice.loop).first->second.Play(mixer.Gain(voice));
  }
}

float AudioOutput::Record(float seconds) {
  Update();
  // Only whole frames can be rendered, so the fraction is carried over: 1/64 of a second owes
  // 689.0625 frames, renders 689 and leaves 0.0625 for the next call.
  state_->framesOwed += double(seconds) * kRecordingRate;
  const int frames = int(state_->framesOwed);
  state_->framesOwed -= frames;
  std::vector<float> samples(size_t(frames) * kRecordingChannels);
  alcRenderSamplesSOFT(state_->device.get(), samples.data(), frames);
  if (sf_writef_float(state_->recording.get(), samples.data(), frames) != frames) {
    Log::Error("The recording was cut short: {}", sf_strerror(state_->recording.get()));
  }
  float peak = 0;
  double squares = 0;
  for (const float sample : samples) {
    peak = std::max(peak, std::abs(sample));
    squares += double(sample) * sample;
  }
  // A call too short for one frame has no samples, and gives 0 rather than a division by zero.
  state_->meanSquare = samples.empty() ? 0 : float(squares / double(samples.size()));
  return peak;
}

float AudioOutput::MeanSquare() const {
  return state_->meanSquare;
}
