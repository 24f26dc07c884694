#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Prints a row of "name value" for each figure. Returns the exit status.
int RunBench();

// For the sources that measure.
namespace Bench {

void Report(std::string_view name, double value);
double Milliseconds(const std::function<void()>& work);
double Median(std::vector<double> samples);
double ResidentMegabytes();

void MeasureBoard(std::vector<std::string>& errors);
void MeasureGallery(std::vector<std::string>& errors);
void MeasureMatches(std::vector<std::string>& errors);

}  // namespace Bench
