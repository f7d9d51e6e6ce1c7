// Every class in the class registry, for tools that walk them all (the fuzz targets).
#pragma once

#include <vector>

#include "platform/TypInfo.h"

std::vector<TClass> RegisteredClasses();  // by upper-case name
