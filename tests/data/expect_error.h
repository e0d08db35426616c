/*
 * Runs a statement and fails the test unless it throws a data::EngineError with the expected
 * number.
 */
#pragma once
// Checks that a statement fails with one engine error number.

#include <QTest>

#include "data/error.h"

// QFAIL returns from the enclosing function, so use this directly in a test function returning
// void. Exceptions of other types pass through.
#define EXPECT_ENGINE_ERROR(statement, expected)                            \
  do {                                                                      \
    try {                                                                   \
      statement;                                                            \
      QFAIL("no engine error from " #statement);                            \
    } catch (const data::EngineError& error) {                              \
      if (error.number() != (expected)) QFAIL(qPrintable(error.message())); \
    }                                                                       \
  } while (false)
