#pragma once

#include <map>
#include <string>

namespace Quorv::Managers {

// Values by key, a map a type. A key is looked for among the integers, then the texts, then the floats.
struct SaveData {
  bool HasKey(const std::string& key) const {
    return !key.empty() && (SavedInt.contains(key) || SavedString.contains(key) || SavedFloat.contains(key));
  }

  // From the first map that holds it only.
  bool DeleteKey(const std::string& key) {
    return !key.empty() &&
           (SavedInt.erase(key) > 0 || SavedString.erase(key) > 0 || SavedFloat.erase(key) > 0);
  }

  std::map<std::string, int> SavedInt;
  std::map<std::string, float> SavedFloat;
  std::map<std::string, std::string> SavedString;
};

}  // namespace Quorv::Managers
