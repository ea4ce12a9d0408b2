// A widget test program's headers (with the project headers most test units
// include). <QTest> stays out: it tests
// QT_TESTCASE_BUILDDIR, which Qt6::Test defines with each test folder.
#pragma once
#include "Qt.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "Projet.h"
