/*
 * Drives the game frame by frame. A step reads the system's events, advances the world by the time
 * that has passed, carries out what the game asked of the window, then draws, updates the sound
 * and sleeps until the next frame is due. The Device service carries state both ways: sizes, the
 * close button and system functions go in, and wishes such as full screen, frame rate and quitting
 * come out.
 */
#include "Backend/Window/Application.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "Backend/Audio/AudioOutput.h"
#include "Backend/Images/Images.h"
#include "Backend/Window/Desktop.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Content.h"
#include "Platform/Storage/Files.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/UiEvents.h"

namespace {

// Frames per second when the game sets no target above zero.
constexpr int kRateWithoutTarget = 60;
constexpr std::string_view kIcon = "pictures/stations/temple.png";

}  // namespace

Application::Application(World& world)
    : world_(world), window_(Window::Kind::Desktop, Service<Device>().screenSize) {
  if (const auto icon = Images::Decode(Files::Read(ContentPath(kIcon)).value_or(""))) window_.SetIcon(*icon);
  Device& device = Service<Device>();
  // The window may have been shrunk to fit the display, so its real size replaces the one that was
  // asked for.
  device.screenSize = window_.PixelSize();
  device.country = Desktop::Country();
  device.openUrl = Desktop::OpenWebAddress;
  device.readClipboard = Desktop::ReadClipboard;
  // Holds a pointer to this object, so it may be called only while the Application lives.
  device.captureScreen = [this] { return renderer_.Capture(); };
  device.decodeImage = Images::Decode;
  device.encodeJpg = Images::EncodeJpg;
}

// Defined here because the header only declares AudioOutput, and deleting it needs the whole type.
Application::~Application() = default;

void Application::Run() {
  while (!IsDone()) Step();
}

bool Application::IsDone() const {
  return Service<Device>().quitRequested;
}

void Application::Step() {
  // A time still at its default marks the first step. Without this the world would be advanced by
  // all the time since the clock's zero point.
  if (lastFrame_ == Clock::time_point{}) lastFrame_ = frameDue_ = Clock::now();
  ReadEvents();
  const Clock::time_point now = Clock::now();
  world_.Step(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
  FollowRequests();
  // A minimised window skips only the drawing: the world, the sound and the pacing go on.
  if (!window_.IsMinimised()) {
    renderer_.Draw();
    window_.Present();
  }
  PlaySound();
  WaitForNextFrame();
}

void Application::ReadEvents() {
  Device& device = Service<Device>();
  SDL_PumpEvents();
  // Set before the events are translated, since the translator turns positions over with this
  // height.
  events_.windowSize = device.screenSize = window_.PixelSize();
  events_.pixelsPerPoint = window_.PixelsPerPoint();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // The window's close button is the game's to answer; a signal or the session's end quits at once.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
      device.closePressed = true;
    if (event.type == SDL_QUIT) device.quitRequested = true;
    if (std::optional<InputEvent> input = events_.Translate(event)) Service<Input>().Push(std::move(*input));
  }
}

void Application::FollowRequests() {
  const Device& device = Service<Device>();
  // Repeated in each frame; the window returns at once when the wish has not changed.
  window_.SetFullScreen(device.fullScreen);
  (device.neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
  FollowTextInput();
}

void Application::FollowTextInput() {
  const Ref<InputField> field = Service<UiEvents>().Focused();
  if (bool(field) != bool(SDL_IsTextInputActive())) (field ? SDL_StartTextInput : SDL_StopTextInput)();
  // The system shows its list of candidates for composed text beside this.
  if (const std::optional<Rect> box = field ? UiEvents::ScreenRect(field->Object()) : std::nullopt) {
    // Boxes count pixels up from the bottom, while SDL wants points down from the top. With a
    // height of 720, 2 pixels per point and a box whose left is 100 and top is 200, the corner is
    // (50, 260).
    const glm::ivec2 corner = Vec2(box->min.x, events_.windowSize.y - box->max.y) / events_.pixelsPerPoint;
    const glm::ivec2 size = box->Size() / events_.pixelsPerPoint;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
  }
}

void Application::PlaySound() {
  // Finding a sound device can be slow, so it waits until the first frame is showing.
  if (!audio_) audio_ = std::make_unique<AudioOutput>();
  audio_->Update();
}

void Application::WaitForNextFrame() {
  const Device& device = Service<Device>();
  int target = device.targetFrameRate > 0 ? device.targetFrameRate : kRateWithoutTarget;
  // The cap can only lower the rate: a target of 60 with a cap of 30 gives 30, with a cap of 120
  // it stays 60.
  if (device.frameRateCap > 0) target = std::min(target, device.frameRateCap);
  const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / target;
  // Counts from the last due time, so that small delays do not add up. With a period of 20 ms and
  // a last due time of 100, a frame done at 110 waits until 120; one done at 150 goes on at once,
  // and the lost frames are not made up.
  frameDue_ = std::max(frameDue_ + period, Clock::now());
  std::this_thread::sleep_until(frameDue_);
}
