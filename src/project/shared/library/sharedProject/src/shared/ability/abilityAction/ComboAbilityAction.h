#ifndef INCLUDED_ComboAbilityAction_H
#define INCLUDED_ComboAbilityAction_H

#include "shared/ability/abilityAction/AbilityAction.h"

#include "shared/core/CrcString.h"

#include <memory>
#include <string>
#include <vector>

class AbilityEffectTemplate;

// Nested actions under a condition ("COMB"): with a chance, when the target carries (or, negated,
// lacks) an ability effect of a category, the zone server removes effects of some categories,
// plays a client effect event, adds an effect and performs the nested actions, on the target or
// on the caster. The client loads, writes, edits and validates it; its amounts are the sums of
// the nested actions' when the condition is negated, else 0.
//
//   FORM "COMB" > FORM "0004" > CHUNK "DATA": string "Name", float "Chance",
//                                  string "Conditional AbilityEffectCategory", int8 "Negate
//                                  Conditional", int8 "Combo On Caster", string "Target
//                                  ClientEffectEvent", string "Target AbilityEffectTemplate"
//                               > CHUNK "RAEC": the categories to remove, one string each
//                               > FORM "ABAC": the nested actions' forms
//   "0003": the DATA chunk lacks "Combo On Caster" (false).
class ComboAbilityAction : public AbilityAction
{
public:
	static Tag const cms_tag;
	static char const * const cms_className;

	// Registers "COMB" with the AbilityActionFactory; its unregistering goes on the ExitChain.
	static void install();

	ComboAbilityAction();
	// Nested actions come through the factory, which refuses nesting past its depth.
	explicit ComboAbilityAction(DataFileReadInterface & reader);

	Tag getTag() const override;
	char const * getName() const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder) override;
	void encodeData(DataEncoder & encoder) const override;
	void perform(Object & caster, Object & target) const override;
	float getMinimumDamage(StatisticData const & statistics, int level) const override;
	float getMaximumDamage(StatisticData const & statistics, int level) const override;
	void validate(CrcString const & ownerName) const override;

	std::string const & getComboName() const { return m_name; }
	float getChance() const { return m_chance; }
	CrcString const & getConditionalCategory() const { return m_conditionalCategory; }
	bool isNegateConditional() const { return m_negateConditional; }
	bool isComboOnCaster() const { return m_comboOnCaster; }
	std::vector<CrcString> const & getRemoveCategories() const { return m_removeCategories; }
	CrcString const & getTargetClientEffectEvent() const { return m_targetClientEffectEvent; }
	// Empty for none.
	std::shared_ptr<AbilityEffectTemplate const> const & getTargetAbilityEffectTemplate() const { return m_targetAbilityEffectTemplate; }
	List const & getActions() const { return m_actions; }

private:
	typedef float (AbilityAction::*Amount)(StatisticData const & statistics, int level) const;

	void readVersion(DataFileReadInterface & reader, Tag version);
	float sumNestedAmounts(Amount amount, StatisticData const & statistics, int level) const;

	std::string m_name;
	float m_chance = 1.0f;
	CrcString m_conditionalCategory;
	bool m_negateConditional = false;
	bool m_comboOnCaster = false;
	std::vector<CrcString> m_removeCategories;
	CrcString m_targetClientEffectEvent;
	std::shared_ptr<AbilityEffectTemplate const> m_targetAbilityEffectTemplate;
	List m_actions;
};

#endif
