/*
 * A placeholder task for goals that have none. It reads and writes an empty "MIST" version chunk,
 * and its validate, encodeData and decodeData do nothing.
 */
#include "shared/goal/MissingGoalTask.h"

#include "shared/goal/GoalTaskFactory.h"

Tag MissingGoalTask::getStaticTag()
{
	return makeTag("MIST");
}

void MissingGoalTask::install()
{
	// The task factory takes the kind's name as an explicit argument here.
	GoalTaskFactory::installKind<MissingGoalTask>("MissingGoalTask");
}

MissingGoalTask::MissingGoalTask() = default;

MissingGoalTask::MissingGoalTask(DataFileReadInterface & reader)
{
	// The empty lambda reads no fields; the chunk is still entered and left.
	readVersionChunk(reader, getStaticTag(), [] {});
}

Tag MissingGoalTask::getTag() const
{
	return getStaticTag();
}

void MissingGoalTask::validate(CrcString const &, CrcString const &) const
{
}

void MissingGoalTask::write(DataFileWriteInterface & writer) const
{
	writeVersionChunk(writer, getStaticTag(), [] {});
}

void MissingGoalTask::encodeData(DataEncoder &) const
{
}

void MissingGoalTask::decodeData(DataEncoder const &)
{
}
