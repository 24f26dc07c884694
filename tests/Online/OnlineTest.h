#pragma once

#include "Check/Online/PuppetRoom.h"
#include "Check/Robot/MatchState.h"
#include "Support/MatchTest.h"

// The real match scene in a room whose other peers are puppets.
class OnlineTest : public MatchTest {
 protected:
  // As the master and player 1 of three humans, whose travellers' powers open nothing.
  void BeginAsMaster() {
    room.Host(3, 0);
    room.Deal();
    room.ChooseAndBegin();
    Become(Player(1), Traveller::Vadrel);
    Become(Player(2), Traveller::Lunedrix);
    Become(Player(3), Traveller::Orlevant);
    Run(2.5f);
  }

  // As player 2; the puppet is master and on turn, and player 3 is a computer player.
  void BeginAsGuest() {
    room.Join();
    room.BeDealtIn();
  }

  // The first puppet: the master of BeginAsGuest, player 2 of BeginAsMaster.
  Puppet& Other() { return room.puppets.front(); }

  void OtherMovesTo(const Ref<StationClass>& station) {
    GiveTurnTo(Player(Other().client.LocalPlayerId()));
    Other().Say("DeplacerJoueurSurStation_Online", {station->id});
    room.Settle();
  }

  static Ref<CardClass> SeaGuide() { return Game().FindCard(414, "Rencontre"); }

  PuppetRoom room{*this};
};
