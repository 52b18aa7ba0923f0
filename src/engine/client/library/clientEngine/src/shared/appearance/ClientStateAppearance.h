#ifndef INCLUDED_ClientStateAppearance_H
#define INCLUDED_ClientStateAppearance_H

#include "shared/appearance/StateAppearance.h"

#include <memory>
#include <vector>

class ClientStateAppearanceTemplate;

// The client's state appearance: while in a state, that state's client effects run as
// looping effects attached to the owner; a transition plays its own effects once and swaps
// the looping ones for the new state's, leaving running those both states name. Effects are
// made through the client data interface the owner's root answers; without one none play.
// Effects stop only through "KillClientEffectEvent".
class ClientStateAppearance : public StateAppearance
{
public:
	typedef std::vector<std::shared_ptr<Object>> ActiveEffects;

	ClientStateAppearance(Object * owner, std::shared_ptr<ClientStateAppearanceTemplate const> const & stateTemplate);
	~ClientStateAppearance() override;

	void addToWorld() override;
	void removeFromWorld() override;

	ActiveEffects const & getActiveEffects() const;

protected:
	void onTransition(StateAppearanceTemplate::Transition const & transition) override;

private:
	std::shared_ptr<Object> playClientEffect(CrcString const & name, bool attach) const;

	ActiveEffects m_activeEffects;
};

#endif
