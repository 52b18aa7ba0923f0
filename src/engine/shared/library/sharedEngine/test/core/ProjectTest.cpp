/*
 * Checks that installing Project sets its name without raising any warning.
 */
#include "shared/core/Project.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

TEST(Project, name)
{
	ScopedThrowingErrorHandler errors;
	Project::install();
	EXPECT_STREQ(Project::getName(), "quillmarch");
	EXPECT_TRUE(errors.warnings().empty());
}
