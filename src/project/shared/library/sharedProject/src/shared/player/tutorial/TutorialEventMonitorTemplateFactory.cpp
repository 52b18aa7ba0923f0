/*
 * Keeps two factories keyed by a monitor form's tag: one builds a template with defaults, the
 * other builds it from a data file reader. Beside them it keeps the registered display names,
 * sorted by text, and a map from each name to its tag. install must run before registerTemplate,
 * unregisterTemplate, create or createByTag, because each of these first checks that the factories
 * exist. registerTemplate binds a tag in both factories and records its name; unregisterTemplate
 * undoes all three steps. remove, which install puts on the ExitChain, clears the names and
 * deletes both factories.
 */
#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"

#include "shared/player/tutorial/TutorialEventMonitorTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/GenericFactory.h"

#include <algorithm>

namespace TutorialEventMonitorTemplateFactoryNamespace
{
	char const * const cs_monitorFactoryName = "TutorialEventMonitorTemplateFactory";

	GenericFactory<TutorialEventMonitorTemplate const> * ms_monitorGenericFactory = nullptr;
	DataFileFactory<TutorialEventMonitorTemplate const> * ms_monitorDataFileFactory = nullptr;
	std::map<std::string, Tag> ms_monitorNameToTag;
	std::vector<CrcString> ms_monitorNames;

	void checkMonitorFactoryInstalled()
	{
		// Fatal before install and after remove, when both pointers are null.
		FATAL(!ms_monitorGenericFactory || !ms_monitorDataFileFactory, ("TutorialEventMonitorTemplateFactory not installed"));
	}
}

using namespace TutorialEventMonitorTemplateFactoryNamespace;

void TutorialEventMonitorTemplateFactory::install()
{
	ExitChain::add(remove, cs_monitorFactoryName);
	ms_monitorGenericFactory = new GenericFactory<TutorialEventMonitorTemplate const>(cs_monitorFactoryName, false);
	// A monitor form of a kind nobody registered is fatal.
	ms_monitorDataFileFactory = new DataFileFactory<TutorialEventMonitorTemplate const>(cs_monitorFactoryName, 1);
}

void TutorialEventMonitorTemplateFactory::remove()
{
	ms_monitorNameToTag.clear();
	ms_monitorNames.clear();
	delete ms_monitorGenericFactory;
	ms_monitorGenericFactory = nullptr;
	delete ms_monitorDataFileFactory;
	ms_monitorDataFileFactory = nullptr;
}

bool TutorialEventMonitorTemplateFactory::isInstalled()
{
	// install and remove set and clear both factory pointers together, so checking one of them is
	// enough.
	return ms_monitorGenericFactory != nullptr;
}

void TutorialEventMonitorTemplateFactory::registerTemplate(Tag const tag, std::string const & name, DefaultCreateFunction const defaultCreate, FileCreateFunction const fileCreate)
{
	checkMonitorFactoryInstalled();
	ms_monitorGenericFactory->bind(tag, defaultCreate);
	ms_monitorDataFileFactory->bind(tag, fileCreate);
	ms_monitorNames.push_back(CrcString(name));
	// The list is sorted again after each push, so getNames always returns it in text order. A
	// name registered twice appears twice here, while the map keeps only the latest tag.
	std::sort(ms_monitorNames.begin(), ms_monitorNames.end(), CrcStringTextLess());
	ms_monitorNameToTag[name] = tag;
}

void TutorialEventMonitorTemplateFactory::unregisterTemplate(Tag const tag, std::string const & name)
{
	checkMonitorFactoryInstalled();
	ms_monitorGenericFactory->unbind(tag);
	ms_monitorDataFileFactory->unbind(tag);
	CrcString const crcName(name);
	// The erase-remove idiom drops every copy of the name, compared as CrcString, and keeps the
	// rest in their sorted order.
	ms_monitorNames.erase(std::remove(ms_monitorNames.begin(), ms_monitorNames.end(), crcName), ms_monitorNames.end());
	ms_monitorNameToTag.erase(name);
}

std::shared_ptr<TutorialEventMonitorTemplate const> TutorialEventMonitorTemplateFactory::create(DataFileReadInterface & reader)
{
	checkMonitorFactoryInstalled();
	// The data file factory chooses the create function by the tag of the form at the reader's
	// position.
	return ms_monitorDataFileFactory->create(reader);
}

std::shared_ptr<TutorialEventMonitorTemplate const> TutorialEventMonitorTemplateFactory::createByTag(Tag const tag)
{
	checkMonitorFactoryInstalled();
	return ms_monitorGenericFactory->create(tag);
}

std::vector<CrcString> const & TutorialEventMonitorTemplateFactory::getNames()
{
	// A reference to the static list, which is empty after remove.
	return ms_monitorNames;
}

std::map<std::string, Tag> const & TutorialEventMonitorTemplateFactory::getNameToTag()
{
	return ms_monitorNameToTag;
}
