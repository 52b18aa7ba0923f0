/*
 * Keeps two engine factories and three name tables for goal task kinds in step: addBinding fills
 * all five, and removeBinding clears a tag from all five. createDefault and create go straight to
 * the generic and data-file factories. createDefaultByName maps a kind name to its tag and falls
 * back to MissingGoalTask's tag. encodeGoalTask and decodeGoalTask wrap a task in a sub-encoder
 * whose "taskType" selection names the kind.
 */
#include "shared/goal/GoalTaskFactory.h"

#include "shared/goal/GoalTask.h"
#include "shared/goal/MissingGoalTask.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/GenericFactory.h"

#include <algorithm>
#include <map>

namespace GoalTaskFactoryNamespace
{
	char const * const cms_goalTaskFactoryName = "GoalTaskFactory";
	char const * const cms_taskTypeEntryName = "taskType";

	GenericFactory<GoalTask> * ms_goalTaskGenericFactory = nullptr;
	DataFileFactory<GoalTask const> * ms_goalTaskDataFileFactory = nullptr;
	std::vector<CrcString> ms_goalTaskNames;
	std::map<std::string, Tag> ms_goalTaskNameToTag;
	std::map<Tag, CrcString> ms_goalTaskTagToName;

	// Both factories must exist; each public entry that touches them calls this first.
	void requireGoalTaskFactory()
	{
		FATAL(!ms_goalTaskGenericFactory || !ms_goalTaskDataFileFactory, ("not installed"));
	}
}

using namespace GoalTaskFactoryNamespace;

void GoalTaskFactory::install()
{
	FATAL(ms_goalTaskGenericFactory, ("GoalTaskFactory already installed"));
	// remove is on the ExitChain before the factories are made.
	ExitChain::add(remove, "GoalTaskFactory");
	ms_goalTaskGenericFactory = new GenericFactory<GoalTask>(cms_goalTaskFactoryName, true);
	ms_goalTaskDataFileFactory = new DataFileFactory<GoalTask const>(cms_goalTaskFactoryName, 1);
}

bool GoalTaskFactory::isInstalled()
{
	// Only the generic factory is checked, since install makes the two together.
	return ms_goalTaskGenericFactory != nullptr;
}

void GoalTaskFactory::remove()
{
	delete ms_goalTaskGenericFactory;
	ms_goalTaskGenericFactory = nullptr;
	delete ms_goalTaskDataFileFactory;
	ms_goalTaskDataFileFactory = nullptr;
	ms_goalTaskNames.clear();
	ms_goalTaskNameToTag.clear();
	ms_goalTaskTagToName.clear();
}

void GoalTaskFactory::addBinding(Tag const tag, std::string const & name, DefaultCreateFunction const defaultCreate, FileCreateFunction const fileCreate)
{
	requireGoalTaskFactory();
	ms_goalTaskGenericFactory->bind(tag, defaultCreate);
	ms_goalTaskDataFileFactory->bind(tag, fileCreate);
	ms_goalTaskNames.push_back(CrcString(name));
	// The list is sorted again after every bind, so getNames and the editor selection always see
	// names in text order.
	std::sort(ms_goalTaskNames.begin(), ms_goalTaskNames.end(), CrcStringTextLess());
	// Assigning by key overwrites any earlier entry for the same name or tag.
	ms_goalTaskNameToTag[name] = tag;
	ms_goalTaskTagToName[tag] = CrcString(name);
}

void GoalTaskFactory::removeBinding(Tag const tag)
{
	requireGoalTaskFactory();
	auto const entry = ms_goalTaskTagToName.find(tag);
	// An unbound tag is fatal before either factory is touched.
	FATAL(entry == ms_goalTaskTagToName.end(), ("GoalTaskFactory::removeBinding:  Tried to unbind tag '%s' which was not bound.", TagString(tag).c_str()));
	ms_goalTaskGenericFactory->unbind(tag);
	ms_goalTaskDataFileFactory->unbind(tag);
	// The name is copied because erasing the entry below would destroy entry->second.
	CrcString const name = entry->second;
	ms_goalTaskNames.erase(std::remove(ms_goalTaskNames.begin(), ms_goalTaskNames.end(), name), ms_goalTaskNames.end());
	ms_goalTaskNameToTag.erase(name.getString());
	ms_goalTaskTagToName.erase(entry);
}

std::shared_ptr<GoalTask> GoalTaskFactory::createDefault(Tag const tag)
{
	requireGoalTaskFactory();
	return ms_goalTaskGenericFactory->create(tag);
}

std::shared_ptr<GoalTask> GoalTaskFactory::createDefaultByName(std::string const & name)
{
	// An unknown name, including an empty one, falls back to MissingGoalTask's tag, so that kind
	// must be bound for this to succeed.
	auto const entry = ms_goalTaskNameToTag.find(name);
	return createDefault(entry != ms_goalTaskNameToTag.end() ? entry->second : MissingGoalTask::getStaticTag());
}

std::shared_ptr<GoalTask const> GoalTaskFactory::create(DataFileReadInterface & reader)
{
	requireGoalTaskFactory();
	return ms_goalTaskDataFileFactory->create(reader);
}

void GoalTaskFactory::encodeGoalTask(std::string const & label, std::shared_ptr<GoalTask const> const & task, DataEncoder & encoder)
{
	DataEncoder subEncoder;
	CrcString selected;
	// A null task encodes an empty selection and no fields.
	if (task)
	{
		auto const entry = ms_goalTaskTagToName.find(task->getTag());
		// A task whose tag has no bound name also gets an empty selection.
		if (entry != ms_goalTaskTagToName.end())
			selected = entry->second;
	}
	subEncoder.setStringSelection(cms_taskTypeEntryName, ms_goalTaskNames, selected);
	if (task)
		task->encodeData(subEncoder);
	encoder.setSubEncoder(label, subEncoder);
}

void GoalTaskFactory::decodeGoalTask(std::string const & label, std::shared_ptr<GoalTask const> & task, DataEncoder const & encoder)
{
	DataEncoder subEncoder;
	if (!encoder.getSubEncoder(label, subEncoder))
		return;
	std::string name;
	// If the selection is absent the name stays empty, which leads to a MissingGoalTask.
	subEncoder.getStringSelection(cms_taskTypeEntryName, name);
	std::shared_ptr<GoalTask> const decoded = createDefaultByName(name);
	// The new task gets its fields before it replaces the caller's, so task is only assigned a
	// fully decoded object.
	decoded->decodeData(subEncoder);
	task = decoded;
}

std::vector<CrcString> const & GoalTaskFactory::getNames()
{
	return ms_goalTaskNames;
}
