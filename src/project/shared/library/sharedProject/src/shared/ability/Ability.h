#ifndef INCLUDED_Ability_H
#define INCLUDED_Ability_H

#include <memory>

class AbilityTemplate;

// The run-time ability of an object, answered by "GetAbilityQuery". The ability rules own its
// charge, activation and recharge; so far it holds the template of its current charge level
// and whether the client starts its activations itself.
class Ability
{
public:
	explicit Ability(std::shared_ptr<AbilityTemplate const> const & abilityTemplate);

	// The template of the current charge level.
	std::shared_ptr<AbilityTemplate const> const & getTemplate() const { return m_template; }
	// True for abilities whose activation the player's own client starts, so that the server's
	// echo of it is not replayed. Set by the ability rules.
	bool isActivatedByClient() const { return m_activatedByClient; }
	void setActivatedByClient(bool const activatedByClient) { m_activatedByClient = activatedByClient; }
	// True while an activation of the ability runs. Set by the ability rules.
	bool isActivating() const { return m_activating; }
	void setActivating(bool const activating) { m_activating = activating; }

private:
	std::shared_ptr<AbilityTemplate const> m_template;
	bool m_activatedByClient = false;
	bool m_activating = false;
};

#endif
