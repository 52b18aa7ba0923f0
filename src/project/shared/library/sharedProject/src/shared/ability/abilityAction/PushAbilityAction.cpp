/*
 * Reads, writes and edits a push action's three values: the caster's forward speed, the speed
 * along the line from the caster to the target, and whether the target faces the caster. The
 * single version "0001" is itself the chunk tag, with no inner form. The editor labels match the
 * file labels, and perform does nothing here.
 */
#include "shared/ability/abilityAction/PushAbilityAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace PushAbilityActionNamespace
{
	Tag const cs_pushVersion0001 = makeTag("0001");

	char const * const cs_pushCasterForwardSpeedLabel = "caster forward speed";
	char const * const cs_pushCasterToTargetSpeedLabel = "caster to target speed";
	char const * const cs_pushFaceCasterLabel = "face caster";
}

using namespace PushAbilityActionNamespace;

Tag const PushAbilityAction::cms_tag = makeTag("PUSA");
char const * const PushAbilityAction::cms_className = "PushAbilityAction";

void PushAbilityAction::install()
{
	AbilityActionFactory::installKind<PushAbilityAction>();
}

PushAbilityAction::PushAbilityAction() = default;

PushAbilityAction::PushAbilityAction(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// Any other version tag is reported before the chunk is entered.
	if (reader.getCurrentTag() != cs_pushVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_pushVersion0001);
	// The three values are read in the order write emits them. Reordering either side would shift
	// every later value.
	m_casterForwardSpeed = reader.readFloat();
	m_casterToTargetSpeed = reader.readFloat();
	m_faceCaster = reader.readBool();
	reader.exitChunk();
	reader.exitForm();
}

Tag PushAbilityAction::getTag() const
{
	return cms_tag;
}

char const * PushAbilityAction::getName() const
{
	return cms_className;
}

void PushAbilityAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cs_pushVersion0001);
	writer.writeFloat(m_casterForwardSpeed, cs_pushCasterForwardSpeedLabel);
	writer.writeFloat(m_casterToTargetSpeed, cs_pushCasterToTargetSpeedLabel);
	writer.writeBool(m_faceCaster, cs_pushFaceCasterLabel);
	writer.exitChunk();
	writer.exitForm();
}

void PushAbilityAction::decodeData(DataEncoder const & encoder)
{
	// Each value is taken from the editor under the same label that write uses, so the editor
	// names and the file labels stay in step.
	encoder.getFloat(cs_pushCasterForwardSpeedLabel, m_casterForwardSpeed);
	encoder.getFloat(cs_pushCasterToTargetSpeedLabel, m_casterToTargetSpeed);
	encoder.getBoolean(cs_pushFaceCasterLabel, m_faceCaster);
}

void PushAbilityAction::encodeData(DataEncoder & encoder) const
{
	// The editor receives the current values: either the defaults (0 forward, 10 towards the
	// target, no facing) or what was read.
	encoder.setFloat(cs_pushCasterForwardSpeedLabel, m_casterForwardSpeed);
	encoder.setFloat(cs_pushCasterToTargetSpeedLabel, m_casterToTargetSpeed);
	encoder.setBoolean(cs_pushFaceCasterLabel, m_faceCaster);
}

void PushAbilityAction::perform(Object &, Object &) const
{
}
