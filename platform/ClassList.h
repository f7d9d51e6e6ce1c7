// Every class in the class registry (platform/ClassList.cpp), for tools that walk them all
// (the fuzz targets).
#pragma once

#include <vector>

#include "platform/TypInfo.h"

std::vector<TClass> RegisteredClasses();  // by upper-case name
