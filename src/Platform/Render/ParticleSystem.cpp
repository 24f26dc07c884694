/*
 * Simulates particles that are born at the object and then move in world space. Play starts the
 * emission with a burst; Update moves the living, removes the expired and then adds what is due.
 * Emission and life end separately: after Stop, Update goes on until the last particle has
 * expired.
 */
#include "Platform/Render/ParticleSystem.h"

#include "Platform/Scene/Time.h"

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Mixes frame and position, so that systems enabled together in different places don't look
  // alike.
  chance_.seed(unsigned(Time::FrameCount() * 7919 + long(glm::dot(Object().Position(), Vec3(131, 17, 57)))));
  if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  // Playing already, it gives no second burst and doesn't restart the duration.
  if (std::exchange(emitting_, true)) return;
  elapsed_ = 0;
  Emit(settings.burst);
}

void ParticleSystem::Stop() {
  emitting_ = false;
}

void ParticleSystem::Update() {
  if (!IsAlive()) return;
  const float delta = Time::Delta();
  for (Particle& particle : particles_) {
    particle.age += delta;
    particle.velocity += settings.acceleration * delta;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting_) return;
  // Carries the fraction over, so that low rates aren't rounded away. At a rate of 12 and a delta
  // of 0.125, 1.5 are owed: one is born, and the 0.5 left makes two next time.
  owed_ += settings.rate * delta;
  const int due = int(owed_);
  owed_ -= float(due);
  Emit(due);
  elapsed_ += delta;
  // Without `loop`, a rate of 0 ends the emission at the first Update, leaving the burst to live
  // out.
  emitting_ = settings.loop || (settings.rate > 0 && elapsed_ < settings.duration);
}

float ParticleSystem::Draw(Vec2 range) {
  return Lerp(range.x, range.y, std::generate_canonical<float, 24>(chance_));
}

void ParticleSystem::Emit(int count) {
  const auto within = [&](Vec3 half) { return half * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})}; };
  for (int i = 0; i < count; ++i) {
    // Drawn first because the angle depends on it: a picture that doesn't spin starts upright,
    // others at a random angle.
    const float spin = Draw(settings.spin);
    particles_.push_back({.position = Object().TransformPoint(within(settings.area)),
                          .velocity = settings.velocity + within(settings.spread),
                          .age = 0,
                          .lifetime = Draw(settings.lifetime),
                          .size = Draw(settings.size),
                          .angle = spin == 0 ? 0 : Draw({0, 360}),
                          .spin = spin});
  }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  // With size 0.2 and an end scale of 3, the size is 0.4 at half its life.
  return particle.size * Lerp(1.f, settings.endScale, particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return color * Lerp(settings.startColor, settings.endColor, particle.age / particle.lifetime);
}

Bounds ParticleSystem::WorldBounds() const {
  // Starts from the object's position, so a system without particles still has a place.
  Bounds bounds{Object().Position(), Object().Position()};
  for (const Particle& particle : particles_) {
    const float size = SizeOf(particle);
    bounds = {glm::min(bounds.min, particle.position - size), glm::max(bounds.max, particle.position + size)};
  }
  return bounds;
}
