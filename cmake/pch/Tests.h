// A test program's headers: the standard ones, GoogleTest's and the
// project headers most test units include.
#pragma once
#include "Std.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "Projet.h"
