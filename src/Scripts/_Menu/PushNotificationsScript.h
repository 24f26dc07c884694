#pragma once

#include "Platform/Scene/Component.h"

// Marks the object to which a platform's push service attaches. The game itself asks nothing of it.
class PushNotificationsScript : public Component {};
