/*
 * Starts a virtual X server and points DISPLAY at it, so that window tests need no real screen. If
 * asked, a small window manager runs on its own thread and either announces itself and reports
 * frame sizes, or wraps windows in frames. The constructor waits for the server and then the
 * manager before it changes DISPLAY, and the destructor undoes this in reverse. The queries at the
 * end look at the windows from outside, each over its own connection.
 */
#include "Support/TestDisplay.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

// Last, for the X headers define plain words such as None and Status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Every early return leaves `started_` false, and the destructor then leaves DISPLAY alone but
// still ends a server that was spawned.
TestDisplay::TestDisplay(glm::ivec2 size, bool managed, bool named) {
  int numbers[2];
  if (pipe(numbers) != 0) return;
  const std::string fd = std::to_string(numbers[1]);
  const std::string screen = std::to_string(size.x) + "x" + std::to_string(size.y) + "x24";
  // With -displayfd the server picks a free display number itself and writes it to the pipe with a
  // newline. "7" becomes the name ":7". A size of 800 by 600 is passed as "800x600x24".
  const char* arguments[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                             screen.c_str(), "-nolisten",  "tcp",      nullptr};
  const bool spawned =
      posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0;
  // Our copy of the writing end has to go, or the read below would never see the end of the pipe
  // if the server died early.
  close(numbers[1]);
  std::string number;
  // Also serves as the wait for the server, which writes its number once it can take connections.
  for (char digit; spawned && read(numbers[0], &digit, 1) == 1 && digit != '\n';) number += digit;
  close(numbers[0]);
  // A failed spawn leaves the process id unspecified, and the destructor must not signal a stray
  // one.
  if (!spawned) server_ = 0;
  if (number.empty()) return;
  const std::string name = ":" + number;
  name_ = name;
  if (managed) {
    manager_ = std::thread(&TestDisplay::Manage, this, name, named);
    // Tests may open windows as soon as this returns, so the manager has to be in charge by then.
    // The wait ends early if it could not connect, and after five seconds at the latest.
    const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!managing_ && !stopping_ && std::chrono::steady_clock::now() < given) usleep(1000);
    if (!managing_) return;
  }
  // Kept empty if DISPLAY was not set, so that the destructor removes the variable instead of
  // setting it to nothing.
  if (const char* display = getenv("DISPLAY")) before_ = display;
  setenv("DISPLAY", name.c_str(), 1);
  started_ = true;
}

TestDisplay::~TestDisplay() {
  stopping_ = true;
  // The manager has to finish while the server still runs, for Xlib by default ends the whole
  // process when its connection breaks.
  if (manager_.joinable()) manager_.join();
  if (started_) before_ ? setenv("DISPLAY", before_->c_str(), 1) : unsetenv("DISPLAY");
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  // Collects the ended server, which would otherwise stay behind as a zombie process.
  waitpid(server_, nullptr, 0);
}

namespace {

struct Framed {
  ::Window client, frame;
};

// As the oldest managers do: the window goes into a frame window with a rim of its own, which stands where
// the window was to go, before either is shown.
Framed TakeIntoFrame(Display* display, ::Window client) {
  constexpr int rim = TestDisplay::kSide;
  XWindowAttributes asked;
  XGetWindowAttributes(display, client, &asked);
  // X draws a border outside the given size, so the rim is taken off the height twice. With a rim
  // of 4, a top of 20, a bottom of 6 and a window 100 high, the inside is 118 and the whole 126,
  // which is 100 + 20 + 6.
  const ::Window frame = XCreateSimpleWindow(
      display, DefaultRootWindow(display), asked.x - rim, asked.y - rim, unsigned(asked.width),
      unsigned(asked.height + TestDisplay::kTop + TestDisplay::kBottom - 2 * rim), rim, 0, 0);
  XSelectInput(display, frame, SubstructureRedirectMask);  // the window's own requests come here too
  // Positions in a frame count from inside its border, so the rim is already part of the top.
  XReparentWindow(display, client, frame, 0, TestDisplay::kTop - rim);
  XMapWindow(display, frame);
  // The manager's own request is not redirected back to it, so this shows the window at once.
  XMapWindow(display, client);
  return {client, frame};
}

void Configure(Display* display, const XConfigureRequestEvent& request, const std::vector<Framed>& framed) {
  const auto found = std::ranges::find(framed, request.window, &Framed::client);
  if (found == framed.end()) {
    // A window without a frame gets just what it asked for. The mask tells the server which of
    // these fields count.
    XWindowChanges changes{.x = request.x,
                           .y = request.y,
                           .width = request.width,
                           .height = request.height,
                           .border_width = request.border_width,
                           .sibling = request.above,
                           .stack_mode = request.detail};
    XConfigureWindow(display, request.window, request.value_mask, &changes);
    return;
  }
  constexpr int rim = TestDisplay::kSide;
  if (request.value_mask & (CWX | CWY)) XMoveWindow(display, found->frame, request.x - rim, request.y - rim);
  // If only one dimension was asked for, the event carries the present value of the other, so both
  // can be passed on.
  if (request.value_mask & (CWWidth | CWHeight)) {
    XResizeWindow(display, found->frame, unsigned(request.width),
                  unsigned(request.height + TestDisplay::kTop + TestDisplay::kBottom - 2 * rim));
    XResizeWindow(display, found->client, unsigned(request.width), unsigned(request.height));
  }
}

}  // namespace

// Takes over the placing of windows, names itself on the root window as managers do, shows each window that
// asks to be shown and then tells it the size of its frame, and grants every change of place and size. A
// manager that does not name itself frames the window instead.
void TestDisplay::Manage(std::string name, bool named) {
  Display* display = XOpenDisplay(name.c_str());
  if (!display) {
    // Ends the wait in the constructor, which would otherwise last its full five seconds.
    stopping_ = true;
    return;
  }
  const ::Window root = DefaultRootWindow(display);
  // From here on, other programs' requests to show, move or resize top windows arrive as events
  // and take effect only when the loop below carries them out.
  XSelectInput(display, root, SubstructureRedirectMask);
  ::Window check = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  const Atom checkName = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  // The root and the small window both point to that window. A program follows the root's entry
  // and finds the same one there, which tells it that the manager is alive.
  for (const ::Window on : {root, check}) {
    if (!named) break;
    XChangeProperty(display, on, checkName, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&check), 1);
  }
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  std::vector<Framed> framed;
  // Makes sure that the server has taken in the redirection before the constructor is told to go
  // on.
  XSync(display, False);
  managing_ = true;
  pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN};
  while (!stopping_) {
    if (!XPending(display)) {
      // XNextEvent would block with nothing queued and never notice `stopping_`. This wait ends
      // after 10 milliseconds at most.
      poll(&connection, 1, 10);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapRequest && !named) {
      framed.push_back(TakeIntoFrame(display, event.xmaprequest.window));
      XFlush(display);
    } else if (event.type == MapRequest) {
      XMapWindow(display, event.xmaprequest.window);
      XSync(display, False);
      // The pause makes the frame's size reach the program clearly later than the showing of its
      // window.
      usleep(50'000);
      // Left, right, top and bottom. Xlib takes 32-bit property data as an array of long, even
      // where long has 64 bits.
      long frame[] = {kSide, kSide, kTop, kBottom};
      XChangeProperty(display, event.xmaprequest.window, extents, XA_CARDINAL, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(frame), 4);
      XFlush(display);
    } else if (event.type == ConfigureRequest) {
      Configure(display, event.xconfigurerequest, framed);
      XFlush(display);
    }
  }
  XCloseDisplay(display);
}

namespace {

// Calls visit with each window at the top of the display's tree, the display open.
template <class Visit>
void ForEachTopWindow(const std::string& name, Visit visit) {
  // Opens a connection for each call, so it shares none with the manager's thread. If the display
  // cannot be opened, there are simply no visits.
  Display* display = XOpenDisplay(name.c_str());
  if (!display) return;
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  // Only direct children of the root are visited, so for a framed window this is the frame and not
  // the window inside.
  for (unsigned int i = 0; i < count; ++i) visit(display, children[i]);
  if (children) XFree(children);
  XCloseDisplay(display);
}

}  // namespace

void TestDisplay::AskWindowsToClose() const {
  ForEachTopWindow(name_, [](Display* display, ::Window window) {
    XEvent ask;
    ask.xclient = {.type = ClientMessage,
                   .display = display,
                   .window = window,
                   .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                   .format = 32};
    // A request that the program may answer as it likes, just as when a user presses the close
    // button. The window is not destroyed from here.
    ask.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    ask.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the program that created the window.
    XSendEvent(display, window, False, NoEventMask, &ask);
  });
}

std::vector<std::pair<glm::ivec2, glm::ivec2>> TestDisplay::ShownWindows() const {
  std::vector<std::pair<glm::ivec2, glm::ivec2>> shown;
  ForEachTopWindow(name_, [&](Display* display, ::Window window) {
    XWindowAttributes attributes;
    // Passes over windows that are gone by now or not on screen, such as the manager's own small
    // one, which is never shown.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return;
    const int rim = attributes.border_width;
    // The position is already that of the border's outer corner, while the size leaves the border
    // out: a width of 100 with a rim of 4 is reported as 108.
    shown.emplace_back(glm::ivec2(attributes.x, attributes.y),
                       glm::ivec2(attributes.width + 2 * rim, attributes.height + 2 * rim));
  });
  return shown;
}
