/*
 * Keeps two factories for behaviour kinds keyed by tag: one makes a kind with its initial values,
 * the other reads it from a form. It also keeps a list of registered names in text order and a map
 * from name to tag. Every call but getNames is fatal before install or after remove. Registration
 * binds the tag in both factories and records the name; unregistration undoes each of these steps.
 */
#include "shared/ai/behavior/AiBehaviorTemplateFactory.h"

#include "shared/ai/behavior/AiBehaviorTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/GenericFactory.h"

#include <algorithm>
#include <map>

namespace AiBehaviorTemplateFactoryNamespace
{
	char const * const cs_behaviorFactoryName = "AiBehaviorTemplateFactory";

	GenericFactory<AiBehaviorTemplate> * ms_behaviorGenericFactory = nullptr;
	DataFileFactory<AiBehaviorTemplate const> * ms_behaviorDataFileFactory = nullptr;
	std::map<std::string, Tag> ms_behaviorNameToTag;
	std::vector<CrcString> ms_behaviorNames;

	void checkBehaviorFactoryInstalled()
	{
		// Both factories must exist.
		FATAL(!ms_behaviorGenericFactory || !ms_behaviorDataFileFactory, ("not installed"));
	}
}

using namespace AiBehaviorTemplateFactoryNamespace;

void AiBehaviorTemplateFactory::install()
{
	// remove goes on the exit chain before the factories are made.
	ExitChain::add(remove, cs_behaviorFactoryName);
	ms_behaviorGenericFactory = new GenericFactory<AiBehaviorTemplate>(cs_behaviorFactoryName, true);
	// A behaviour form of an unknown kind is fatal.
	ms_behaviorDataFileFactory = new DataFileFactory<AiBehaviorTemplate const>(cs_behaviorFactoryName, 1);
}

void AiBehaviorTemplateFactory::remove()
{
	// The names and the map are emptied along with the factories, so a later install starts with
	// nothing registered.
	ms_behaviorNameToTag.clear();
	ms_behaviorNames.clear();
	delete ms_behaviorGenericFactory;
	ms_behaviorGenericFactory = nullptr;
	delete ms_behaviorDataFileFactory;
	ms_behaviorDataFileFactory = nullptr;
}

void AiBehaviorTemplateFactory::registerAiBehaviorTemplate(Tag const tag, char const * const name, DefaultCreateFunction const defaultCreate, FileCreateFunction const fileCreate)
{
	checkBehaviorFactoryInstalled();
	ms_behaviorGenericFactory->bind(tag, defaultCreate);
	ms_behaviorDataFileFactory->bind(tag, fileCreate);
	ms_behaviorNames.push_back(CrcString(name));
	// Sorted by text after each insert, so getNames is always in text order.
	std::sort(ms_behaviorNames.begin(), ms_behaviorNames.end(), CrcStringTextLess());
	ms_behaviorNameToTag[name] = tag;
}

void AiBehaviorTemplateFactory::unregisterAiBehaviorTemplate(Tag const tag, char const * const name)
{
	checkBehaviorFactoryInstalled();
	ms_behaviorGenericFactory->unbind(tag);
	ms_behaviorDataFileFactory->unbind(tag);
	CrcString const crcName(name);
	// Removes every list entry equal to the name.
	ms_behaviorNames.erase(std::remove(ms_behaviorNames.begin(), ms_behaviorNames.end(), crcName), ms_behaviorNames.end());
	ms_behaviorNameToTag.erase(name);
}

std::shared_ptr<AiBehaviorTemplate const> AiBehaviorTemplateFactory::create(DataFileReadInterface & reader)
{
	checkBehaviorFactoryInstalled();
	return ms_behaviorDataFileFactory->create(reader);
}

std::shared_ptr<AiBehaviorTemplate> AiBehaviorTemplateFactory::createByTag(Tag const tag)
{
	checkBehaviorFactoryInstalled();
	// An unbound tag gives an empty pointer instead of going to the factory.
	return ms_behaviorGenericFactory->isBound(tag) ? ms_behaviorGenericFactory->create(tag) : std::shared_ptr<AiBehaviorTemplate>();
}

std::shared_ptr<AiBehaviorTemplate> AiBehaviorTemplateFactory::createByName(std::string const & name)
{
	checkBehaviorFactoryInstalled();
	auto const found = ms_behaviorNameToTag.find(name);
	// An unknown name gives an empty pointer; a known name is created through its tag by the
	// default-create factory.
	return found == ms_behaviorNameToTag.end() ? std::shared_ptr<AiBehaviorTemplate>() : ms_behaviorGenericFactory->create(found->second);
}

std::vector<CrcString> const & AiBehaviorTemplateFactory::getNames()
{
	return ms_behaviorNames;
}
