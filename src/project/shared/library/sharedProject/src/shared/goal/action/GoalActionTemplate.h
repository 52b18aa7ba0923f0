#ifndef INCLUDED_GoalActionTemplate_H
#define INCLUDED_GoalActionTemplate_H

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <algorithm>
#include <initializer_list>

class DataEncoder;

// Where the client takes the player when a goal is picked. The kinds are made by tag through
// GoalActionTemplateFactory and never change once made (an editor rebuilds one from its
// editing form); each is one form of its tag holding its fields in a version chunk:
//
//   FORM <tag> > CHUNK <version> (the kind's fields)
class GoalActionTemplate
{
public:
	virtual ~GoalActionTemplate();

	virtual Tag const & getTag() const = 0;
	virtual CrcString const & getName() const = 0;
	// Warnings only; the context is the goal's "sequence:id".
	virtual void validate(CrcString const & context) const = 0;
	virtual void write(DataFileWriteInterface & writer) const = 0;
	virtual void encodeData(DataEncoder & encoder) const = 0;

protected:
	// Enters the kind's form and the version chunk, reads the fields (given the version) and
	// leaves both; a version not among those given is the data-file layer's fatal report.
	template <typename ReadFields>
	static void readVersionChunk(DataFileReadInterface & reader, Tag const formTag, std::initializer_list<Tag> const versions, ReadFields const & readFields)
	{
		reader.enterForm(formTag);
		Tag const version = reader.getCurrentTag();
		if (std::find(versions.begin(), versions.end(), version) == versions.end())
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterChunk(version);
		readFields(version);
		reader.exitChunk();
		reader.exitForm();
	}

	template <typename WriteFields>
	static void writeVersionChunk(DataFileWriteInterface & writer, Tag const formTag, Tag const version, WriteFields const & writeFields)
	{
		writer.insertForm(formTag);
		writer.insertChunk(version);
		writeFields();
		writer.exitChunk();
		writer.exitForm();
	}
};

#endif
