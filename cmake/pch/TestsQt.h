// A widget test program's headers. <QTest> stays out: it tests
// QT_TESTCASE_BUILDDIR, which Qt6::Test defines with each test folder.
#pragma once
#include "Qt.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
