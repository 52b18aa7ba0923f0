/*
 * Keeps the factory's state in namespace-scope globals: a factory keyed by tag that makes
 * defaulted actions, one that reads forms, tag-to-name and name-to-tag maps, and the sorted name
 * list. install must come before register, unregister, create and createByTag, which each check
 * both pointers; remove clears the maps and deletes both factories. Registering fills all five,
 * and unregistering empties them for one tag. The editor list form goes through class names, so a
 * kind's name links its editor element to its tag.
 */
#include "shared/ability/abilityAction/AbilityActionFactory.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/GenericFactory.h"

#include <algorithm>
#include <map>

namespace AbilityActionFactoryNamespace
{
	char const * const cs_abilityActionFactoryName = "AbilityActionFactory";

	GenericFactory<AbilityAction> * ms_abilityActionGenericFactory = nullptr;
	DataFileFactory<AbilityAction const> * ms_abilityActionDataFileFactory = nullptr;
	std::map<Tag, std::string> ms_abilityActionTagToName;
	std::map<std::string, Tag> ms_abilityActionNameToTag;
	std::vector<CrcString> ms_abilityActionNames;
	// Nesting count of create calls, handed to DataFileReadDepthScope with cms_maximumDepth; a
	// combo's nested forms re-enter create, so the count follows the nesting.
	int ms_abilityActionReadDepth = 0;

	void checkAbilityActionFactoryInstalled()
	{
		// Fatal if either pointer is null, which is the case before install and after remove.
		FATAL(!ms_abilityActionGenericFactory || !ms_abilityActionDataFileFactory, ("AbilityActionFactory not installed"));
	}

	std::string getAbilityActionListLabel(char const * const label)
	{
		// For example, the label "AbilityAction" gives the list label "AbilityAction(s)".
		return std::string(label) + "(s)";
	}
}

using namespace AbilityActionFactoryNamespace;

void AbilityActionFactory::install()
{
	ExitChain::add(remove, cs_abilityActionFactoryName);
	ms_abilityActionGenericFactory = new GenericFactory<AbilityAction>(cs_abilityActionFactoryName, true);
	ms_abilityActionDataFileFactory = new DataFileFactory<AbilityAction const>(cs_abilityActionFactoryName, 1);
}

void AbilityActionFactory::remove()
{
	ms_abilityActionTagToName.clear();
	ms_abilityActionNameToTag.clear();
	ms_abilityActionNames.clear();
	delete ms_abilityActionGenericFactory;
	ms_abilityActionGenericFactory = nullptr;
	delete ms_abilityActionDataFileFactory;
	ms_abilityActionDataFileFactory = nullptr;
}

void AbilityActionFactory::registerAbilityAction(Tag const tag, char const * const className, DefaultCreateFunction const defaultCreate, ReaderCreateFunction const createFromReader)
{
	checkAbilityActionFactoryInstalled();
	ms_abilityActionGenericFactory->bind(tag, defaultCreate);
	ms_abilityActionDataFileFactory->bind(tag, createFromReader);
	ms_abilityActionTagToName[tag] = className;
	ms_abilityActionNameToTag[className] = tag;
	ms_abilityActionNames.emplace_back(className);
	// Sorting after every insert keeps the names ordered by text whatever order the kinds install
	// in.
	std::sort(ms_abilityActionNames.begin(), ms_abilityActionNames.end(), CrcStringTextLess());
}

void AbilityActionFactory::unregisterAbilityAction(Tag const tag)
{
	checkAbilityActionFactoryInstalled();
	auto const entry = ms_abilityActionTagToName.find(tag);
	if (entry != ms_abilityActionTagToName.end())
	{
		// The name is rebuilt as a CrcString so it can be compared with the list's entries; erase
		// with remove drops every equal entry.
		CrcString const name(entry->second.c_str());
		ms_abilityActionNames.erase(std::remove(ms_abilityActionNames.begin(), ms_abilityActionNames.end(), name), ms_abilityActionNames.end());
		ms_abilityActionNameToTag.erase(entry->second);
		ms_abilityActionTagToName.erase(entry);
	}
	// The two unbinds run even when the tag had no name entry.
	ms_abilityActionGenericFactory->unbind(tag);
	ms_abilityActionDataFileFactory->unbind(tag);
}

std::shared_ptr<AbilityAction const> AbilityActionFactory::create(DataFileReadInterface & reader)
{
	checkAbilityActionFactoryInstalled();
	// The scope lives until the return, so the count covers this form's whole read, nested forms
	// included.
	DataFileReadDepthScope const depth(ms_abilityActionReadDepth, cms_maximumDepth, cs_abilityActionFactoryName, "ability actions", reader);
	return ms_abilityActionDataFileFactory->create(reader);
}

std::shared_ptr<AbilityAction> AbilityActionFactory::createByTag(Tag const tag)
{
	checkAbilityActionFactoryInstalled();
	return ms_abilityActionGenericFactory->create(tag);
}

std::shared_ptr<AbilityAction> AbilityActionFactory::createByName(std::string const & className)
{
	// There is no install check here: before install and after remove the map is empty, so the
	// lookup returns empty before createByTag's check can run.
	auto const entry = ms_abilityActionNameToTag.find(className);
	if (entry == ms_abilityActionNameToTag.end())
		return {};
	return createByTag(entry->second);
}

void AbilityActionFactory::encodeAbilityActions(char const * const label, AbilityAction::List const & actions, DataEncoder & encoder)
{
	DataEncoder pattern;
	// The pattern offers the same registered names with no kind chosen.
	pattern.setStringSelection(label, ms_abilityActionNames, CrcString());

	std::vector<DataEncoder> elements;
	elements.reserve(actions.size());
	for (std::shared_ptr<AbilityAction const> const & action : actions)
	{
		// Empty pointers are skipped, so the encoded list can be shorter than actions.
		if (!action)
			continue;
		DataEncoder element;
		// Each element carries its kind selection under label, followed by the action's own fields
		// in the same encoder.
		element.setStringSelection(label, ms_abilityActionNames, CrcString(action->getName()));
		action->encodeData(element);
		elements.push_back(std::move(element));
	}

	encoder.setList(getAbilityActionListLabel(label), pattern, elements);
}

void AbilityActionFactory::decodeAbilityActions(char const * const label, AbilityAction::List & actions, DataEncoder const & encoder)
{
	std::vector<DataEncoder> elements;
	if (!encoder.getList(getAbilityActionListLabel(label), elements))
		return;

	AbilityAction::List decoded;
	decoded.reserve(elements.size());
	for (DataEncoder const & element : elements)
	{
		std::string name;
		// The selection's result is not checked; a name that matches no registered kind gives an
		// empty action, and that element is skipped.
		element.getStringSelection(label, name);
		std::shared_ptr<AbilityAction> const action = createByName(name);
		if (!action)
			continue;
		// Decoded over a freshly defaulted action, so any field the element lacks keeps the kind's
		// default.
		action->decodeData(element);
		decoded.push_back(action);
	}
	// The swap replaces the whole list in one step, and the old actions go out with decoded.
	actions.swap(decoded);
}

std::vector<CrcString> const & AbilityActionFactory::getNames()
{
	return ms_abilityActionNames;
}
