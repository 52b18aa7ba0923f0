#ifndef INCLUDED_GoalTask_H
#define INCLUDED_GoalTask_H

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

class DataEncoder;

// What the player has to do for a goal. The kinds are made by tag through GoalTaskFactory;
// most are one form of their tag holding a chunk "0000" with their fields:
//
//   FORM <tag> > CHUNK "0000" (the kind's fields; empty for a kind without fields)
class GoalTask
{
public:
	virtual ~GoalTask();

	virtual Tag getTag() const = 0;
	// Warns about what the kind refers to; the context of its warnings is
	// makeValidationContext's text.
	virtual void validate(CrcString const & sequenceName, CrcString const & goalId) const = 0;
	virtual void write(DataFileWriteInterface & writer) const = 0;
	virtual void encodeData(DataEncoder & encoder) const = 0;
	virtual void decodeData(DataEncoder const & encoder) = 0;

	// "Goal Sequence (%s) Template (%s)", at most 1022 characters.
	static CrcString makeValidationContext(CrcString const & sequenceName, CrcString const & goalId);

protected:
	// Enters the kind's form and its chunk "0000", reads the fields and leaves both; another
	// version is the data-file layer's fatal report.
	template <typename ReadFields>
	static void readVersionChunk(DataFileReadInterface & reader, Tag const formTag, ReadFields const & readFields)
	{
		reader.enterForm(formTag);
		Tag const version = makeTag("0000");
		if (reader.getCurrentTag() != version)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterChunk(version);
		readFields();
		reader.exitChunk();
		reader.exitForm();
	}

	template <typename WriteFields>
	static void writeVersionChunk(DataFileWriteInterface & writer, Tag const formTag, WriteFields const & writeFields)
	{
		writer.insertForm(formTag);
		writer.insertChunk(makeTag("0000"));
		writeFields();
		writer.exitChunk();
		writer.exitForm();
	}
};

#endif
