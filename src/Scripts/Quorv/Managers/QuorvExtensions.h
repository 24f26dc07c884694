#pragma once

// The library's JSON dialect. It looks like JSON but has no escaping: the reader splits the text at commas by
// bracket depth and drops every double quote. Stored files rely on it character for character.
#include "Scripts/Quorv/Managers/QuorvExtensions/Copies.h"
#include "Scripts/Quorv/Managers/QuorvExtensions/Reader.h"
#include "Scripts/Quorv/Managers/QuorvExtensions/Text.h"
#include "Scripts/Quorv/Managers/QuorvExtensions/Writer.h"
