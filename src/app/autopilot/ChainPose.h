#pragma once
// The pose cache lives with the cars, which keep one too; the autopilot's name for it stays.
#include "cars/ChainPose.h"
