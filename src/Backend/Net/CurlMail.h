/*
 * Declares the factory for a Mail; without an argument it uses NetTiming's defaults.
 */
#pragma once

#include <memory>

#include "Backend/Net/NetTiming.h"
#include "Platform/Net/Mail.h"

std::unique_ptr<Mail> MakeCurlMail(NetTiming timing = {});
