/*
 * Declares a factory whose caller owns the returned Http and may leave out the timing.
 */
#pragma once

#include <memory>

#include "Backend/Net/NetTiming.h"
#include "Platform/Net/Http.h"

std::unique_ptr<Http> MakeCurlHttp(NetTiming timing = {});
