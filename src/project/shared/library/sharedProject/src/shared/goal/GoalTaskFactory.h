#ifndef INCLUDED_GoalTaskFactory_H
#define INCLUDED_GoalTaskFactory_H

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

#include <memory>
#include <string>
#include <vector>

class DataEncoder;
class DataFileReadInterface;
class GoalTask;

// Makes the goal task kinds by tag: as defaults, from a data file (by the form's tag) and from
// the editing form (by kind name). "GoalTaskFactory" names both engine factories; an unbound
// tag is fatal, an unbound name gives a MissingGoalTask. A kind installs itself with
//
//   GoalTaskFactory::installKind<KillTemplateGoalTask>("KillTemplateGoalTask");
//
// which binds the kind's static tag and puts its unbinding on the ExitChain under the name.
class GoalTaskFactory
{
public:
	typedef std::shared_ptr<GoalTask> (*DefaultCreateFunction)();
	typedef std::shared_ptr<GoalTask const> (*FileCreateFunction)(DataFileReadInterface & reader);

	// Puts remove on the ExitChain under "GoalTaskFactory", then makes the factories.
	static void install();
	static bool isInstalled();

	// Fatal for a tag bound twice or an empty file function.
	static void addBinding(Tag tag, std::string const & name, DefaultCreateFunction defaultCreate, FileCreateFunction fileCreate);
	static void removeBinding(Tag tag);

	static std::shared_ptr<GoalTask> createDefault(Tag tag);
	static std::shared_ptr<GoalTask> createDefaultByName(std::string const & name);
	// The task of the form at the reader's position.
	static std::shared_ptr<GoalTask const> create(DataFileReadInterface & reader);

	// A sub-encoder under the label: the selection "taskType" of the sorted kind names, then
	// the task's fields. Decoding replaces the task by the selected kind read from the
	// sub-encoder; without the sub-encoder the task stays.
	static void encodeGoalTask(std::string const & label, std::shared_ptr<GoalTask const> const & task, DataEncoder & encoder);
	static void decodeGoalTask(std::string const & label, std::shared_ptr<GoalTask const> & task, DataEncoder const & encoder);

	// The bound kind names, sorted by text.
	static std::vector<CrcString> const & getNames();

	template <typename Kind>
	static std::shared_ptr<GoalTask> defaultCreate()
	{
		return std::make_shared<Kind>();
	}

	template <typename Kind>
	static std::shared_ptr<GoalTask const> fileCreate(DataFileReadInterface & reader)
	{
		return std::make_shared<Kind const>(reader);
	}

	template <typename Kind>
	static void installKind(char const * const className)
	{
		addBinding(Kind::getStaticTag(), className, &defaultCreate<Kind>, &fileCreate<Kind>);
		ExitChain::add(&removeKind<Kind>, className);
	}

private:
	template <typename Kind>
	static void removeKind()
	{
		removeBinding(Kind::getStaticTag());
	}

	static void remove();
};

#endif
