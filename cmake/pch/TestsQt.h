// A widget test program's headers.
#pragma once
#include "Qt.h"
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
