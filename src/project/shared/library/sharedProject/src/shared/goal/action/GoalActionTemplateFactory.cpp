/*
 * Keeps three engine factories keyed by tag, plus two maps between each tag and its kind's class
 * name. install creates the factories and queues remove on the ExitChain, and every bind, create
 * and unbind first checks that all three exist. addBinding fills all five structures and
 * removeBinding undoes them. The encoder pair uses the name maps to offer the kinds as a sorted
 * selection and to turn the chosen name back into a tag.
 */
#include "shared/goal/action/GoalActionTemplateFactory.h"

#include "shared/goal/action/GoalActionTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataEncoderFactory.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/GenericFactory.h"

#include <algorithm>
#include <map>
#include <vector>

namespace GoalActionTemplateFactoryNamespace
{
	char const * const cms_actionFactoryName = "GoalActionTemplateFactory";
	char const * const cms_actionTypeEntryName = "actionType";

	// Owned here; null before install and after remove.
	GenericFactory<GoalActionTemplate const> * ms_actionGenericFactory = nullptr;
	DataFileFactory<GoalActionTemplate const> * ms_actionDataFileFactory = nullptr;
	DataEncoderFactory<GoalActionTemplate const> * ms_actionEncoderFactory = nullptr;
	// Tag to name serves encoding, and name to tag serves decoding. addBinding and removeBinding
	// keep them in step.
	std::map<Tag, CrcString> ms_actionTagToName;
	std::map<std::string, Tag> ms_actionNameToTag;

	void requireGoalActionTemplateFactory()
	{
		// Fatal unless all three factories exist.
		FATAL(!ms_actionGenericFactory || !ms_actionDataFileFactory || !ms_actionEncoderFactory, ("not installed"));
	}
}

using namespace GoalActionTemplateFactoryNamespace;

void GoalActionTemplateFactory::install()
{
	// A second install is fatal; isInstalled tests only the generic factory.
	FATAL(ms_actionGenericFactory, ("GoalActionTemplateFactory already installed"));
	ExitChain::add(remove, "GoalActionTemplateFactory");
	ms_actionGenericFactory = new GenericFactory<GoalActionTemplate const>(cms_actionFactoryName, true);
	ms_actionDataFileFactory = new DataFileFactory<GoalActionTemplate const>(cms_actionFactoryName, 1);
	ms_actionEncoderFactory = new DataEncoderFactory<GoalActionTemplate const>(cms_actionFactoryName, true);
}

bool GoalActionTemplateFactory::isInstalled()
{
	return ms_actionGenericFactory != nullptr;
}

void GoalActionTemplateFactory::remove()
{
	// After this, each require call is fatal, and install may run again because the generic
	// factory pointer is null.
	ms_actionTagToName.clear();
	ms_actionNameToTag.clear();
	delete ms_actionGenericFactory;
	ms_actionGenericFactory = nullptr;
	delete ms_actionDataFileFactory;
	ms_actionDataFileFactory = nullptr;
	delete ms_actionEncoderFactory;
	ms_actionEncoderFactory = nullptr;
}

void GoalActionTemplateFactory::addBinding(Tag const tag, std::string const & name, DefaultCreateFunction const defaultCreate, FileCreateFunction const fileCreate, EncoderCreateFunction const encoderCreate)
{
	requireGoalActionTemplateFactory();
	// The same tag goes into all three factories, so a kind bound here can be made in each way.
	ms_actionGenericFactory->bind(tag, defaultCreate);
	ms_actionDataFileFactory->bind(tag, fileCreate);
	ms_actionEncoderFactory->bind(tag, encoderCreate);
	ms_actionTagToName[tag] = CrcString(name);
	ms_actionNameToTag[name] = tag;
}

void GoalActionTemplateFactory::removeBinding(Tag const tag)
{
	requireGoalActionTemplateFactory();
	// The name maps are cleared only for a known tag, but the three engine unbinds run regardless.
	auto const entry = ms_actionTagToName.find(tag);
	if (entry != ms_actionTagToName.end())
	{
		// Erases by the name's text, which is the key addBinding stored.
		ms_actionNameToTag.erase(entry->second.getString());
		ms_actionTagToName.erase(entry);
	}
	ms_actionGenericFactory->unbind(tag);
	ms_actionDataFileFactory->unbind(tag);
	ms_actionEncoderFactory->unbind(tag);
}

std::shared_ptr<GoalActionTemplate const> GoalActionTemplateFactory::createDefault(Tag const tag)
{
	requireGoalActionTemplateFactory();
	return ms_actionGenericFactory->create(tag);
}

std::shared_ptr<GoalActionTemplate const> GoalActionTemplateFactory::create(DataFileReadInterface & reader)
{
	requireGoalActionTemplateFactory();
	return ms_actionDataFileFactory->create(reader);
}

std::shared_ptr<GoalActionTemplate const> GoalActionTemplateFactory::createFromEncoder(Tag const tag, DataEncoder const & encoder)
{
	requireGoalActionTemplateFactory();
	return ms_actionEncoderFactory->create(tag, encoder);
}

void GoalActionTemplateFactory::encodeGoalActionTemplate(std::string const & label, std::shared_ptr<GoalActionTemplate const> const & action, DataEncoder & encoder)
{
	// Reads only the name map and calls no require, so with no kinds bound it offers an empty
	// selection.
	std::vector<CrcString> names;
	names.reserve(ms_actionTagToName.size());
	for (auto const & entry : ms_actionTagToName)
		names.push_back(entry.second);
	// Sorted by text: for example, "GoToMissionGoalActionTemplate" comes before
	// "GoToNextCampaignMissionGoalActionTemplate" because 'M' < 'N'. A null action selects an
	// empty name.
	std::sort(names.begin(), names.end(), CrcStringTextLess());

	DataEncoder subEncoder;
	subEncoder.setStringSelection(cms_actionTypeEntryName, names, action ? action->getName() : CrcString());
	// The kind's fields go into the same sub-encoder as the selection, which is the sub-encoder
	// decoding later hands to the kind's encoder constructor.
	if (action)
		action->encodeData(subEncoder);
	encoder.setSubEncoder(label, subEncoder);
}

void GoalActionTemplateFactory::decodeGoalActionTemplate(std::string const & label, std::shared_ptr<GoalActionTemplate const> & action, DataEncoder const & encoder)
{
	DataEncoder subEncoder;
	// Each early return leaves action untouched. For example, a selected name whose kind is no
	// longer bound keeps the goal's current action.
	if (!encoder.getSubEncoder(label, subEncoder))
		return;
	std::string name;
	if (!subEncoder.getStringSelection(cms_actionTypeEntryName, name))
		return;
	auto const entry = ms_actionNameToTag.find(name);
	if (entry == ms_actionNameToTag.end())
		return;
	// createFromEncoder is fatal if the factories are not installed.
	action = createFromEncoder(entry->second, subEncoder);
}
