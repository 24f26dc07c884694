/*
 * Signs the player in to the game services and opens their built-in screens. On the splash screen,
 * Start tests the connection first and signs in only if the test succeeds and no session is open.
 * The sign-in callbacks use the service and static methods rather than the component, so they can
 * finish after the scene has gone.
 */
#include "Platform/Core/Log.h"
#include "Platform/Net/GameServices.h"
#include "Platform/Storage/Settings.h"
#include "Scripts/AchievementIds.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"

void GooglePlayFonctionnalitesScript::Awake() {
  gpf = this;
  // The address must be read before Start, whose connection check uses it.
  internetCheckUrl = Service<Settings>().Text("gameServices.internetCheckUrl");
  worldLeaderboardId = WorldBoard();
}

void GooglePlayFonctionnalitesScript::Start() {
  if (!isSplashscreen) return;
  StartRoutine(checkInternetConnection([this](bool reachable) {
    if (!reachable) return;
    isConnected() ? Log::Debug("Authentification still success!") : Authenticate();
  }));
}

std::string GooglePlayFonctionnalitesScript::WorldBoard() {
  return Service<Settings>().Text("gameServices.worldLeaderboardId");
}

bool GooglePlayFonctionnalitesScript::isConnected() {
  return Service<GameServices>().IsAuthenticated();
}

// Calls `done` once on either path, with true when there is no address or the request succeeded.
Routine GooglePlayFonctionnalitesScript::checkInternetConnection(std::function<void(bool)> done) {
  // Signing in happens on the device, so with no address to try nothing stands in its way.
  if (internetCheckUrl.empty()) co_return done(true);
  HttpRequest request = HttpRequest::Get(internetCheckUrl);
  request.headers.emplace_back("Content-Type", "application/json");
  const HttpCall call = Http::Send(request);
  co_await call.Done();
  done(call.Reply().Succeeded());
  Log::Debug("{}", call.Reply().Succeeded() ? "Connecté à Internet!" : "NON-Connecté à Internet!");
}

void GooglePlayFonctionnalitesScript::Authenticate() {
  GameServices& services = Service<GameServices>();
  // The service receives the achievement ids before the sign-in begins.
  services.Activate(AchievementIds::All());
  services.Authenticate([&services](bool success) {
    if (!success) return Log::Debug("Authentification fail!");
    Log::Debug("Authentification success! Player ID : {}", services.PlayerId());
    // This load only writes the player's score to the log; sign-in does not depend on it.
    services.LoadScores(WorldBoard(), [](const std::optional<Leaderboard>& board) {
      board ? Log::Debug("SCORE : {}", board->localValue)
            : Log::Debug("The world leaderboard was not loaded.");
    });
  });
}

void GooglePlayFonctionnalitesScript::ShowAchievement() {
  isConnected() ? Service<GameServices>().screenRequested.Emit(GameServices::Screen::Achievements)
                : Authenticate();
}

void GooglePlayFonctionnalitesScript::ShowLeaderboard() {
  isConnected() ? Service<GameServices>().screenRequested.Emit(GameServices::Screen::Leaderboard)
                : Authenticate();
}
