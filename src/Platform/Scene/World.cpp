/*
 * Holds one thread's world and drives its frames. Step advances the clock, then runs fixed steps,
 * updates, routines, late updates, destruction and scene loading in a set order. The thread-local
 * `current` lets the free functions for time, random numbers and services reach that world's
 * state. The service table finds a service by a slot number per type, while a separate list owns
 * the services.
 */
#include "Platform/Scene/World.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <random>

#include "Platform/Input/Input.h"
#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Random.h"
#include "Platform/Scene/Scheduler.h"
#include "Platform/Scene/Signal.h"
#include "Platform/Scene/Time.h"

namespace {

constexpr float kLongestFrame = 0.25f;
constexpr float kLoadedProgress = 0.9f;
constexpr float kProgressPerFrame = 0.3f;

struct Clock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  float fixedDebt = 0;
  long frame = 0;
};

thread_local World* currentWorld = nullptr;
thread_local World::State* current = nullptr;

}  // namespace

struct World::State {
  Folders folders;
  Clock clock;
  std::mt19937_64 chance;
  // Indexed by ServiceTable slot and not owning; null where this world has no such service.
  std::vector<WorldService*> slots;
  // Owns the services, oldest first; the destructor empties it from the back.
  std::vector<std::unique_ptr<WorldService>> services;
  std::map<std::string, SceneBuilder> scenes;
  std::string sceneName;
  std::string nextScene;
  std::shared_ptr<SceneLoad> load;
  bool busy = false;

  void Notify(void (WorldService::*callback)()) {
    // By index: a callback may bring another service to life.
    for (size_t i = 0; i < services.size(); ++i) {
      RunGuarded(nullptr, [&] { (*services[i].*callback)(); });
    }
  }

  void AdvanceClock(float realSeconds) {
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.realNow += realSeconds;
    // The cap comes before scaling: a 2-second stall at scale 1 moves game time by 0.25, about 12
    // fixed steps, while real time gets the full 2.
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.now += clock.delta;
    clock.fixedDebt += clock.delta;
  }

  void RunFixedSteps() {
    // FixedUpdate sees the fixed step as Delta, and the frame's own value returns afterwards. Debt
    // below one step carries over: 0.05 seconds runs two steps and leaves about 0.01.
    const float delta = std::exchange(clock.delta, Time::kFixedStep);
    while (clock.fixedDebt >= Time::kFixedStep) {
      clock.fixedDebt -= Time::kFixedStep;
      Service<Lifecycle>().FixedUpdate();
    }
    clock.delta = delta;
  }

  // A new load climbs through 0.3, 0.6 and 0.9 in three frames and changes the scene on the
  // fourth, or later if activation is held.
  void AdvanceLoad() {
    if (!load) return;
    if (load->progress < kLoadedProgress) {
      load->progress = std::min(kLoadedProgress, load->progress + kProgressPerFrame);
    } else if (load->allowActivation) {
      ChangeScene();
    }
  }

  // The pending load is cleared before building, so one requested by the new scene's own code
  // survives for a later frame.
  void ChangeScene() {
    *std::exchange(load, nullptr) = {.progress = 1, .isDone = true};
    Lifecycle& lifecycle = Service<Lifecycle>();
    lifecycle.DestroyScene(false);
    sceneName = nextScene;
    lifecycle.Build(lifecycle.Root(), [&] { scenes.at(sceneName)(lifecycle.Root()); });
    lifecycle.StartPending();
  }
};

World::World(Folders folders, uint64_t seed) : state_(std::make_unique<State>()) {
  if (current) throw std::logic_error("This thread already runs a world");
  state_->folders = std::move(folders);
  state_->chance.seed(seed);
  // Set before the services below are made, because ServiceTable::Put needs a current world.
  currentWorld = this;
  current = state_.get();
  Service<Lifecycle>();
  Service<Scheduler>();
  Service<Input>();
}

// The scene goes first, while the services still exist. Each service then leaves the table before
// it is destroyed, so TryService in its destructor gives null for itself but still finds older
// ones.
World::~World() {
  Service<Lifecycle>().DestroyScene(true);
  while (!state_->services.empty()) {
    const std::unique_ptr<WorldService> last = std::move(state_->services.back());
    state_->services.pop_back();
    std::ranges::replace(state_->slots, last.get(), nullptr);
  }
  currentWorld = nullptr;
  current = nullptr;
}

World& World::Current() {
  if (!currentWorld) throw std::logic_error("This thread runs no world");
  return *currentWorld;
}

const Folders& World::GetFolders() const {
  return state_->folders;
}

SceneObject& World::Root() {
  return Service<Lifecycle>().Root();
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  state_->scenes[std::move(name)] = std::move(builder);
}

void World::LoadScene(const std::string& name) {
  LoadSceneAsync(name)->progress = kLoadedProgress;
  // Inside a frame or a scene change the load is left to AdvanceLoad, which can activate it on its
  // next run because progress is already at 0.9.
  if (std::exchange(state_->busy, true)) return;
  state_->ChangeScene();
  state_->busy = false;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
  // Checked before anything changes, so an unknown name leaves a pending load intact.
  if (!state_->scenes.contains(name)) throw MissingReference(fmt::format("No scene \"{}\"", name));
  state_->nextScene = name;
  state_->load = std::make_shared<SceneLoad>();
  return state_->load;
}

const std::string& World::SceneName() const {
  return state_->sceneName;
}

void World::Build(const SceneBuilder& builder) {
  Service<Lifecycle>().Build(Root(), [&] { builder(Root()); });
}

void World::Step(float realSeconds) {
  Lifecycle& lifecycle = Service<Lifecycle>();
  state_->busy = true;
  state_->AdvanceClock(realSeconds);
  lifecycle.StartPending();
  state_->Notify(&WorldService::BeginFrame);
  state_->RunFixedSteps();
  lifecycle.Update();
  Service<Scheduler>().ResumeDue(false);
  state_->Notify(&WorldService::AfterUpdate);
  lifecycle.LateUpdate();
  Service<Scheduler>().ResumeDue(true);
  lifecycle.DestroyDoomed();
  state_->AdvanceLoad();
  state_->Notify(&WorldService::EndFrame);
  state_->busy = false;
}

size_t ServiceTable::NextSlot() {
  // A type has the same slot in the worlds of all threads, hence the atomic counter.
  static std::atomic<size_t> next;
  return next++;
}

WorldService* ServiceTable::At(size_t slot) {
  return current && slot < current->slots.size() ? current->slots[slot] : nullptr;
}

void ServiceTable::Put(size_t slot, std::unique_ptr<WorldService> service) {
  // Called for its exception when this thread has no world.
  World::Current();
  if (slot >= current->slots.size()) current->slots.resize(slot + 1);
  // The slot already holds the new service when the old one is destroyed.
  const WorldService* replaced = std::exchange(current->slots[slot], service.get());
  std::erase_if(current->services, [&](const auto& other) { return other.get() == replaced; });
  current->services.push_back(std::move(service));
}

void ServiceTable::Fail(const std::type_info& type) {
  throw MissingReference(fmt::format("This world was given no {}", TypeName(type)));
}

namespace Time {

float Delta() {
  return current->clock.delta;
}

// Services also run outside any world, in tools and tests, where no time passes between frames.
float RealDelta() {
  return current ? current->clock.realDelta : 0;
}

bool FollowsAStop() {
  return RealDelta() >= kStoppedSeconds;
}

double Now() {
  return current->clock.now;
}

double RealNow() {
  return current->clock.realNow;
}

long FrameCount() {
  return current->clock.frame;
}

float Scale() {
  return current->clock.scale;
}

void SetScale(float scale) {
  // Zero freezes scaled time while real time runs on; AdvanceClock applies a change from the next
  // frame.
  current->clock.scale = std::max(scale, 0.f);
}

}  // namespace Time

namespace Random {

int Range(int from, int below) {
  // Half-open: Range(0, 3) gives 0, 1 or 2. An empty range returns `from` without drawing a
  // number.
  return below <= from ? from : std::uniform_int_distribution(from, below - 1)(current->chance);
}

float Range(float from, float to) {
  return from + (to - from) * std::generate_canonical<float, 24>(current->chance);
}

}  // namespace Random
