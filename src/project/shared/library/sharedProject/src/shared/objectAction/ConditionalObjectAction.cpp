/*
 * Stores a prerequisite list and an action list, and hands every step on them to the two
 * factories, which own the list formats. write and load nest both lists in one version form with
 * the prerequisites first, and the editor and validation walk them in the same order. Performing
 * here does nothing.
 */
#include "shared/objectAction/ConditionalObjectAction.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace ConditionalObjectActionNamespace
{
	Tag const cms_conditionalVersion = makeTag("0000");
	char const * const cs_prerequisitesLabel = "prerequisites";
	char const * const cs_actionsLabel = "actions";
}

using namespace ConditionalObjectActionNamespace;

Tag const ConditionalObjectAction::cms_tag = makeTag("COAC");
char const * const ConditionalObjectAction::cms_name = "ConditionalObjectAction";

ObjectPrerequisite::List const & ConditionalObjectAction::getPrerequisites() const
{
	return m_prerequisites;
}

ObjectAction::List const & ConditionalObjectAction::getActions() const
{
	return m_actions;
}

void ConditionalObjectAction::perform(Object &) const
{
}

void ConditionalObjectAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_conditionalVersion);
	ObjectPrerequisiteFactory::writeObjectPrerequisites(m_prerequisites, writer);
	ObjectActionFactory::writeObjectActions(m_actions, writer);
	writer.exitForm();
	writer.exitForm();
}

void ConditionalObjectAction::load(DataFileReadInterface & reader)
{
	// Clearing first keeps a reload from appending to lists left by an earlier load.
	m_prerequisites.clear();
	m_actions.clear();
	reader.enterForm(cms_tag);
	// The version is checked before it is entered, so a file of another version goes to the
	// reporter.
	if (reader.getCurrentTag() != cms_conditionalVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_conditionalVersion);
	// Prerequisites must be read before actions, matching the order write uses.
	ObjectPrerequisiteFactory::readObjectPrerequisites(m_prerequisites, reader);
	ObjectActionFactory::readObjectActions(m_actions, reader);
	reader.exitForm();
	reader.exitForm();
}

void ConditionalObjectAction::decodeData(DataEncoder const & encoder, void * const context)
{
	ObjectPrerequisiteFactory::decodeObjectPrerequisites(cs_prerequisitesLabel, m_prerequisites, encoder, context);
	ObjectActionFactory::decodeObjectActions(cs_actionsLabel, m_actions, encoder, context);
}

void ConditionalObjectAction::encodeData(DataEncoder & encoder, void * const context) const
{
	ObjectPrerequisiteFactory::encodeObjectPrerequisites(cs_prerequisitesLabel, m_prerequisites, encoder, context);
	ObjectActionFactory::encodeObjectActions(cs_actionsLabel, m_actions, encoder, context);
}

std::string ConditionalObjectAction::describe() const
{
	// Only the class name is returned; the lists are not described.
	return cms_name;
}

void ConditionalObjectAction::validate(CrcString const & ownerName, void * const context) const
{
	// Every element is validated with the conditional's owner name, so its warnings name that
	// owner.
	for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : m_prerequisites)
		ObjectPrerequisite::callValidate(prerequisite, ownerName, context);
	for (std::shared_ptr<ObjectAction const> const & action : m_actions)
		ObjectAction::callValidate(action, ownerName, context);
}
