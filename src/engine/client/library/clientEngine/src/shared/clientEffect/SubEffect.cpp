/*
 * Holds the base bookkeeping of a running sub-effect: a reference to its template and a per-frame
 * update stamp. It also keeps a one-way stopped flag that runs onStop once, and a set of modifiers
 * already applied that is made only when first needed.
 */
#include "shared/clientEffect/SubEffect.h"

SubEffect::SubEffect(SubEffectTemplate const & subEffectTemplate) :
	m_template(subEffectTemplate),
	m_updateStamp(0),
	m_stopped(false),
	m_appliedModifiers()
{
}

SubEffect::~SubEffect() = default;

bool SubEffect::isFinished() const
{
	return m_stopped;
}

void SubEffect::onRemove(ClientEffectObject & /*effect*/)
{
}

void SubEffect::onStop()
{
}

void SubEffect::stop()
{
	if (m_stopped)
		return;
	// The flag is set before onStop runs, so a kind whose onStop calls stop again returns at once.
	m_stopped = true;
	onStop();
}

SubEffectTemplate const & SubEffect::getTemplate() const
{
	return m_template;
}

bool SubEffect::hasModifier(SubEffectModifier const * const modifier) const
{
	// Before the first mark there is no set, and every modifier counts as not applied.
	return m_appliedModifiers && m_appliedModifiers->count(modifier) != 0;
}

bool SubEffect::markModifierApplied(SubEffectModifier const * const modifier)
{
	if (!m_appliedModifiers)
		m_appliedModifiers = std::make_unique<std::set<SubEffectModifier const *>>();
	// The set's insert reports false for a modifier that is already marked, so a second mark of
	// the same pointer returns false.
	return m_appliedModifiers->insert(modifier).second;
}
