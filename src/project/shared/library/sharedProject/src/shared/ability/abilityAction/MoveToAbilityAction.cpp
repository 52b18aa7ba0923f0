/*
 * Reads, writes and edits a move-to action's data: destination mode, hardpoint, speed multiplier,
 * end object actions and client effect events for the caster and the target, and an attachment
 * duration. The reading constructor accepts versions "0000" and "0001" and hands the one found to
 * readVersion. write always emits "0001", so an old file is upgraded when it is saved. decodeData
 * and encodeData map the fields to labelled editor values, with the mode going by name through
 * getDestinationModeNames. validate checks the end actions and events, and perform does nothing
 * here.
 */
#include "shared/ability/abilityAction/MoveToAbilityAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectAction/ObjectActionFactory.h"

namespace MoveToAbilityActionNamespace
{
	Tag const cs_moveToVersion0000 = makeTag("0000");
	Tag const cs_moveToVersion0001 = makeTag("0001");
	Tag const cs_moveToDataTag = makeTag("DATA");
	Tag const cs_moveToObjectActionListTag = makeTag("ACTL");

	char const * const cs_moveToDestinationModeLabel = "Destination Mode";
	char const * const cs_moveToDestinationHardpointLabel = "Destination Hardpoint";
	char const * const cs_moveToSpeedMultiplierLabel = "Speed Multiplier";
	char const * const cs_moveToEndCasterObjectActionLabel = "End Caster Object Action";
	char const * const cs_moveToEndTargetObjectActionLabel = "End Target Object Action";
	char const * const cs_moveToEndCasterClientEffectEventLabel = "End Caster Client Effect Event";
	char const * const cs_moveToEndTargetClientEffectEventLabel = "End Target Client Effect Event";
	char const * const cs_moveToAttachmentDurationLabel = "Attachment Duration";

	// The destination modes' names, in the order of their values.
	std::vector<CrcString> const & getDestinationModeNames()
	{
		// Built once on the first call and kept afterwards. encodeData uses its size as the range
		// of known modes.
		static std::vector<CrcString> const s_names = {CrcString("Target"), CrcString("World")};
		return s_names;
	}
}

using namespace MoveToAbilityActionNamespace;

Tag const MoveToAbilityAction::cms_tag = makeTag("MTAA");
char const * const MoveToAbilityAction::cms_className = "MoveToAbilityAction";

void MoveToAbilityAction::install()
{
	AbilityActionFactory::installKind<MoveToAbilityAction>();
}

MoveToAbilityAction::MoveToAbilityAction() = default;

MoveToAbilityAction::MoveToAbilityAction(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// The version is the tag of the current form, checked before readVersion enters it. Only
	// "0000" and "0001" are accepted, and any other tag is reported.
	if (version != cs_moveToVersion0000 && version != cs_moveToVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	readVersion(reader, version);
	reader.exitForm();
}

void MoveToAbilityAction::readVersion(DataFileReadInterface & reader, Tag const version)
{
	reader.enterForm(version);
	reader.enterChunk(cs_moveToDataTag);
	m_destinationMode = reader.readInt8();
	reader.readString(m_destinationHardpoint);
	// Version "0000" stops after the hardpoint. The speed multiplier then stays at 1, both events
	// stay empty and the attachment duration stays at 0, from the member defaults.
	if (version == cs_moveToVersion0001)
	{
		m_speedMultiplier = reader.readFloat();
		reader.readString(m_endCasterClientEffectEvent);
		reader.readString(m_endTargetClientEffectEvent);
		m_attachmentDuration = reader.readFloat();
	}
	reader.exitChunk();
	// The caster's list is read first, so this order must match the order write uses.
	ObjectActionFactory::readObjectActions(m_endCasterObjectActions, reader);
	ObjectActionFactory::readObjectActions(m_endTargetObjectActions, reader);
	reader.exitForm();
}

Tag MoveToAbilityAction::getTag() const
{
	return cms_tag;
}

char const * MoveToAbilityAction::getName() const
{
	return cms_className;
}

void MoveToAbilityAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Always written as "0001" with every field, whatever version was read.
	writer.insertForm(cs_moveToVersion0001);
	writer.insertChunk(cs_moveToDataTag);
	writer.writeInt8(static_cast<int8>(m_destinationMode), cs_moveToDestinationModeLabel);
	writer.writeString(m_destinationHardpoint, cs_moveToDestinationHardpointLabel);
	writer.writeFloat(m_speedMultiplier, cs_moveToSpeedMultiplierLabel);
	writer.writeString(m_endCasterClientEffectEvent, cs_moveToEndCasterClientEffectEventLabel);
	writer.writeString(m_endTargetClientEffectEvent, cs_moveToEndTargetClientEffectEventLabel);
	writer.writeFloat(m_attachmentDuration, cs_moveToAttachmentDurationLabel);
	writer.exitChunk();
	// A lone list reads back as the caster's, so the target's needs the caster's before it.
	if (m_endCasterObjectActions.empty() && !m_endTargetObjectActions.empty())
	{
		// An empty "ACTL" form stands in for the caster's list. When the caster has actions, or
		// both lists are empty, writeObjectActions writes the caster's list as it is.
		writer.insertForm(cs_moveToObjectActionListTag);
		writer.exitForm();
	}
	else
		ObjectActionFactory::writeObjectActions(m_endCasterObjectActions, writer);
	ObjectActionFactory::writeObjectActions(m_endTargetObjectActions, writer);
	writer.exitForm();
	writer.exitForm();
}

void MoveToAbilityAction::decodeData(DataEncoder const & encoder)
{
	std::string modeName;
	// getStringSelection reports whether a selection was found. When it was not, the mode keeps
	// its current value.
	if (encoder.getStringSelection(cs_moveToDestinationModeLabel, modeName))
	{
		std::vector<CrcString> const & names = getDestinationModeNames();
		// Each name is compared with the selection, and a match sets the mode to its index:
		// "World" gives 1. An unknown name leaves the mode unchanged.
		for (size_t mode = 0; mode < names.size(); ++mode)
			if (names[mode].getStdString() == modeName)
				m_destinationMode = static_cast<int>(mode);
	}
	encoder.getString(cs_moveToDestinationHardpointLabel, m_destinationHardpoint);
	encoder.getFloat(cs_moveToSpeedMultiplierLabel, m_speedMultiplier);
	ObjectActionFactory::decodeObjectActions(cs_moveToEndCasterObjectActionLabel, m_endCasterObjectActions, encoder, nullptr);
	ObjectActionFactory::decodeObjectActions(cs_moveToEndTargetObjectActionLabel, m_endTargetObjectActions, encoder, nullptr);
	encoder.getStringSelection(cs_moveToEndCasterClientEffectEventLabel, m_endCasterClientEffectEvent);
	encoder.getStringSelection(cs_moveToEndTargetClientEffectEventLabel, m_endTargetClientEffectEvent);
	encoder.getFloat(cs_moveToAttachmentDurationLabel, m_attachmentDuration);
}

void MoveToAbilityAction::encodeData(DataEncoder & encoder) const
{
	std::vector<CrcString> const & modeNames = getDestinationModeNames();
	// A mode outside the list, for example 5 or -1, is shown with the empty selection instead of
	// indexing past the names.
	bool const knownMode = m_destinationMode >= 0 && m_destinationMode < static_cast<int>(modeNames.size());
	// Both end event selections offer the events listed by ClientEffectEventTable.
	std::vector<CrcString> const & events = ClientEffectEventTable::getEvents();

	encoder.setStringSelection(cs_moveToDestinationModeLabel, modeNames, knownMode ? modeNames[static_cast<size_t>(m_destinationMode)] : CrcString::empty);
	encoder.setString(cs_moveToDestinationHardpointLabel, m_destinationHardpoint);
	encoder.setFloat(cs_moveToSpeedMultiplierLabel, m_speedMultiplier);
	ObjectActionFactory::encodeObjectActions(cs_moveToEndCasterObjectActionLabel, m_endCasterObjectActions, encoder, nullptr);
	ObjectActionFactory::encodeObjectActions(cs_moveToEndTargetObjectActionLabel, m_endTargetObjectActions, encoder, nullptr);
	encoder.setStringSelection(cs_moveToEndCasterClientEffectEventLabel, events, m_endCasterClientEffectEvent);
	encoder.setStringSelection(cs_moveToEndTargetClientEffectEventLabel, events, m_endTargetClientEffectEvent);
	encoder.setFloat(cs_moveToAttachmentDurationLabel, m_attachmentDuration);
}

void MoveToAbilityAction::perform(Object &, Object &) const
{
}

void MoveToAbilityAction::validate(CrcString const & ownerName) const
{
	// Each end action, the caster's and then the target's, goes through ObjectAction::callValidate
	// with the owner's name. Both end events are then passed to
	// ClientEffectEventTable::validateEvent.
	for (std::shared_ptr<ObjectAction const> const & action : m_endCasterObjectActions)
		ObjectAction::callValidate(action, ownerName, nullptr);
	for (std::shared_ptr<ObjectAction const> const & action : m_endTargetObjectActions)
		ObjectAction::callValidate(action, ownerName, nullptr);
	ClientEffectEventTable::validateEvent(m_endCasterClientEffectEvent, ownerName);
	ClientEffectEventTable::validateEvent(m_endTargetClientEffectEvent, ownerName);
}

void MoveToAbilityAction::reserved() const
{
}
