/*
 * Keeps a registry of object action kinds: two factories keyed by tag, maps from tag to name and
 * from name to tag, and a name list sorted by text. registerObjectAction fills all of them and
 * unregisterObjectAction empties them. install must run before any registration or creation, and
 * it puts remove on the exit chain to free both factories. Data files reach kinds by form tag
 * through create and the ACTL list helpers. The editor reaches kinds by name through the encoder
 * helpers, which turn a selected name into a new action with createByName and then let that action
 * decode its own fields.
 */
#include "shared/objectAction/ObjectActionFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/GenericFactory.h"

#include <algorithm>
#include <map>

namespace ObjectActionFactoryNamespace
{
	Tag const cms_actionListTag = makeTag("ACTL");

	char const * const cms_actionFactoryName = "ObjectActionFactory";

	// Both factories are owned here: install creates them and remove deletes and nulls them.
	// Registering, unregistering, create and createByTag stop fatally while they are null.
	GenericFactory<ObjectAction> * ms_actionGenericFactory = nullptr;
	DataFileFactory<ObjectAction> * ms_actionDataFileFactory = nullptr;
	// Stores the caller's pointer, not a copy, so the name text must stay valid while the kind is
	// registered.
	std::map<Tag, char const *> ms_actionTagToName;
	std::map<std::string, Tag> ms_actionNameToTag;
	std::vector<CrcString> ms_actionNames;

	// The list's own label: "action" becomes "action(s)".
	std::string getActionListLabel(std::string const & label)
	{
		return label + "(s)";
	}

	// Composite kinds read their actions through the factory, so a file could nest them
	// until the stack runs out; nesting deeper than any action needs is refused.
	int const cms_actionMaximumReadDepth = 64;
	// The current nesting of create calls, shared by every read through this factory.
	int ms_actionReadDepth = 0;
}

using namespace ObjectActionFactoryNamespace;

void ObjectActionFactory::install()
{
	ExitChain::add(remove, "ObjectActionFactory");
	ms_actionGenericFactory = new GenericFactory<ObjectAction>(cms_actionFactoryName, true);
	ms_actionDataFileFactory = new DataFileFactory<ObjectAction>(cms_actionFactoryName, 0);
}

void ObjectActionFactory::remove()
{
	// After this, the factory pointers are null, so any later registration or create stops fatally
	// until install runs again.
	ms_actionTagToName.clear();
	ms_actionNameToTag.clear();
	ms_actionNames.clear();
	delete ms_actionGenericFactory;
	ms_actionGenericFactory = nullptr;
	delete ms_actionDataFileFactory;
	ms_actionDataFileFactory = nullptr;
}

void ObjectActionFactory::registerObjectAction(Tag const tag, char const * const name, DefaultCreateFunction const defaultCreate, ReaderCreateFunction const createFromReader)
{
	FATAL(!ms_actionGenericFactory || !ms_actionDataFileFactory, ("ObjectActionFactory not installed"));
	ms_actionGenericFactory->bind(tag, defaultCreate);
	ms_actionDataFileFactory->bind(tag, createFromReader);
	// Registering a tag or name again overwrites these map entries, while the name list gains one
	// more copy.
	ms_actionTagToName[tag] = name;
	ms_actionNameToTag[name] = tag;
	// Kept sorted by inserting in place: a sort after each of the hundreds of registrations
	// at start-up was most of their cost.
	CrcString const crcName(name);
	// upper_bound places the name after any equal ones. Example: for {Alpha, Gamma}, Beta goes in
	// at index 1 and the list stays sorted.
	ms_actionNames.insert(std::upper_bound(ms_actionNames.begin(), ms_actionNames.end(), crcName, CrcStringTextLess()), crcName);
}

void ObjectActionFactory::unregisterObjectAction(Tag const tag)
{
	FATAL(!ms_actionGenericFactory || !ms_actionDataFileFactory, ("ObjectActionFactory not installed"));
	auto const entry = ms_actionTagToName.find(tag);
	// An unknown tag skips the bookkeeping but is still unbound from both factories.
	if (entry != ms_actionTagToName.end())
	{
		CrcString const name(entry->second);
		// The list is sorted: only the name's own run is searched, not the whole list at each
		// of the hundreds of removals when the program ends.
		auto const run = std::equal_range(ms_actionNames.begin(), ms_actionNames.end(), name, CrcStringTextLess());
		// equal_range covers every copy of the name, so all of them are removed at once.
		ms_actionNames.erase(run.first, run.second);
		ms_actionNameToTag.erase(name.getStdString());
		ms_actionTagToName.erase(entry);
	}
	ms_actionGenericFactory->unbind(tag);
	ms_actionDataFileFactory->unbind(tag);
}

std::shared_ptr<ObjectAction const> ObjectActionFactory::create(DataFileReadInterface & reader)
{
	FATAL(!ms_actionDataFileFactory, ("ObjectActionFactory not installed"));
	// The scope is held until the factory's create returns, so actions that a composite kind reads
	// inside it count toward the depth.
	DataFileReadDepthScope const depth(ms_actionReadDepth, cms_actionMaximumReadDepth, "ObjectActionFactory", "actions", reader);
	return ms_actionDataFileFactory->create(reader);
}

std::shared_ptr<ObjectAction> ObjectActionFactory::createByTag(Tag const tag)
{
	FATAL(!ms_actionGenericFactory, ("ObjectActionFactory not installed"));
	return ms_actionGenericFactory->create(tag);
}

std::shared_ptr<ObjectAction> ObjectActionFactory::createByName(std::string const & name)
{
	// There is no fatal check here: without install the name map is empty and the result is just
	// empty. A name that is found still goes through createByTag's check.
	auto const entry = ms_actionNameToTag.find(name);
	if (entry == ms_actionNameToTag.end())
		return std::shared_ptr<ObjectAction>();
	return createByTag(entry->second);
}

void ObjectActionFactory::readObjectActions(ObjectAction::List & actions, DataFileReadInterface & reader)
{
	// Without an ACTL form at the reader's position, the list is left as it was.
	if (!reader.enterForm(cms_actionListTag, true))
		return;

	// Each create call consumes one action form. Empty results are not appended.
	while (!reader.isAtEndOfForm())
	{
		std::shared_ptr<ObjectAction const> const action = create(reader);
		if (action)
			actions.push_back(action);
	}
	reader.exitForm();
}

void ObjectActionFactory::writeObjectActions(ObjectAction::List const & actions, DataFileWriteInterface & writer)
{
	// An empty list writes no ACTL form, which reads back as an unchanged list. A list holding
	// only empty pointers still writes an empty ACTL.
	if (actions.empty())
		return;

	writer.insertForm(cms_actionListTag);
	for (std::shared_ptr<ObjectAction const> const & action : actions)
		if (action)
			action->write(writer);
	writer.exitForm();
}

void ObjectActionFactory::encodeObjectAction(std::string const & label, std::shared_ptr<ObjectAction const> const & action, DataEncoder & encoder, void * const context)
{
	// A single action may be none at all, so its choices begin with the empty name.
	std::vector<CrcString> choices;
	// Example: with names {A, B}, the choices are a default CrcString, then A, then B, and an
	// empty action selects the first of them.
	choices.reserve(ms_actionNames.size() + 1);
	choices.push_back(CrcString());
	choices.insert(choices.end(), ms_actionNames.begin(), ms_actionNames.end());

	encoder.setStringSelection(label, choices, action ? CrcString(action->getName()) : CrcString());
	// The kind encodes its own fields after the selection.
	if (action)
		action->encodeData(encoder, context);
}

void ObjectActionFactory::decodeObjectAction(std::string const & label, std::shared_ptr<ObjectAction const> & action, DataEncoder const & encoder, void * const context)
{
	std::string name;
	encoder.getStringSelection(label, name);
	// A selection that names no registered kind gives an empty pointer, and that pointer replaces
	// the previous action.
	std::shared_ptr<ObjectAction> const decoded = createByName(name);
	if (decoded)
		decoded->decodeData(encoder, context);
	action = decoded;
}

void ObjectActionFactory::encodeObjectActionChoice(std::string const & label, DataEncoder & encoder)
{
	// Unlike encodeObjectAction, the choices hold only the registered names, with no extra entry
	// first.
	encoder.setStringSelection(label, ms_actionNames, CrcString());
}

void ObjectActionFactory::encodeObjectActions(std::string const & label, ObjectAction::List const & actions, DataEncoder & encoder, void * const context)
{
	// The template holds the same selection with nothing chosen: the shape of one element before a
	// kind is picked.
	DataEncoder elementTemplate;
	elementTemplate.setStringSelection(label, ms_actionNames, CrcString());

	std::vector<DataEncoder> elements;
	elements.reserve(actions.size());
	for (std::shared_ptr<ObjectAction const> const & action : actions)
	{
		// Empty entries are left out, so the encoded list can be shorter than actions.
		if (!action)
			continue;
		DataEncoder element;
		element.setStringSelection(label, ms_actionNames, CrcString(action->getName()));
		action->encodeData(element, context);
		elements.push_back(std::move(element));
	}

	// Example: label "action" stores the list as "action(s)", while each element keeps its
	// selection under "action".
	encoder.setList(getActionListLabel(label), elementTemplate, elements);
}

void ObjectActionFactory::decodeObjectActions(std::string const & label, ObjectAction::List & actions, DataEncoder const & encoder, void * const context)
{
	std::vector<DataEncoder> elements;
	if (!encoder.getList(getActionListLabel(label), elements))
		return;

	ObjectAction::List decoded;
	for (DataEncoder const & element : elements)
	{
		std::string name;
		element.getStringSelection(label, name);
		std::shared_ptr<ObjectAction> const action = createByName(name);
		// Elements that name no registered kind are dropped.
		if (!action)
			continue;
		action->decodeData(element, context);
		decoded.push_back(action);
	}
	// Decoding into a local list and then swapping replaces the caller's list only after every
	// element is done.
	actions.swap(decoded);
}

std::vector<CrcString> const & ObjectActionFactory::getNames()
{
	// Callers holding this reference see later registrations and unregistrations.
	return ms_actionNames;
}

bool ObjectActionFactory::isRegistered(Tag const tag)
{
	// Answers from the map, so it is false before install and after remove.
	return ms_actionTagToName.find(tag) != ms_actionTagToName.end();
}
