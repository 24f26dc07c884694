#include "Audio/Scripts/SoundParticleScript.h"

#include "Audio/Scripts/ClipCycle.h"
#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Render/ParticleSystem.h"

void SoundParticleScript::Update() {
  if (!OnBirthSound && !OnDeathSound && OnBirthSoundtab.empty()) return;
  const int count = Get<ParticleSystem>()->ParticleCount();
  const int before = std::exchange(_numberOfParticles, count);
  if (OnDeathSound && count < before) {
    Sound(OnDeathSound);
  } else if (OnBirthSound && count > before) {
    Sound(OnBirthSound);
  } else if (!OnBirthSoundtab.empty()) {
    SoundBurst(count > before);
  }
}

// A random list on the same object replaces the clip, and never overlaps itself.
void SoundParticleScript::Sound(const AudioClip& clip) {
  const Ref<AudioSource> source = Get<AudioSource>();
  const Ref<RandomSoundScript> list = TryGet<RandomSoundScript>();
  if (!list) return source->PlayOneShot(clip);
  if (!source->IsPlaying()) list->PlaySound();
}

// A burst that grows over several frames sounds once.
void SoundParticleScript::SoundBurst(bool growing) {
  if (growing && !isExploding) Get<AudioSource>()->PlayOneShot(DrawClip(OnBirthSoundtab));
  isExploding = growing;
}
