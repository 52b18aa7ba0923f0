#ifndef INCLUDED_ObjectPrerequisiteFactory_H
#define INCLUDED_ObjectPrerequisiteFactory_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <memory>
#include <string>
#include <vector>

class CrcString;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// Registers the object prerequisite kinds under their tags and names, and makes
// prerequisites from data files (by the form's tag) and for the editor (by tag or name).
// Prerequisite lists are stored as an optional form "PRQL" holding each prerequisite's form.
//
// A form of a kind that is not registered is skipped without a report and gives no
// prerequisite: a list goes on without it, and a combinator's operand stays empty.
class ObjectPrerequisiteFactory
{
public:
	typedef std::shared_ptr<ObjectPrerequisite> (*DefaultCreateFunction)();
	typedef std::shared_ptr<ObjectPrerequisite> (*ReaderCreateFunction)(DataFileReadInterface & reader);

	static void install();

	// Each kind's install calls this once and puts unregisterObjectPrerequisite on the ExitChain.
	static void registerObjectPrerequisite(Tag tag, std::string const & name, DefaultCreateFunction defaultCreate, ReaderCreateFunction createFromReader);
	static void unregisterObjectPrerequisite(Tag tag);

	// The prerequisite of the block at the reader's position; empty (after skipping the
	// block) when its kind is not registered.
	static std::shared_ptr<ObjectPrerequisite const> create(DataFileReadInterface & reader);
	static std::shared_ptr<ObjectPrerequisite> createByTag(Tag tag);
	// Empty for a name that is not registered.
	static std::shared_ptr<ObjectPrerequisite> createByName(std::string const & name);

	// Appends the prerequisites of an optional "PRQL" form.
	static void readObjectPrerequisites(ObjectPrerequisite::List & prerequisites, DataFileReadInterface & reader);
	// Nothing at all for an empty list.
	static void writeObjectPrerequisites(ObjectPrerequisite::List const & prerequisites, DataFileWriteInterface & writer);

	// A sub-encoder named label. Without a prerequisite, an optional one offers the empty
	// name and a required one is shown as the false kind.
	static void encodeObjectPrerequisite(std::string const & label, std::shared_ptr<ObjectPrerequisite const> const & prerequisite, DataEncoder & encoder, bool optional, void * context);
	static void decodeObjectPrerequisite(std::string const & label, std::shared_ptr<ObjectPrerequisite const> & prerequisite, DataEncoder const & encoder, void * context);
	static void encodeObjectPrerequisites(std::string const & label, ObjectPrerequisite::List const & prerequisites, DataEncoder & encoder, void * context);
	// Leaves the list alone when the encoder has no such list.
	static void decodeObjectPrerequisites(std::string const & label, ObjectPrerequisite::List & prerequisites, DataEncoder const & encoder, void * context);

	// The registered names, sorted by text: the editor's choices.
	static std::vector<CrcString> const & getNames();
	static bool isRegistered(Tag tag);

private:
	static void remove();
};

#endif
