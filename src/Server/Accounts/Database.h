#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

// One SQLite file, which any thread may use. Each statement is prepared, and on disk when it returns.
class Database {
 public:
  using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;
  using Rows = nlohmann::json;  // an array of objects whose members are the columns

  // A UNIQUE column already holds the value. The text names the column.
  class Duplicate : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Makes a file that only its owner can read, and runs the schema's statements on it.
  Database(const std::filesystem::path& file, const char* schema);

  // Throws std::runtime_error.
  Rows Run(const char* statement, const std::vector<Value>& values = {});

 private:
  void Check(int result) const;

  std::mutex mutex_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};
