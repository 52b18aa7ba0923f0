/*
 * Builds one goal from a data file, from an editing form's entries or from given parts, and saves
 * it back in either way. The reader and encoder constructors call setDefaults first, so data that
 * never supplies a task or an action leaves the placeholder kinds in place. read then fills the
 * fields in the order the chosen version lays them out. validate only warns, and it hands a
 * "sequence:id" context to the icon, the prerequisites and the action. write always emits version
 * "0003", so reading an older file and writing it again upgrades it.
 */
#include "shared/goal/GoalTemplate.h"

#include "shared/goal/GoalTask.h"
#include "shared/goal/GoalTaskFactory.h"
#include "shared/goal/MissingGoalTask.h"
#include "shared/goal/action/GoalActionTemplate.h"
#include "shared/goal/action/GoalActionTemplateFactory.h"
#include "shared/goal/action/MissingGoalActionTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include <cstdio>

namespace GoalTemplateNamespace
{
	// The outer form tag, the four version tags that read accepts, and the chunk holding the plain
	// fields.
	Tag const cms_goalTag = makeTag("GOAL");
	Tag const cms_goalVersion0000 = makeTag("0000");
	Tag const cms_goalVersion0001 = makeTag("0001");
	Tag const cms_goalVersion0002 = makeTag("0002");
	Tag const cms_goalVersion0003 = makeTag("0003");
	Tag const cms_goalDataTag = makeTag("DATA");
}

using namespace GoalTemplateNamespace;

GoalTemplate::GoalTemplate(DataFileReadInterface & reader) :
	m_id(),
	m_name(),
	m_icon(),
	m_systemMessageOnCompletion(false),
	m_prerequisites(),
	m_task(),
	m_action()
{
	// The placeholders must exist before read, because versions "0000" and "0001" have no action
	// form and would otherwise leave m_action unset.
	setDefaults();
	read(reader);
}

GoalTemplate::GoalTemplate(DataEncoder const & encoder) :
	m_id(),
	m_name(),
	m_icon(),
	m_systemMessageOnCompletion(false),
	m_prerequisites(),
	m_task(),
	m_action()
{
	// The decode calls can leave a value untouched when its entry is absent, so the placeholders
	// set here are what remain in that case.
	setDefaults();
	encoder.getString("id", m_id);
	encoder.getString("name", m_name);
	encoder.getFileName("icon", m_icon);
	encoder.getBoolean("systemMessageOnCompletion", m_systemMessageOnCompletion);
	ObjectPrerequisiteFactory::decodeObjectPrerequisites("Prerequisites", m_prerequisites, encoder, nullptr);
	GoalTaskFactory::decodeGoalTask("Task", m_task, encoder);
	GoalActionTemplateFactory::decodeGoalActionTemplate("Action", m_action, encoder);
}

// Takes the parts exactly as given. No placeholders are set, so a null task or action stays null,
// and validate and write skip it.
GoalTemplate::GoalTemplate(CrcString const & id, std::string const & name, CrcString const & icon, bool const systemMessageOnCompletion,
	ObjectPrerequisite::List const & prerequisites, std::shared_ptr<GoalTask const> const & task, std::shared_ptr<GoalActionTemplate const> const & action) :
	m_id(id),
	m_name(name),
	m_icon(icon),
	m_systemMessageOnCompletion(systemMessageOnCompletion),
	m_prerequisites(prerequisites),
	m_task(task),
	m_action(action)
{
}

GoalTemplate::~GoalTemplate() = default;

void GoalTemplate::setDefaults()
{
	// Both placeholder kinds must be bound in their factories before any goal is read or decoded.
	// createDefault is fatal on an uninstalled action factory.
	m_task = GoalTaskFactory::createDefault(MissingGoalTask::getStaticTag());
	m_action = GoalActionTemplateFactory::createDefault(MissingGoalActionTemplate::getStaticTag());
}

void GoalTemplate::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_goalTag);
	Tag const version = reader.getCurrentTag();
	// Any other version goes to the data-file layer's unknown-version report.
	if (version != cms_goalVersion0000 && version != cms_goalVersion0001 && version != cms_goalVersion0002 && version != cms_goalVersion0003)
		DataFileUtilities::reportUnknownVersionTag(reader);

	reader.enterForm(version);
	reader.enterChunk(cms_goalDataTag);
	reader.readString(m_id);
	reader.readString(m_name);
	reader.readString(m_icon);
	// Only "0003" carries the flag; older versions keep the false from the initializer list.
	if (version == cms_goalVersion0003)
		m_systemMessageOnCompletion = reader.readInt8() != 0;
	// The chunk is closed first because the prerequisites, task and action are forms that follow
	// it inside the version form.
	reader.exitChunk();
	// "0000" has no prerequisites, so the list stays empty.
	if (version != cms_goalVersion0000)
		ObjectPrerequisiteFactory::readObjectPrerequisites(m_prerequisites, reader);
	// Every version has a task form, so the placeholder task is always replaced here.
	m_task = GoalTaskFactory::create(reader);
	// Action forms start at "0002"; older goals keep the MissingGoalActionTemplate.
	if (version == cms_goalVersion0002 || version == cms_goalVersion0003)
		m_action = GoalActionTemplateFactory::create(reader);
	// The two exits match the enter of the version form and then of "GOAL".
	reader.exitForm();
	reader.exitForm();
}

CrcString const & GoalTemplate::getId() const
{
	return m_id;
}

std::string const & GoalTemplate::getName() const
{
	return m_name;
}

CrcString const & GoalTemplate::getIcon() const
{
	return m_icon;
}

bool GoalTemplate::getSystemMessageOnCompletion() const
{
	return m_systemMessageOnCompletion;
}

ObjectPrerequisite::List const & GoalTemplate::getPrerequisites() const
{
	return m_prerequisites;
}

std::shared_ptr<GoalTask const> const & GoalTemplate::getTask() const
{
	return m_task;
}

std::shared_ptr<GoalActionTemplate const> GoalTemplate::getAction() const
{
	return m_action;
}

void GoalTemplate::validate(CrcString const & sequenceName) const
{
	// The raw texts feed the warning formats and stay valid while m_id and sequenceName live.
	char const * const id = m_id.getString();
	char const * const sequence = sequenceName.getString();
	WARNING(m_id.isEmpty(), ("GoalTemplate in sequence (%s) has empty id.", sequence));
	WARNING(m_name.empty(), ("GoalTemplate (%s) in sequence (%s) has no name.", id, sequence));
	WARNING(m_icon.isEmpty(), ("GoalTemplate (%s) in sequence (%s) has no icon.", id, sequence));

	// For example, sequence "tutorial" and id "first_kill" give the context "tutorial:first_kill".
	// The task gets the sequence name and the id separately instead.
	std::string const context = std::string(sequence) + ":" + id;
	CrcString const contextName(context);
	FileResourceExistsValidator::validate(m_icon, contextName);
	// Null entries in the list are passed over.
	for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : m_prerequisites)
		if (prerequisite)
			prerequisite->validate(contextName, nullptr);

	if (m_task)
	{
		// A placeholder task is warned about and still validated; MissingGoalTask's validate does
		// nothing.
		WARNING(m_task->getTag() == MissingGoalTask::getStaticTag(), ("GoalTemplate (%s) in sequence (%s) has an empty goal task.", id, sequence));
		m_task->validate(sequenceName, m_id);
	}
	if (m_action)
	{
		WARNING(m_action->getTag() == MissingGoalActionTemplate::getStaticTag(), ("GoalTemplate (%s) in sequence (%s) has no goal action.", id, sequence));
		m_action->validate(contextName);
	}
}

// Always writes the newest layout. The flag goes out as int8 1 or 0, and a null task or action
// writes no form.
void GoalTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_goalTag);
	writer.insertForm(cms_goalVersion0003);
	writer.insertChunk(cms_goalDataTag);
	writer.writeString(m_id, "id");
	writer.writeString(m_name, "name");
	writer.writeString(m_icon, "icon");
	writer.writeInt8(m_systemMessageOnCompletion ? 1 : 0, "systemMessageOnCompletion");
	writer.exitChunk();
	ObjectPrerequisiteFactory::writeObjectPrerequisites(m_prerequisites, writer);
	if (m_task)
		m_task->write(writer);
	if (m_action)
		m_action->write(writer);
	writer.exitForm();
	writer.exitForm();
}

void GoalTemplate::encodeData(DataEncoder & encoder) const
{
	// These keys are the ones the encoder constructor reads, so encoding and then decoding gives
	// back the same fields.
	encoder.setString("id", m_id);
	encoder.setString("name", m_name);
	encoder.setFileName("icon", "Select Icon", "icon", m_icon, false);
	encoder.setBoolean("systemMessageOnCompletion", m_systemMessageOnCompletion);
	ObjectPrerequisiteFactory::encodeObjectPrerequisites("Prerequisites", m_prerequisites, encoder, nullptr);
	GoalTaskFactory::encodeGoalTask("Task", m_task, encoder);
	GoalActionTemplateFactory::encodeGoalActionTemplate("Action", m_action, encoder);
}
