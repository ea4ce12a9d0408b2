// A test program's headers: the standard ones and GoogleTest's.
#pragma once
#include "Std.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
