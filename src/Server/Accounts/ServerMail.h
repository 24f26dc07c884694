#pragma once

#include <filesystem>
#include <functional>

#include "Platform/Net/Mail.h"

// Sends a message through the account described in `file` and waits for the outcome. Empty when there is no
// such file; throws std::runtime_error for one that cannot be used.
std::function<bool(const MailMessage&)> ServerMailer(const std::filesystem::path& file);
