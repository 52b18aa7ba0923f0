/*
 * Implements the amount formulas that the damage and heal kinds share. Each amount is its formula
 * evaluated for the given statistics and level. The file form reads and writes the two formulas in
 * a fixed order, and the editor form maps each formula to its own sub-encoder.
 */
#include "shared/ability/abilityAction/AmountAbilityAction.h"

#include "shared/player/statistic/StatisticFormula.h"

#include "shared/data/DataEncoder.h"

namespace AmountAbilityActionNamespace
{
	void encodeFormula(DataEncoder & encoder, char const * const label, StatisticFormula const & formula)
	{
		DataEncoder fields;
		formula.encodeData(fields);
		encoder.setSubEncoder(label, fields);
	}

	void decodeFormula(DataEncoder const & encoder, char const * const label, std::shared_ptr<StatisticFormula> & formula)
	{
		DataEncoder fields;
		if (!encoder.getSubEncoder(label, fields))
			return;
		// A formula of its own: another action may share the one held.
		std::shared_ptr<StatisticFormula> const decoded = std::make_shared<StatisticFormula>(*formula);
		decoded->decodeData(fields);
		formula = decoded;
	}
}

using namespace AmountAbilityActionNamespace;

// Both formulas exist from construction on, and decoding only replaces one with another non-null
// formula, so the getters and evaluate calls may dereference them.
AmountAbilityAction::AmountAbilityAction() :
	m_minimum(std::make_shared<StatisticFormula>()),
	m_maximum(std::make_shared<StatisticFormula>())
{
}

AmountAbilityAction::~AmountAbilityAction() = default;

float AmountAbilityAction::getMinimumDamage(StatisticData const & statistics, int const level) const
{
	return m_minimum->evaluate(statistics, level);
}

float AmountAbilityAction::getMaximumDamage(StatisticData const & statistics, int const level) const
{
	return m_maximum->evaluate(statistics, level);
}

void AmountAbilityAction::readFormulas(DataFileReadInterface & reader)
{
	// This order must match writeFormulas, or each amount would read the other's form.
	m_minimum->load(reader);
	m_maximum->load(reader);
}

void AmountAbilityAction::writeFormulas(DataFileWriteInterface & writer) const
{
	m_minimum->write(writer);
	m_maximum->write(writer);
}

void AmountAbilityAction::encodeFormulas(DataEncoder & encoder, char const * const minimumLabel, char const * const maximumLabel) const
{
	encodeFormula(encoder, minimumLabel, *m_minimum);
	encodeFormula(encoder, maximumLabel, *m_maximum);
}

void AmountAbilityAction::decodeFormulas(DataEncoder const & encoder, char const * const minimumLabel, char const * const maximumLabel)
{
	decodeFormula(encoder, minimumLabel, m_minimum);
	decodeFormula(encoder, maximumLabel, m_maximum);
}
