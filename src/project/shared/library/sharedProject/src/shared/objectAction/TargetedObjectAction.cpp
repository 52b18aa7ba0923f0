/*
 * Holds miss and dodge flags, a target specification and a nested list of actions, and moves them
 * through the file, the editor and validation. write always uses version 0002. load accepts 0002,
 * 0001 and 0000, builds the target specification in a way that fits each, then reads the actions
 * the same way for all three. Accessors expose the parts to callers; performing does nothing here.
 */
#include "shared/objectAction/TargetedObjectAction.h"

#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectAction/ObjectActionFactory.h"

namespace TargetedObjectActionNamespace
{
	// Version tags for the three layouts that load accepts; only the newest is written.
	Tag const cms_oldCodeVersion = makeTag("0000");
	Tag const cms_noFlagsVersion = makeTag("0001");
	Tag const cms_targetedVersion = makeTag("0002");
	Tag const cms_dataTag = makeTag("DATA");
	// These labels name the fields both in the file writer and in the editor encoder, so renaming
	// one changes both.
	char const * const cs_canMissLabel = "can miss";
	char const * const cs_canDodgeLabel = "can dodge";
	char const * const cs_actionsLabel = "actions";
}

using namespace TargetedObjectActionNamespace;

Tag const TargetedObjectAction::cms_tag = makeTag("TOAC");
char const * const TargetedObjectAction::cms_name = "TargetedObjectAction";

bool TargetedObjectAction::canMiss() const
{
	return m_canMiss;
}

bool TargetedObjectAction::canDodge() const
{
	return m_canDodge;
}

TargetSpecification const & TargetedObjectAction::getTargetSpecification() const
{
	return m_targetSpecification;
}

ObjectAction::List const & TargetedObjectAction::getActions() const
{
	return m_actions;
}

void TargetedObjectAction::perform(Object &) const
{
}

void TargetedObjectAction::write(DataFileWriteInterface & writer) const
{
	// The nesting is FORM tag, FORM version, then the DATA chunk, the target specification and the
	// actions; the two exitForm calls close the version form first, then the tag form.
	writer.insertForm(cms_tag);
	writer.insertForm(cms_targetedVersion);
	writer.insertChunk(cms_dataTag);
	writer.writeInt8(m_canMiss ? 1 : 0, cs_canMissLabel);
	writer.writeInt8(m_canDodge ? 1 : 0, cs_canDodgeLabel);
	writer.exitChunk();
	m_targetSpecification.write(writer);
	ObjectActionFactory::writeObjectActions(m_actions, writer);
	writer.exitForm();
	writer.exitForm();
}

void TargetedObjectAction::load(DataFileReadInterface & reader)
{
	// The list is emptied before any version is read.
	m_actions.clear();
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_targetedVersion)
	{
		reader.enterForm(cms_targetedVersion);
		reader.enterChunk(cms_dataTag);
		m_canMiss = reader.readBool();
		m_canDodge = reader.readBool();
		reader.exitChunk();
		m_targetSpecification = TargetSpecification(reader);
	}
	else if (version == cms_noFlagsVersion)
	{
		// This version has no DATA chunk, so m_canMiss and m_canDodge keep their current values,
		// which are false on a new action.
		reader.enterForm(cms_noFlagsVersion);
		m_targetSpecification = TargetSpecification(reader);
	}
	else if (version == cms_oldCodeVersion)
	{
		reader.enterForm(cms_oldCodeVersion);
		reader.enterChunk(cms_dataTag);
		int32 const oldTargetType = reader.readInt32();
		int32 const maxTargets = reader.readInt32();
		float const range = reader.readFloat();
		CrcString objectTemplateName;
		// Only codes 0 and 1 carry a template name; for any other code it stays empty. Example:
		// code 2, 5 targets and range 10 read three values and pass an empty name.
		if (oldTargetType == 0 || oldTargetType == 1)
			reader.readString(objectTemplateName);
		reader.exitChunk();
		// The signed code is cast to uint32 and passed to TargetSpecification's constructor with
		// the target count, the name and the range.
		m_targetSpecification = TargetSpecification(static_cast<uint32>(oldTargetType), maxTargets, objectTemplateName, range);
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The actions follow the target specification in every accepted version.
	ObjectActionFactory::readObjectActions(m_actions, reader);
	reader.exitForm();
	reader.exitForm();
}

void TargetedObjectAction::decodeData(DataEncoder const & encoder, void * const context)
{
	encoder.getBoolean(cs_canMissLabel, m_canMiss);
	encoder.getBoolean(cs_canDodgeLabel, m_canDodge);
	m_targetSpecification.decodeData(encoder);
	// The context pointer is passed unchanged to the decoding of the nested actions.
	ObjectActionFactory::decodeObjectActions(cs_actionsLabel, m_actions, encoder, context);
}

void TargetedObjectAction::encodeData(DataEncoder & encoder, void * const context) const
{
	encoder.setBoolean(cs_canMissLabel, m_canMiss);
	encoder.setBoolean(cs_canDodgeLabel, m_canDodge);
	m_targetSpecification.encodeData(encoder);
	ObjectActionFactory::encodeObjectActions(cs_actionsLabel, m_actions, encoder, context);
}

std::string TargetedObjectAction::describe() const
{
	char buffer[1024];
	return FormattedString<1024>::sprintf(buffer, "%s %s", cms_name, m_targetSpecification.describe().c_str());
}

void TargetedObjectAction::validate(CrcString const & ownerName, void * const context) const
{
	m_targetSpecification.validate(ownerName);
	// Each nested action is validated with the same owner name and context that this call
	// received.
	for (std::shared_ptr<ObjectAction const> const & action : m_actions)
		ObjectAction::callValidate(action, ownerName, context);
}
