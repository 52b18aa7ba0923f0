/*
 * Reads, writes, checks and edits the values of an attack behaviour: an ability name, an optional
 * timer name, a chance and two waits. load accepts either version and reads the waits only from
 * "0001"; write always emits "0001", so loading and then saving older data upgrades it. The same
 * name constants label the written fields and the editor fields, so write, encodeData and
 * decodeData stay in step. validate and encodeData take the owning graph to check names against
 * and to build the selection lists.
 */
#include "shared/ai/behavior/AttackAiBehaviorTemplate.h"

#include "shared/ai/AiBehaviorGraphQueries.h"
#include "shared/ai/behavior/AiBehaviorForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AttackAiBehaviorTemplateNamespace
{
	// The two versions load accepts; write emits only the later one.
	Tag const cs_attackVersion0 = makeTag("0000");
	Tag const cs_attackVersion1 = makeTag("0001");

	// Labels shared by write, encodeData and decodeData; renaming one changes the file label and
	// the editor field together.
	char const * const cs_abilityName = "Ability";
	char const * const cs_attackTimerName = "Attack Timer";
	char const * const cs_attackChanceName = "Attack Chance";
	char const * const cs_preCastWaitName = "Pre-Cast Wait";
	char const * const cs_postCastWaitName = "Post-Cast Wait";
}

using namespace AttackAiBehaviorTemplateNamespace;

Tag const AttackAiBehaviorTemplate::cms_tag = makeTag("ATAK");
char const * const AttackAiBehaviorTemplate::cms_name = "AttackAiBehaviorTemplate";

AttackAiBehaviorTemplate::AttackAiBehaviorTemplate() :
	m_ability(),
	m_attackTimer(),
	m_attackChance(0.0f),
	m_preCastWait(0.0f),
	m_postCastWait(0.0f)
{
}

CrcString const & AttackAiBehaviorTemplate::getAbility() const { return m_ability; }
CrcString const & AttackAiBehaviorTemplate::getAttackTimer() const { return m_attackTimer; }
float AttackAiBehaviorTemplate::getAttackChance() const { return m_attackChance; }
float AttackAiBehaviorTemplate::getPreCastWait() const { return m_preCastWait; }
float AttackAiBehaviorTemplate::getPostCastWait() const { return m_postCastWait; }

void AttackAiBehaviorTemplate::load(DataFileReadInterface & reader)
{
	// enter reports which of the two versions it found, so the reads below can follow that
	// version's field list.
	Tag const version = AiBehaviorForm::enter(reader, cms_tag, cs_attackVersion0, cs_attackVersion1);
	reader.readString(m_ability);
	reader.readString(m_attackTimer);
	m_attackChance = reader.readFloat();
	// Data in "0000" stops after the chance, so both waits keep what they held, zero after
	// construction.
	if (version == cs_attackVersion1)
	{
		m_preCastWait = reader.readFloat();
		m_postCastWait = reader.readFloat();
	}
	AiBehaviorForm::exit(reader);
}

void AttackAiBehaviorTemplate::write(DataFileWriteInterface & writer) const
{
	// Always the newest version with every field, in the order load reads for "0001".
	AiBehaviorForm::insert(writer, cms_tag, cs_attackVersion1);
	writer.writeString(m_ability, cs_abilityName);
	writer.writeString(m_attackTimer, cs_attackTimerName);
	writer.writeFloat(m_attackChance, cs_attackChanceName);
	writer.writeFloat(m_preCastWait, cs_preCastWaitName);
	writer.writeFloat(m_postCastWait, cs_postCastWaitName);
	AiBehaviorForm::exit(writer);
}

void AttackAiBehaviorTemplate::validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const
{
	char const * const name = ownerName.getString();
	// Unlike the timer below, the ability has no empty-name exemption and is always looked up in
	// the graph.
	WARNING(!AiBehaviorGraphQueries::hasAbility(owner.get(), m_ability), ("%s: Attack behavior specifies ability template [%s] that does not exist in this context", name, m_ability.getString()));
	// An empty timer name means no timer and is not looked up.
	WARNING(!m_attackTimer.isEmpty() && !AiBehaviorGraphQueries::hasTimer(owner.get(), m_attackTimer), ("%s: Attack behavior specifies attack timer [%s] that does not exist in this context", name, m_attackTimer.getString()));
	// Written so that NaN fails every bound.
	WARNING(!(m_attackChance > 0.0f) || m_attackChance > 1.0f, ("%s: Attack chance should be greater than zero and no greater than one", name));
	// Example: a wait of -0.5 or NaN fails >= 0 and warns, while 0 passes.
	WARNING(!(m_preCastWait >= 0.0f), ("%s: Attack behavior Pre-Cast Wait must be zero or greater", name));
	WARNING(!(m_postCastWait >= 0.0f), ("%s: Attack behavior Post-Cast Wait must be zero or greater", name));
}

void AttackAiBehaviorTemplate::encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const & owner) const
{
	// The choices come from the owning graph, and the current value is passed alongside them.
	encoder.setStringSelection(cs_abilityName, AiBehaviorGraphQueries::getAllowedAbilityNames(owner.get()), m_ability);
	// true brings the empty name into the choices, so the timer can be left unset.
	encoder.setStringSelection(cs_attackTimerName, AiBehaviorGraphQueries::getTimerChoices(owner.get(), true), m_attackTimer);
	encoder.setFloat(cs_attackChanceName, m_attackChance);
	encoder.setFloat(cs_preCastWaitName, m_preCastWait);
	encoder.setFloat(cs_postCastWaitName, m_postCastWait);
}

void AttackAiBehaviorTemplate::decodeData(DataEncoder const & encoder)
{
	// Fields are fetched by the same names encodeData set them under.
	encoder.getStringSelection(cs_abilityName, m_ability);
	encoder.getStringSelection(cs_attackTimerName, m_attackTimer);
	encoder.getFloat(cs_attackChanceName, m_attackChance);
	encoder.getFloat(cs_preCastWaitName, m_preCastWait);
	encoder.getFloat(cs_postCastWaitName, m_postCastWait);
}
