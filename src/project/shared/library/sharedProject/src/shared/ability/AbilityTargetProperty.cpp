/*
 * Keeps two signed counters, for friendly and enemy targetability, which ChangeTargetability
 * events step up or down. While a counter is nonzero, it answers IsTargetableByObject queries for
 * its target type: positive means targetable and negative means not. At zero, and for any other
 * target type, the template decides. The counters travel in baselines, and the property does no
 * work per frame.
 */
#include "shared/ability/AbilityTargetProperty.h"

#include "shared/ability/AbilityTargetPropertyTemplate.h"
#include "shared/ability/TargetabilityEvents.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

#include <limits>

namespace AbilityTargetPropertyNamespace
{
	char const * const cs_targetPropertyName = "AbilityTargetProperty";
	uint32 const cs_targetPropertyId = Crc::calculate(cs_targetPropertyName);

	// Registered by install and unregistered by remove, which install puts on the exit chain.
	bool ms_debugReport = false;

	// One step up or down, held at the ends: the baselines may bring a count to either.
	void stepTargetability(int32 & count, bool const up)
	{
		// A count already at the int32 maximum stays there on a step up, and the same holds for
		// the minimum on a step down.
		if (up && count < std::numeric_limits<int32>::max())
			++count;
		else if (!up && count > std::numeric_limits<int32>::min())
			--count;
	}
}

using namespace AbilityTargetPropertyNamespace;

void AbilityTargetProperty::install()
{
	DebugFlags::registerFlag(ms_debugReport, "SharedProject/AbilityTargetProperty", "debugReport");
	ExitChain::add(remove, cs_targetPropertyName);
}

void AbilityTargetProperty::remove()
{
	DebugFlags::unregisterFlag(ms_debugReport);
}

uint32 AbilityTargetProperty::getPropertyClassId()
{
	return cs_targetPropertyId;
}

AbilityTargetProperty::AbilityTargetProperty(Object & owner, std::shared_ptr<AbilityTargetPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_friendlyTargetability(0),
	m_enemyTargetability(0)
{
	ChangeTargetabilityEvent::get().subscribe(owner, this, &AbilityTargetProperty::onChangeTargetability);
	IsTargetableByObjectQuery::get().subscribe(owner, this, &AbilityTargetProperty::isTargetableByObject);
	subscribeToBaselines();
}

AbilityTargetProperty::~AbilityTargetProperty()
{
	ChangeTargetabilityEvent::get().unsubscribe(getOwner(), this, &AbilityTargetProperty::onChangeTargetability);
	IsTargetableByObjectQuery::get().unsubscribe(getOwner(), this, &AbilityTargetProperty::isTargetableByObject);
	unsubscribeFromBaselines();
}

uint32 AbilityTargetProperty::getPropertyId() const
{
	return cs_targetPropertyId;
}

char const * AbilityTargetProperty::getPropertyName() const
{
	return cs_targetPropertyName;
}

bool AbilityTargetProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_targetPropertyId;
}

bool AbilityTargetProperty::needsAlter() const
{
	return false;
}

void AbilityTargetProperty::packBaselines(MessageWriter & writer)
{
	// Friendly first, then enemy; unpackBaselines reads them in the same order.
	writer << m_friendlyTargetability << m_enemyTargetability;
}

void AbilityTargetProperty::unpackBaselines(MessageReader & reader)
{
	int32 friendlyTargetability = 0;
	int32 enemyTargetability = 0;
	reader >> friendlyTargetability >> enemyTargetability;
	// A block shorter than its fields changes nothing (the reader has warned).
	if (reader.hasFailed())
		return;
	m_friendlyTargetability = friendlyTargetability;
	m_enemyTargetability = enemyTargetability;
}

int32 AbilityTargetProperty::getFriendlyTargetability() const
{
	return m_friendlyTargetability;
}

int32 AbilityTargetProperty::getEnemyTargetability() const
{
	return m_enemyTargetability;
}

bool AbilityTargetProperty::isTargetableByObject(Object const * const asker, int32 const targetType)
{
	// Two "not targetable" steps and one "targetable" step leave -1, which answers false whatever
	// the template says. One more "targetable" step brings it to 0, and the template decides
	// again.
	if (targetType == AbilityTargetPropertyTemplate::TT_friendly && m_friendlyTargetability != 0)
		return m_friendlyTargetability > 0;
	if (targetType == AbilityTargetPropertyTemplate::TT_enemy && m_enemyTargetability != 0)
		return m_enemyTargetability > 0;
	// The template's rule sees both the asking object and the owner.
	return m_template->isTargetingAllowedByObject(asker, getOwner(), targetType);
}

void AbilityTargetProperty::onChangeTargetability(int32 const targetType, bool const targetable)
{
	// An unknown target type only warns; both counters stay unchanged.
	if (targetType == AbilityTargetPropertyTemplate::TT_friendly)
		stepTargetability(m_friendlyTargetability, targetable);
	else if (targetType == AbilityTargetPropertyTemplate::TT_enemy)
		stepTargetability(m_enemyTargetability, targetable);
	else
		WARNING(true, ("AbilityTargetProperty::onChangeTargetability:  Attempted to alter targetability of unknown target types"));
}
