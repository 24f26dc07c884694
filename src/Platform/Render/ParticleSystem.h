#pragma once

#include <random>
#include <vector>

#include "Platform/Render/Renderer.h"

// Pictures that face the camera, born at the object and flying on in world space. Each Vec2 of the
// settings is a range to draw from.
class ParticleSystem : public Renderer {
 public:
  struct Settings {
    Picture picture;  // a soft disc when empty
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1;  // of the emission, without `loop`
    float rate = 0;      // a second
    int burst = 0;       // at Play
    Vec2 lifetime{1, 1};
    Vec2 size{0.2f, 0.2f};
    float endScale = 1;
    Vec2 spin{0, 0};  // degrees a second
    Vec3 area;        // half extents of the box of births, in the object's axes
    Vec3 velocity;
    Vec3 spread;  // added to the velocity, ± on each axis
    Vec3 acceleration;
    Color startColor = kWhite;
    Color endColor{1, 1, 1, 0};
  };

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age, lifetime, size, angle, spin;
  };

  explicit ParticleSystem(Settings settings) : Renderer(Kind::Particles), settings(std::move(settings)) {}
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Play();
  void Stop();  // the particles already born live on
  bool IsPlaying() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return int(particles_.size()); }

  Bounds WorldBounds() const override;
  const std::vector<Particle>& Particles() const { return particles_; }
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

  Settings settings;

 private:
  void Emit(int count);
  float Draw(Vec2 range);

  std::vector<Particle> particles_;
  std::minstd_rand chance_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};
