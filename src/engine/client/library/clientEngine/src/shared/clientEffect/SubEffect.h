#ifndef INCLUDED_SubEffect_H
#define INCLUDED_SubEffect_H

#include "shared/core/Types.h"

#include <memory>
#include <set>

class ClientEffectObject;
class SubEffectModifier;
class SubEffectTemplate;

// The running side of one sub-effect template in one playing effect: made when one of the
// template's modifiers first becomes active, stopped once none is, and dropped by the effect
// when it reports itself finished (at once, in this base). Kinds hold what they play.
class SubEffect
{
public:
	// The template outlives the sub-effect: the effect keeps both.
	explicit SubEffect(SubEffectTemplate const & subEffectTemplate);
	virtual ~SubEffect();
	SubEffect(SubEffect const &) = delete;
	SubEffect & operator=(SubEffect const &) = delete;

	// Whether it has been stopped, in this base.
	virtual bool isFinished() const;
	// Just before the effect drops it.
	virtual void onRemove(ClientEffectObject & effect);
	virtual void onStop();

	// Calls onStop the first time only.
	void stop();
	bool isStopped() const
	{
		return m_stopped;
	}

	SubEffectTemplate const & getTemplate() const;

	// Read and written for every running sub-effect every frame.
	int32 getUpdateStamp() const
	{
		return m_updateStamp;
	}

	void setUpdateStamp(int32 const updateStamp)
	{
		m_updateStamp = updateStamp;
	}

	bool hasModifier(SubEffectModifier const * modifier) const;
	// True the first time for a modifier: the kinds act once on their first application.
	bool markModifierApplied(SubEffectModifier const * modifier);

private:
	SubEffectTemplate const & m_template;
	int32 m_updateStamp;
	bool m_stopped;
	// Made at the first mark: most kinds never mark, and every frame reads the fields above
	// and the kind's own after it.
	std::unique_ptr<std::set<SubEffectModifier const *>> m_appliedModifiers;
};

#endif
