/*
 * Reads, writes and validates one transition of an AI behaviour graph as nested tagged forms and
 * chunks. The constructor zeroes every field and then calls load. load walks a fixed order: the
 * DATA chunk, the self prerequisites, the target prerequisites, the actions, and then the EDIT
 * form with the editor id and position. write emits the same order but always under TRAN and
 * version 0002, so a file read as BAST or 0001 is written back in the newer layout. validate hands
 * one context, built from the owning resource, to every prerequisite and action.
 */
#include "shared/ai/transition/AiTransitionTemplate.h"

#include "shared/ai/AiBehaviorGraphQueries.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/resource/FileResource.h"

namespace AiTransitionTemplateNamespace
{
	// The only outer tag write produces; load also accepts cs_oldTransitionTag and parses its
	// contents with exactly the same layout.
	Tag const cs_transitionTag = makeTag("TRAN");
	Tag const cs_oldTransitionTag = makeTag("BAST");
	// Version 0001 has no interrupt flag in DATA; version 0002 adds it as a trailing bool after
	// the interval.
	Tag const cs_transitionVersion1 = makeTag("0001");
	Tag const cs_transitionVersion2 = makeTag("0002");
	Tag const cs_transitionDataTag = makeTag("DATA");
	Tag const cs_selfPrerequisitesTag = makeTag("SPRE");
	Tag const cs_targetPrerequisitesTag = makeTag("TPRE");
	Tag const cs_transitionActionsTag = makeTag("SACT");
	// The EDIT form carries only editor data, and its version is the tag of its single chunk
	// rather than a form.
	Tag const cs_transitionEditTag = makeTag("EDIT");
	Tag const cs_transitionEditVersion = makeTag("0000");
}

using namespace AiTransitionTemplateNamespace;

AiTransitionTemplate::AiTransitionTemplate(DataFileReadInterface & reader) :
	m_sourceStateId(0),
	m_destinationStateId(0),
	m_priority(0),
	m_transitionInterval(0.0f),
	m_canInterruptBehavior(false),
	m_selfPrerequisites(),
	m_targetPrerequisites(),
	m_transitionActions(),
	m_id(0),
	m_position()
{
	// load enters and exits the same number of forms, so the reader ends at the level it started
	// from.
	load(reader);
}

int32 AiTransitionTemplate::getSourceStateId() const { return m_sourceStateId; }
int32 AiTransitionTemplate::getDestinationStateId() const { return m_destinationStateId; }
int32 AiTransitionTemplate::getPriority() const { return m_priority; }
float AiTransitionTemplate::getTransitionInterval() const { return m_transitionInterval; }
bool AiTransitionTemplate::getCanInterruptBehavior() const { return m_canInterruptBehavior; }
ObjectPrerequisite::List const & AiTransitionTemplate::getSelfPrerequisites() const { return m_selfPrerequisites; }
ObjectPrerequisite::List const & AiTransitionTemplate::getTargetPrerequisites() const { return m_targetPrerequisites; }
ObjectAction::List const & AiTransitionTemplate::getTransitionActions() const { return m_transitionActions; }
int32 AiTransitionTemplate::getId() const { return m_id; }
Vector2d const & AiTransitionTemplate::getPosition() const { return m_position; }

void AiTransitionTemplate::load(DataFileReadInterface & reader)
{
	Tag const tag = reader.getCurrentTag();
	FATAL(tag != cs_transitionTag && tag != cs_oldTransitionTag, ("When reading file [%s], expected tag [TRAN] or [BAST], but found [%s]", reader.getFileName().getString(), TagString(tag).c_str()));
	reader.enterForm(tag);
	Tag const version = reader.getCurrentTag();
	// If reading goes on past an unrecognised version, it uses the 0001 layout, because only an
	// exact match with 0002 reads the extra bool.
	if (version != cs_transitionVersion1 && version != cs_transitionVersion2)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	// The fields are read in the order write emits them; reordering either side misreads every
	// later value in the chunk.
	reader.enterChunk(cs_transitionDataTag);
	m_sourceStateId = reader.readInt32();
	m_destinationStateId = reader.readInt32();
	m_priority = reader.readInt32();
	m_transitionInterval = reader.readFloat();
	// Files of version 0001 carry no flag, so their transitions load as able to interrupt.
	m_canInterruptBehavior = version == cs_transitionVersion2 ? reader.readBool() : true;
	reader.exitChunk();

	// The three lists follow in a fixed order, each inside its own form, and the factories read
	// each list into its member from the current reader position.
	reader.enterForm(cs_selfPrerequisitesTag);
	ObjectPrerequisiteFactory::readObjectPrerequisites(m_selfPrerequisites, reader);
	reader.exitForm();
	reader.enterForm(cs_targetPrerequisitesTag);
	ObjectPrerequisiteFactory::readObjectPrerequisites(m_targetPrerequisites, reader);
	reader.exitForm();
	reader.enterForm(cs_transitionActionsTag);
	ObjectActionFactory::readObjectActions(m_transitionActions, reader);
	reader.exitForm();

	reader.enterForm(cs_transitionEditTag);
	// The EDIT version is checked against the chunk tag before the chunk is entered.
	if (reader.getCurrentTag() != cs_transitionEditVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_transitionEditVersion);
	m_id = reader.readInt32();
	m_position.x = reader.readFloat();
	m_position.y = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();

	// Closes the version form and then the outer form, matching the two enterForm calls at the
	// top.
	reader.exitForm();
	reader.exitForm();
}

void AiTransitionTemplate::write(DataFileWriteInterface & writer) const
{
	// Loading a BAST or 0001 file and writing it back upgrades it, and the flag is then written
	// explicitly, including the true that 0001 implied.
	writer.insertForm(cs_transitionTag);
	writer.insertForm(cs_transitionVersion2);

	writer.insertChunk(cs_transitionDataTag);
	writer.writeInt32(m_sourceStateId, "sourceStateId");
	writer.writeInt32(m_destinationStateId, "destinationStateId");
	writer.writeInt32(m_priority, "priority");
	writer.writeFloat(m_transitionInterval, "transitionInterval");
	writer.writeBool(m_canInterruptBehavior, "Can Interrupt Behavior");
	writer.exitChunk();

	writer.insertForm(cs_selfPrerequisitesTag);
	ObjectPrerequisiteFactory::writeObjectPrerequisites(m_selfPrerequisites, writer);
	writer.exitForm();
	writer.insertForm(cs_targetPrerequisitesTag);
	ObjectPrerequisiteFactory::writeObjectPrerequisites(m_targetPrerequisites, writer);
	writer.exitForm();
	writer.insertForm(cs_transitionActionsTag);
	ObjectActionFactory::writeObjectActions(m_transitionActions, writer);
	writer.exitForm();

	writer.insertForm(cs_transitionEditTag);
	writer.insertChunk(cs_transitionEditVersion);
	writer.writeInt32(m_id, "id");
	writer.writeFloat(m_position.x, "x");
	writer.writeFloat(m_position.y, "y");
	writer.exitChunk();
	writer.exitForm();

	writer.exitForm();
	writer.exitForm();
}

void AiTransitionTemplate::validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const
{
	// One context is shared by all three loops. An empty owner makes get() pass null.
	void * const context = AiBehaviorGraphQueries::makeContext(owner.get());
	// Self prerequisites, target prerequisites and actions are validated in that order, each
	// reported under ownerName.
	for (auto const & prerequisite : m_selfPrerequisites)
		ObjectPrerequisite::callValidate(prerequisite, ownerName, context);
	for (auto const & prerequisite : m_targetPrerequisites)
		ObjectPrerequisite::callValidate(prerequisite, ownerName, context);
	for (auto const & action : m_transitionActions)
		ObjectAction::callValidate(action, ownerName, context);
}
