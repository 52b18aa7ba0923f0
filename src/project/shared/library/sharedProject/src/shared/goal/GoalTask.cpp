/*
 * Builds the warning context from the sequence name and the goal id; snprintf cuts longer text to
 * fit the buffer.
 */
#include "shared/goal/GoalTask.h"

#include <cstdio>

GoalTask::~GoalTask() = default;

CrcString GoalTask::makeValidationContext(CrcString const & sequenceName, CrcString const & goalId)
{
	char text[1023];
	snprintf(text, sizeof(text), "Goal Sequence (%s) Template (%s)", sequenceName.getString(), goalId.getString());
	return CrcString(text);
}
