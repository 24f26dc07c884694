/*
 * Clips move from playlist to played as they sound, and all move back as soon as playlist is
 * empty.
 */
#include "Audio/Scripts/ClipCycle.h"

#include "Scripts/MyExtensions.h"

AudioClip DrawClip(const std::vector<AudioClip>& clips) {
  return clips.empty() ? AudioClip() : MyExtensions::PickOne(clips);
}

void ClipCycle::ShufflePlaylist() {
  MyExtensions::Shuffle(playlist);
}

void ClipCycle::AvoidTwiceSameAudioClip(AudioClip clip) {
  MyExtensions::RemoveFirst(playlist, clip);
  played.push_back(std::move(clip));
  // A list of one clip refills at once, so that clip is drawn again next time.
  if (playlist.empty()) ResetPlaylist();
}

void ClipCycle::ResetPlaylist() {
  playlist.insert(playlist.end(), played.begin(), played.end());
  played = std::vector<AudioClip>();
}

bool ClipCycle::PlayNext() {
  if (playlist.empty()) return false;
  updateClip = DrawClip(playlist);
  audioSource->PlayOneShot(updateClip);
  AvoidTwiceSameAudioClip(updateClip);
  return true;
}
