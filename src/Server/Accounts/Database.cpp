/*
 * Runs SQL on one SQLite connection and returns rows as JSON. The constructor opens the file and
 * applies the schema; after that Run binds, steps and finalizes a statement under the mutex.
 * Result codes go through Check, which turns failures into exceptions.
 */
#include "Server/Accounts/Database.h"

#include <sqlite3.h>

#include "Platform/Storage/Files.h"

namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value))
    return sqlite3_bind_int64(statement, index, *number);
  const auto* text = std::get_if<std::string>(&value);
  // SQLITE_STATIC makes no copy of the text, so the values must outlive the statement, as Run's
  // parameter does.
  return text ? sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_STATIC)
              : sqlite3_bind_null(statement, index);
}

nlohmann::json ReadCell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, column)};
    default:
      return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema)
    : connection_(nullptr, sqlite3_close) {
  // SQLite is opened without the flag that creates files, so the file has to exist by then.
  if (!std::filesystem::exists(file)) Files::Replace(file, "", Files::Access::OwnerOnly);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  // Owned before the check, so that a failed open still closes its handle and Check can read its
  // message.
  connection_.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, 2000);
  Check(
      sqlite3_exec(opened, "PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON", nullptr, nullptr, nullptr));
  Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
}

Database::Rows Database::Run(const char* statement, const std::vector<Value>& values) {
  const std::lock_guard lock(mutex_);
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
  // Declared after the lock, so the statement is finalized while the mutex is still held, even
  // when a Check throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
  for (size_t i = 0; i < values.size(); ++i) Check(Bind(prepared, int(i) + 1, values[i]));

  // An array from the start, so no rows gives [] and not null.
  Rows rows = Rows::array();
  int result = 0;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Rows& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(prepared); ++i)
      row[sqlite3_column_name(prepared, i)] = ReadCell(prepared, i);
  }
  Check(result);
  return rows;
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const std::string message = sqlite3_errmsg(connection_.get());
  if (sqlite3_extended_errcode(connection_.get()) == SQLITE_CONSTRAINT_UNIQUE) throw Duplicate(message);
  throw std::runtime_error("the account database: " + message);
}
