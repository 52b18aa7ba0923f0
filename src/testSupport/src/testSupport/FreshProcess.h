#ifndef INCLUDED_FreshProcess_H
#define INCLUDED_FreshProcess_H

#include "testSupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Runs the statements in a new process that runs this test afresh, for a test of what the
// process does once (state made on first use, values before anything loaded): run whole, an
// earlier test has already done it. A failed expectation there fails the test here.
#define EXPECT_IN_FRESH_PROCESS(...) \
	do \
	{ \
		GTEST_FLAG_SET(death_test_style, "threadsafe"); \
		EXPECT_EXIT( \
			{ \
				__VA_ARGS__ \
				std::fprintf(stderr, "%s", ::testing::Test::HasFailure() ? "failed" : "held"); \
				TemporaryDirectory::removeAllLive(); \
				std::_Exit(::testing::Test::HasFailure() ? 1 : 0); \
			}, \
			::testing::ExitedWithCode(0), "held"); \
	} while (false)

#endif
