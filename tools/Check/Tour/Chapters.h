/*
 * Gives the tour its table of chapters, each row a name and the plain function that plays it. A
 * function has to be declared above the table before its row can point at it, so adding a chapter
 * takes both a declaration and a row.
 */
#pragma once

#include <string_view>

class Tour;

// A chapter is one function in a source file of this folder, and one row here.
struct Chapter {
  std::string_view name;
  // A plain function pointer keeps the table constexpr, so a chapter carries no state in its row
  // and reaches the world through the tour it is given.
  void (*play)(Tour& tour);
};

void TourMenu(Tour& tour);
void TourResume(Tour& tour);
void TourOnline(Tour& tour);
void TourAwayInCloseUps(Tour& tour);
void TourAccount(Tour& tour);
void TourGallery(Tour& tour);
void TourStudio(Tour& tour);
void TourCameras(Tour& tour);
void TourChoice(Tour& tour);
void TourPowers(Tour& tour);
void TourCollection(Tour& tour);
void TourEnding(Tour& tour);
void TourExpansion(Tour& tour);
void TourLegendary(Tour& tour);
void TourPrint(Tour& tour);
void TourStations(Tour& tour);
void TourInn(Tour& tour);
void TourModels(Tour& tour);
void TourRoad(Tour& tour);
void TourReversedRoad(Tour& tour);
void TourBoard(Tour& tour);
void TourTutorial(Tour& tour);

inline constexpr Chapter kChapters[] = {
    {"menu", TourMenu},
    {"resume", TourResume},
    {"online", TourOnline},
    {"away", TourAwayInCloseUps},
    {"account", TourAccount},
    {"gallery", TourGallery},
    {"choice", TourChoice},
    {"powers", TourPowers},
    {"collection", TourCollection},
    {"ending", TourEnding},
    {"expansion", TourExpansion},
    {"legendary", TourLegendary},
    {"print", TourPrint},
    {"inn", TourInn},
    {"stations", TourStations},
    {"models", TourModels},
    {"road", TourRoad},
    {"reversed", TourReversedRoad},
    {"board", TourBoard},
    {"tutorial", TourTutorial},
    {"studio", TourStudio},
    {"cameras", TourCameras},
};
