/*
 * Maps strategy-template kinds to their creators twice: by tag, for reading forms from data files,
 * and by name, for the editor. install must run before any other call, since each checks both
 * factories and fails fatally otherwise. Every registered name is kept in a text-sorted list that
 * the editor offers as its selection. encodeData and decodeData wrap a template's fields in a
 * sub-encoder under a label, with the kind's name stored under a fixed selection label.
 */
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"

#include "shared/ability/AbilityActivationStrategyTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/GenericFactory.h"

#include <algorithm>
#include <map>

namespace AbilityActivationStrategyTemplateFactoryNamespace
{
	char const * const cs_strategyTemplateFactoryName = "AbilityActivationStrategyTemplateFactory";
	char const * const cs_strategySelectionLabel = "Activation Strategy";

	// Null until install and again after remove; checkStrategyTemplateFactoryInstalled guards
	// every use that needs them.
	GenericFactory<AbilityActivationStrategyTemplate> * ms_strategyGenericFactory = nullptr;
	DataFileFactory<AbilityActivationStrategyTemplate const> * ms_strategyDataFileFactory = nullptr;
	std::map<std::string, Tag> ms_strategyNameToTag;
	std::vector<CrcString> ms_strategyNames;

	void checkStrategyTemplateFactoryInstalled()
	{
		FATAL(!ms_strategyGenericFactory || !ms_strategyDataFileFactory, ("AbilityActivationStrategyTemplateFactory not installed"));
	}
}

using namespace AbilityActivationStrategyTemplateFactoryNamespace;

void AbilityActivationStrategyTemplateFactory::install()
{
	// remove runs on the exit chain, which clears both maps and deletes the factories.
	ExitChain::add(remove, cs_strategyTemplateFactoryName);
	ms_strategyGenericFactory = new GenericFactory<AbilityActivationStrategyTemplate>(cs_strategyTemplateFactoryName, false);
	// A strategy form of an unknown kind is fatal.
	ms_strategyDataFileFactory = new DataFileFactory<AbilityActivationStrategyTemplate const>(cs_strategyTemplateFactoryName, 1);
}

void AbilityActivationStrategyTemplateFactory::remove()
{
	ms_strategyNameToTag.clear();
	ms_strategyNames.clear();
	delete ms_strategyGenericFactory;
	ms_strategyGenericFactory = nullptr;
	delete ms_strategyDataFileFactory;
	ms_strategyDataFileFactory = nullptr;
}

void AbilityActivationStrategyTemplateFactory::registerTemplate(Tag const tag, char const * const name, DefaultCreateFunction const defaultCreate, FileCreateFunction const fileCreate)
{
	checkStrategyTemplateFactoryInstalled();
	ms_strategyGenericFactory->bind(tag, defaultCreate);
	ms_strategyDataFileFactory->bind(tag, fileCreate);
	// The name also maps to the tag so createByName can reach the generic factory.
	ms_strategyNameToTag[name] = tag;
	ms_strategyNames.push_back(CrcString(name));
	// Re-sorted on each registration, so the editor's list stays in text order whatever order
	// kinds register in.
	std::sort(ms_strategyNames.begin(), ms_strategyNames.end(), CrcStringTextLess());
}

void AbilityActivationStrategyTemplateFactory::unregisterTemplate(Tag const tag, char const * const name)
{
	checkStrategyTemplateFactoryInstalled();
	CrcString const crcName(name);
	// Removes every list entry equal to the name.
	ms_strategyNames.erase(std::remove(ms_strategyNames.begin(), ms_strategyNames.end(), crcName), ms_strategyNames.end());
	ms_strategyNameToTag.erase(name);
	ms_strategyGenericFactory->unbind(tag);
	ms_strategyDataFileFactory->unbind(tag);
}

std::shared_ptr<AbilityActivationStrategyTemplate const> AbilityActivationStrategyTemplateFactory::createFromFile(DataFileReadInterface & reader)
{
	checkStrategyTemplateFactoryInstalled();
	return ms_strategyDataFileFactory->create(reader);
}

std::shared_ptr<AbilityActivationStrategyTemplate> AbilityActivationStrategyTemplateFactory::createByName(std::string const & name)
{
	checkStrategyTemplateFactoryInstalled();
	auto const found = ms_strategyNameToTag.find(name);
	if (found == ms_strategyNameToTag.end())
		return {};
	return ms_strategyGenericFactory->create(found->second);
}

void AbilityActivationStrategyTemplateFactory::encodeData(std::string const & label, std::shared_ptr<AbilityActivationStrategyTemplate const> const & strategyTemplate, DataEncoder & encoder)
{
	DataEncoder form;
	// A missing template encodes as an empty selection with no fields.
	form.setStringSelection(cs_strategySelectionLabel, ms_strategyNames, strategyTemplate ? CrcString(strategyTemplate->getName().c_str()) : CrcString());
	if (strategyTemplate)
		strategyTemplate->encodeData(form);
	encoder.setSubEncoder(label, form);
}

void AbilityActivationStrategyTemplateFactory::decodeData(std::string const & label, std::shared_ptr<AbilityActivationStrategyTemplate const> & strategyTemplate, DataEncoder const & encoder)
{
	DataEncoder form;
	// A missing label leaves the caller's template untouched.
	if (!encoder.getSubEncoder(label, form))
		return;
	std::string name;
	form.getStringSelection(cs_strategySelectionLabel, name);
	std::shared_ptr<AbilityActivationStrategyTemplate> const decoded = createByName(name);
	if (decoded)
		decoded->decodeData(form);
	// An unknown or empty name replaces the caller's template with an empty one.
	strategyTemplate = decoded;
}

std::vector<CrcString> const & AbilityActivationStrategyTemplateFactory::getNames()
{
	return ms_strategyNames;
}
