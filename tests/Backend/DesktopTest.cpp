#include <SDL.h>
#include <gmock/gmock.h>

#include "Backend/Images/Images.h"
#include "Backend/Render/AgingCache.h"
#include "Backend/Window/Desktop.h"
#include "Backend/Window/Events.h"
#include "Backend/Window/Window.h"
#include "Support/TestDisplay.h"

namespace {

glm::ivec2 PlaceOf(SDL_Window* window) {
  glm::ivec2 place;
  SDL_GetWindowPosition(window, &place.x, &place.y);
  return place;
}

TEST(DesktopTest, OnlyPlainWebAddressesAreOpened) {
  for (const char* address : {"https://example.org/a?b=c&d=$(e)", "http://localhost:8080"}) {
    EXPECT_TRUE(Desktop::IsWebAddress(address)) << address;
  }
  for (const char* address :
       {"", "https://", "file:///etc/passwd", "--help", " https://a", "https://a b", "https://a\n"}) {
    EXPECT_FALSE(Desktop::IsWebAddress(address)) << address;
  }
}

TEST(WindowTest, ADesktopWindowKeepsItsShapeAndShrinksToTheRoomTheDisplayLeaves) {
  const struct {
    glm::ivec2 wanted, room, fitted;
  } cases[] = {
      {{1280, 720}, {1920, 1080}, {1280, 720}},  // never larger than asked
      {{1280, 720}, {1024, 768}, {1024, 576}},
      {{1280, 720}, {1280, 690}, {1226, 690}},  // a panel along the foot
      {{1920, 1080}, {2560, 1440}, {1920, 1080}},
  };
  for (const auto& [wanted, room, fitted] : cases) EXPECT_EQ(Window::Fit(wanted, room), fitted) << room.x;

  // The driver that shows nothing has one display, of 1024 by 768.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const Window window(Window::Kind::Desktop, {1280, 720});
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(window.PixelSize(), glm::ivec2(1024, 576));
}

// Asked of nobody, the library would report the display's size while the window stayed as it was, so the
// picture slipped and clicks missed, even once full screen was off again.
TEST(WindowTest, WithNoWindowManagerFullScreenCoversTheDisplayAndThenGivesTheWindowBack) {
  const TestDisplay display({1024, 768}, false);
  if (!display.Started()) GTEST_SKIP() << "no X server to run";
  Window window(Window::Kind::Desktop, {1280, 720});
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  ASSERT_TRUE(shown);
  EXPECT_FALSE(Desktop::ArrangesWindows(shown));
  const glm::ivec2 place = PlaceOf(shown);
  EXPECT_EQ(window.PixelSize(), glm::ivec2(1024, 576));

  window.SetFullScreen(true);
  SDL_PumpEvents();
  EXPECT_EQ(window.PixelSize(), glm::ivec2(1024, 768));
  EXPECT_EQ(PlaceOf(shown), glm::ivec2(0, 0));
  EXPECT_EQ(SDL_GetWindowFlags(shown) & SDL_WINDOW_FULLSCREEN, 0u) << "a request that nobody would carry out";

  window.SetFullScreen(false);
  SDL_PumpEvents();
  EXPECT_EQ(window.PixelSize(), glm::ivec2(1024, 576));
  EXPECT_EQ(PlaceOf(shown), place);
}

// The frame is drawn a moment after the window is shown. Measured too early, it was taken for none, and on a
// display of the window's own size the frame pushed the foot of the window off the screen.
TEST(WindowTest, AWindowAndTheFrameAManagerDrawsAroundItFitOnTheDisplay) {
  const TestDisplay display({1280, 720}, true);
  if (!display.Started()) GTEST_SKIP() << "no X server to run";
  const Window window(Window::Kind::Desktop, {1280, 720});
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(Desktop::ArrangesWindows(shown));
  const glm::ivec2 room{1280 - 2 * TestDisplay::kSide, 720 - TestDisplay::kTop - TestDisplay::kBottom};
  EXPECT_EQ(window.PixelSize(), Window::Fit({1280, 720}, room));
}

// The oldest managers name no window of their own and tell no window its frame, but take it into a frame of
// their own. Taken for a bare display, such a manager pushed the foot of the window under the screen's edge.
TEST(WindowTest, AFrameDrawnByAManagerThatDoesNotNameItselfFitsOnTheDisplayToo) {
  const TestDisplay display({1280, 720}, true, false);
  if (!display.Started()) GTEST_SKIP() << "no X server to run";
  Window window(Window::Kind::Desktop, {1280, 720});
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  ASSERT_TRUE(shown);
  EXPECT_FALSE(Desktop::ArrangesWindows(shown));
  const glm::ivec2 room{1280 - 2 * TestDisplay::kSide, 720 - TestDisplay::kTop - TestDisplay::kBottom};
  EXPECT_EQ(window.PixelSize(), Window::Fit({1280, 720}, room));
  SDL_PumpEvents();
  const auto windows = display.ShownWindows();
  ASSERT_EQ(windows.size(), 1u);
  const auto [corner, size] = windows.front();
  EXPECT_EQ(size, window.PixelSize() +
                      glm::ivec2(2 * TestDisplay::kSide, TestDisplay::kTop + TestDisplay::kBottom));
  EXPECT_TRUE(glm::all(glm::greaterThanEqual(corner, glm::ivec2(0)))) << corner.x << ", " << corner.y;
  EXPECT_TRUE(glm::all(glm::lessThanEqual(corner + size, glm::ivec2(1280, 720)))) << corner.y + size.y;

  // Full screen, the frame goes round the display and the window fills it; then all is as it was.
  const glm::ivec2 rim{TestDisplay::kSide, TestDisplay::kTop};
  window.SetFullScreen(true);
  SDL_PumpEvents();
  EXPECT_EQ(window.PixelSize(), glm::ivec2(1280, 720));
  EXPECT_EQ(display.ShownWindows().front().first, -rim);
  window.SetFullScreen(false);
  SDL_PumpEvents();
  EXPECT_EQ(window.PixelSize() + glm::ivec2(2 * TestDisplay::kSide, TestDisplay::kTop + TestDisplay::kBottom),
            size);
  EXPECT_EQ(display.ShownWindows().front().first, corner);
}

// A manager's close button asks the window to close, as this does. The game answers, so the library must
// not quit by itself.
TEST(WindowTest, TheCloseButtonIsLeftToTheGameToAnswer) {
  const TestDisplay display({1280, 720}, false);
  if (!display.Started()) GTEST_SKIP() << "no X server to run";
  const Window window(Window::Kind::Desktop, {1280, 720});
  display.AskWindowsToClose();
  bool closed = false, quit = false;
  for (int wait = 0; wait < 200 && !closed; ++wait) {
    SDL_Delay(5);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      closed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
      quit |= event.type == SDL_QUIT;
    }
  }
  EXPECT_TRUE(closed);
  EXPECT_FALSE(quit);
}

TEST(ImagesTest, WhatIsEncodedDecodesUpToTheSizeLimit) {
  for (const auto encode : {Images::EncodePng, Images::EncodeJpg}) {
    Bitmap red = Bitmap::Blank(Images::kLargestSide, 2);
    for (size_t i = 0; i < red.pixels.size(); i += 4) red.pixels[i + 1] = red.pixels[i + 2] = 0;
    const std::optional<Bitmap> decoded = Images::Decode(encode(red));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, red.width);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(decoded->pixels[i], red.pixels[i], 3);

    EXPECT_FALSE(Images::Decode(encode(Bitmap::Blank(2, Images::kLargestSide + 1))));
    EXPECT_FALSE(Images::Decode(encode(red).substr(0, 30)));
  }
  for (const char* bytes : {"", "<svg/>", "\xFF\xD8\xFF\xFF"}) EXPECT_FALSE(Images::Decode(bytes));
}

TEST(EventsTest, PointersCountFromTheLowerLeftInPixelsAndEachFingerHasItsOwn) {
  EventTranslator events;
  events.pixelsPerPoint = Vec2(2);
  const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}};
  EXPECT_EQ(events.Translate(click)->position, Vec2(21, 679));
  EXPECT_EQ(events.Translate({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}})->position, Vec2(21, 679));

  const auto touch = [&](Uint32 type, SDL_FingerID finger) {
    return events.Translate({.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = 0.25f}});
  };
  const InputEvent first = *touch(SDL_FINGERDOWN, 0);
  EXPECT_EQ(first.position, Vec2(640, 540));
  EXPECT_NE(first.pointer, 0);
  EXPECT_NE(touch(SDL_FINGERDOWN, 7)->pointer, first.pointer);
  EXPECT_EQ(touch(SDL_FINGERUP, 0)->pointer, first.pointer);
  EXPECT_FALSE(touch(SDL_FINGERMOTION, 0));
}

TEST(EventsTest, ShortcutsNeedTheirModifierAndOnlyEditingKeysRepeat) {
  const auto press = [](SDL_Keysym key, bool repeat = false) {
    const auto event =
        EventTranslator().Translate({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = key}});
    return event ? event->key : Key::None;
  };
  EXPECT_EQ(press({.sym = SDLK_v}), Key::None);
  EXPECT_EQ(press({.sym = SDLK_v, .mod = KMOD_LCTRL}), Key::Paste);
  EXPECT_EQ(press({.scancode = SDL_SCANCODE_V, .sym = u'м', .mod = KMOD_RCTRL}), Key::Paste);
  EXPECT_EQ(press({.sym = SDLK_ESCAPE}, true), Key::None);
  EXPECT_EQ(press({.sym = SDLK_BACKSPACE}, true), Key::Backspace);
}

TEST(AgingCacheTest, KeepsWhatIsUsedHoweverSlowTheFramesAndDropsTheRest) {
  AgingCache<int, int> cache;
  int made = 0;
  const auto make = [&] { return ++made; };
  cache.Get(1, make);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(cache.Get(2, make), 2);
    cache.Advance(100, [](int) { return 1.f; });
  }
  EXPECT_EQ(cache.Get(1, make), 3);
}

}  // namespace
