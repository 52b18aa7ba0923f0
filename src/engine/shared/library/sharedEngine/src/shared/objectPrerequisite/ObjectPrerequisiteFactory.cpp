/*
 * Keeps the registry of prerequisite kinds: one factory makes default instances by tag, another
 * builds instances from data files by tag, and name/tag maps and a sorted name list serve the
 * editor. install must run before any kind registers, since registering, unregistering and every
 * create function are fatal without the factories; remove clears all of it. Data files pass
 * through create, which tracks nesting depth. The editor paths look kinds up by registered name
 * and let each instance fill or read its own entries in a sub-encoder or list element.
 */
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/GenericFactory.h"
#include "shared/objectPrerequisite/FalseObjectPrerequisite.h"

#include <algorithm>
#include <map>

namespace ObjectPrerequisiteFactoryNamespace
{
	// The form that wraps a prerequisite list; readObjectPrerequisites treats it as optional and
	// writeObjectPrerequisites omits it for an empty list.
	Tag const cms_prerequisiteListTag = makeTag("PRQL");

	char const * const cms_prerequisiteFactoryName = "ObjectPrerequisiteFactory";
	// The entry of a single prerequisite's sub-encoder that names its kind.
	char const * const cms_prerequisiteKindEntryName = "ObjectPrerequisite";

	GenericFactory<ObjectPrerequisite> * ms_prerequisiteGenericFactory = nullptr;
	DataFileFactory<ObjectPrerequisite> * ms_prerequisiteDataFileFactory = nullptr;
	std::map<Tag, std::string> ms_prerequisiteTagToName;
	std::map<std::string, Tag> ms_prerequisiteNameToTag;
	std::vector<CrcString> ms_prerequisiteNames;

	std::string getPrerequisiteListLabel(std::string const & label)
	{
		// For example, the label "condition" gives the list entry "condition(s)".
		return label + "(s)";
	}

	// Combinators read their operands through the factory, so a file could nest them until
	// the stack runs out; nesting deeper than any condition needs is refused.
	int const cms_prerequisiteMaximumReadDepth = 64;
	// The nesting count that create passes to DataFileReadDepthScope, checked against the maximum
	// above.
	int ms_prerequisiteReadDepth = 0;
}

using namespace ObjectPrerequisiteFactoryNamespace;

void ObjectPrerequisiteFactory::install()
{
	ExitChain::add(remove, "ObjectPrerequisiteFactory");
	ms_prerequisiteGenericFactory = new GenericFactory<ObjectPrerequisite>(cms_prerequisiteFactoryName, true);
	ms_prerequisiteDataFileFactory = new DataFileFactory<ObjectPrerequisite>(cms_prerequisiteFactoryName, 0);
}

void ObjectPrerequisiteFactory::remove()
{
	ms_prerequisiteTagToName.clear();
	ms_prerequisiteNameToTag.clear();
	ms_prerequisiteNames.clear();
	delete ms_prerequisiteGenericFactory;
	ms_prerequisiteGenericFactory = nullptr;
	delete ms_prerequisiteDataFileFactory;
	ms_prerequisiteDataFileFactory = nullptr;
}

void ObjectPrerequisiteFactory::registerObjectPrerequisite(Tag const tag, std::string const & name, DefaultCreateFunction const defaultCreate, ReaderCreateFunction const createFromReader)
{
	FATAL(!ms_prerequisiteGenericFactory || !ms_prerequisiteDataFileFactory, ("ObjectPrerequisiteFactory not installed"));
	ms_prerequisiteGenericFactory->bind(tag, defaultCreate);
	ms_prerequisiteDataFileFactory->bind(tag, createFromReader);
	ms_prerequisiteTagToName[tag] = name;
	ms_prerequisiteNameToTag[name] = tag;
	// Kept sorted by inserting in place: a sort after each of the hundreds of registrations
	// at start-up was most of their cost.
	CrcString const crcName(name);
	// upper_bound places a new name after any equal ones. For example, "B" goes into [A, C] as [A,
	// B, C] with one insertion and no re-sort, and a repeated name lands beside its earlier copy.
	ms_prerequisiteNames.insert(std::upper_bound(ms_prerequisiteNames.begin(), ms_prerequisiteNames.end(), crcName, CrcStringTextLess()), crcName);
}

void ObjectPrerequisiteFactory::unregisterObjectPrerequisite(Tag const tag)
{
	FATAL(!ms_prerequisiteGenericFactory || !ms_prerequisiteDataFileFactory, ("ObjectPrerequisiteFactory not installed"));
	auto const entry = ms_prerequisiteTagToName.find(tag);
	if (entry != ms_prerequisiteTagToName.end())
	{
		CrcString const name(entry->second);
		// The list is sorted: only the name's own run is searched, not the whole list at each
		// of the hundreds of removals when the program ends.
		auto const run = std::equal_range(ms_prerequisiteNames.begin(), ms_prerequisiteNames.end(), name, CrcStringTextLess());
		// Erasing the whole run removes every copy of the name, including copies left by
		// registering it more than once.
		ms_prerequisiteNames.erase(run.first, run.second);
		ms_prerequisiteNameToTag.erase(entry->second);
		ms_prerequisiteTagToName.erase(entry);
	}
	// The factories are unbound even when the tag had no name entry.
	ms_prerequisiteGenericFactory->unbind(tag);
	ms_prerequisiteDataFileFactory->unbind(tag);
}

std::shared_ptr<ObjectPrerequisite const> ObjectPrerequisiteFactory::create(DataFileReadInterface & reader)
{
	FATAL(!ms_prerequisiteDataFileFactory, ("ObjectPrerequisiteFactory not installed"));
	// The scope lives until the return, so create calls that a combinator makes while loading its
	// operands are counted inside it.
	DataFileReadDepthScope const depth(ms_prerequisiteReadDepth, cms_prerequisiteMaximumReadDepth, "ObjectPrerequisiteFactory", "prerequisites", reader);
	return ms_prerequisiteDataFileFactory->create(reader);
}

std::shared_ptr<ObjectPrerequisite> ObjectPrerequisiteFactory::createByTag(Tag const tag)
{
	FATAL(!ms_prerequisiteGenericFactory, ("ObjectPrerequisiteFactory not installed"));
	return ms_prerequisiteGenericFactory->create(tag);
}

std::shared_ptr<ObjectPrerequisite> ObjectPrerequisiteFactory::createByName(std::string const & name)
{
	FATAL(!ms_prerequisiteGenericFactory, ("ObjectPrerequisiteFactory not installed"));
	auto const entry = ms_prerequisiteNameToTag.find(name);
	if (entry == ms_prerequisiteNameToTag.end())
		return std::shared_ptr<ObjectPrerequisite>();
	return createByTag(entry->second);
}

void ObjectPrerequisiteFactory::readObjectPrerequisites(ObjectPrerequisite::List & prerequisites, DataFileReadInterface & reader)
{
	// When enterForm returns false, the optional list form is absent and prerequisites is left
	// untouched.
	if (!reader.enterForm(cms_prerequisiteListTag, true))
		return;

	while (!reader.isAtEndOfForm())
	{
		std::shared_ptr<ObjectPrerequisite const> const prerequisite = create(reader);
		// Empty results are dropped. For example, a form holding three prerequisites, one of an
		// unregistered kind, appends two.
		if (prerequisite)
			prerequisites.push_back(prerequisite);
	}
	reader.exitForm();
}

void ObjectPrerequisiteFactory::writeObjectPrerequisites(ObjectPrerequisite::List const & prerequisites, DataFileWriteInterface & writer)
{
	// Writing no form at all reads back the same as an empty list, because the form is optional to
	// readObjectPrerequisites.
	if (prerequisites.empty())
		return;

	writer.insertForm(cms_prerequisiteListTag);
	for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : prerequisites)
		if (prerequisite)
			prerequisite->write(writer);
	writer.exitForm();
}

void ObjectPrerequisiteFactory::encodeObjectPrerequisite(std::string const & label, std::shared_ptr<ObjectPrerequisite const> const & prerequisite, DataEncoder & encoder, bool const optional, void * const context)
{
	std::vector<CrcString> choices;
	std::shared_ptr<ObjectPrerequisite const> shown = prerequisite;
	if (optional)
	{
		choices.reserve(ms_prerequisiteNames.size() + 1);
		// The empty name comes first so the editor can choose no prerequisite;
		// decodeObjectPrerequisite then finds no kind for that name and stores an empty pointer.
		choices.push_back(CrcString());
		choices.insert(choices.end(), ms_prerequisiteNames.begin(), ms_prerequisiteNames.end());
	}
	else
	{
		choices = ms_prerequisiteNames;
		// A required operand always shows a kind; the held pointer stays empty.
		if (!shown)
			shown = createByTag(FalseObjectPrerequisite::cms_tag);
	}

	DataEncoder subEncoder;
	// In the required case shown is never empty, so the selection always names a kind there.
	subEncoder.setStringSelection(cms_prerequisiteKindEntryName, choices, shown ? CrcString(shown->getName()) : CrcString());
	if (shown)
		shown->encodeData(subEncoder, context);
	encoder.setSubEncoder(label, subEncoder);
}

void ObjectPrerequisiteFactory::decodeObjectPrerequisite(std::string const & label, std::shared_ptr<ObjectPrerequisite const> & prerequisite, DataEncoder const & encoder, void * const context)
{
	DataEncoder subEncoder;
	encoder.getSubEncoder(label, subEncoder);
	std::string name;
	subEncoder.getStringSelection(cms_prerequisiteKindEntryName, name);
	// An unknown or empty name gives an empty pointer, and that pointer still replaces the
	// caller's prerequisite below.
	std::shared_ptr<ObjectPrerequisite> const decoded = createByName(name);
	if (decoded)
		decoded->decodeData(subEncoder, context);
	prerequisite = decoded;
}

void ObjectPrerequisiteFactory::encodeObjectPrerequisites(std::string const & label, ObjectPrerequisite::List const & prerequisites, DataEncoder & encoder, void * const context)
{
	DataEncoder elementTemplate;
	// The template's empty selection is what a row added in the editor starts with.
	elementTemplate.setStringSelection(label, ms_prerequisiteNames, CrcString());

	std::vector<DataEncoder> elements;
	elements.reserve(prerequisites.size());
	for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : prerequisites)
	{
		// Empty entries get no element, so decoding the list back yields no empty entries.
		if (!prerequisite)
			continue;
		DataEncoder element;
		element.setStringSelection(label, ms_prerequisiteNames, CrcString(prerequisite->getName()));
		prerequisite->encodeData(element, context);
		elements.push_back(std::move(element));
	}

	encoder.setList(getPrerequisiteListLabel(label), elementTemplate, elements);
}

void ObjectPrerequisiteFactory::decodeObjectPrerequisites(std::string const & label, ObjectPrerequisite::List & prerequisites, DataEncoder const & encoder, void * const context)
{
	std::vector<DataEncoder> elements;
	if (!encoder.getList(getPrerequisiteListLabel(label), elements))
		return;

	// The list is built separately and swapped in, so the caller's list changes only after every
	// element is decoded. Elements whose name is not registered are dropped.
	ObjectPrerequisite::List decoded;
	for (DataEncoder const & element : elements)
	{
		std::string name;
		element.getStringSelection(label, name);
		std::shared_ptr<ObjectPrerequisite> const prerequisite = createByName(name);
		if (!prerequisite)
			continue;
		prerequisite->decodeData(element, context);
		decoded.push_back(prerequisite);
	}
	prerequisites.swap(decoded);
}

std::vector<CrcString> const & ObjectPrerequisiteFactory::getNames()
{
	return ms_prerequisiteNames;
}

bool ObjectPrerequisiteFactory::isRegistered(Tag const tag)
{
	// Answers from the name map, which only registerObjectPrerequisite fills and
	// unregisterObjectPrerequisite empties.
	return ms_prerequisiteTagToName.find(tag) != ms_prerequisiteTagToName.end();
}
