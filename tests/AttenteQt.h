#pragma once
// Waiting in a widget test until a condition holds, the event loop running.
// Qt's own QTRY_VERIFY and QTRY_COMPARE report a failure to QTest's log and
// return: under GoogleTest the test then ended early and passed. These fail
// the test, and say what was awaited.

#include <gtest/gtest.h>

#include <QTest>

// Each is one statement, safe under an if without braces.
#define VT_ATTENDRE_VRAI(condition, delaiMs)                                                 \
  do {                                                                                       \
    ASSERT_TRUE(QTest::qWaitFor([&]() -> bool { return bool(condition); }, (delaiMs)))     \
        << "waited " << (delaiMs) << " ms for: " #condition;                               \
  } while (false)

#define VT_ATTENDRE_EGAL(valeur, attendue, delaiMs)                                         \
  do {                                                                                       \
    (void)QTest::qWaitFor([&]() -> bool { return (valeur) == (attendue); }, (delaiMs));     \
    ASSERT_EQ((valeur), (attendue)) << "after " << (delaiMs) << " ms: " #valeur;            \
  } while (false)
