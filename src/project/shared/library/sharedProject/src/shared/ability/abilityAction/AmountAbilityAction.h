#ifndef INCLUDED_AmountAbilityAction_H
#define INCLUDED_AmountAbilityAction_H

#include "shared/ability/abilityAction/AbilityAction.h"

#include <memory>

class StatisticFormula;

// What the damage and heal kinds share: a minimum and a maximum amount, each a statistic
// formula (the constant 0 by default) evaluated for a character's total statistics and level.
// Each formula is its own form "SFML" in the kind's file, and a sub-encoder of the formula's
// fields in the editor.
class AmountAbilityAction : public AbilityAction
{
public:
	float getMinimumDamage(StatisticData const & statistics, int level) const override;
	float getMaximumDamage(StatisticData const & statistics, int level) const override;

	StatisticFormula const & getMinimumFormula() const { return *m_minimum; }
	StatisticFormula const & getMaximumFormula() const { return *m_maximum; }

protected:
	AmountAbilityAction();
	~AmountAbilityAction() override;

	// The two forms "SFML", minimum first.
	void readFormulas(DataFileReadInterface & reader);
	void writeFormulas(DataFileWriteInterface & writer) const;
	// The two sub-encoders under the kind's labels; a label the encoder lacks leaves its formula.
	void encodeFormulas(DataEncoder & encoder, char const * minimumLabel, char const * maximumLabel) const;
	void decodeFormulas(DataEncoder const & encoder, char const * minimumLabel, char const * maximumLabel);

private:
	std::shared_ptr<StatisticFormula> m_minimum;
	std::shared_ptr<StatisticFormula> m_maximum;
};

#endif
