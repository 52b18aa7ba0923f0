#ifndef INCLUDED_MissingGoalTask_H
#define INCLUDED_MissingGoalTask_H

#include "shared/goal/GoalTask.h"

// The task of a goal that has none: nothing to do, nothing to check.
//
//   FORM "MIST" > CHUNK "0000" (empty)
class MissingGoalTask : public GoalTask
{
public:
	static Tag getStaticTag();
	// Binds "MIST" in the task factory; the exit chain unbinds it.
	static void install();

	MissingGoalTask();
	explicit MissingGoalTask(DataFileReadInterface & reader);

	Tag getTag() const override;
	void validate(CrcString const & sequenceName, CrcString const & goalId) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
};

#endif
