#ifndef INCLUDED_AbilityTemplate_H
#define INCLUDED_AbilityTemplate_H

#include "shared/ability/abilityAction/AbilityAction.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/player/statistic/StatisticFormula.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <string>
#include <vector>

class AbilityActivationStrategyTemplate;
class AbilityEffectTemplate;
class DataFileReadInterface;
class Object;
class ObjectTemplate;
class StatisticData;

// What may interrupt an ability, and at which stage. Files and the editor carry them by name.
enum AbilityInterruptType : int32
{
	AIT_invalid = 0,
	AIT_damage = 1,
	AIT_movement = 2,
	AIT_abilityCast = 3,
	AIT_explicit = 4
};

enum AbilityInterruptStage : int32
{
	AIS_invalid = 0,
	AIS_activation = 1,
	AIS_charge = 2
};

// A value out of range is named as the invalid one.
char const * getAbilityInterruptTypeName(AbilityInterruptType type);
char const * getAbilityInterruptStageName(AbilityInterruptStage stage);
// The first name equal to the text whatever the letter case, in value order; the invalid
// value when none is.
AbilityInterruptType findAbilityInterruptType(char const * name);
AbilityInterruptStage findAbilityInterruptStage(char const * name);

// One ability of a player, a monster or an item, read from an ".abt" file and fetched through
// AbilityTemplateList: what it is called and costs, whom it targets and from how far, the
// client-effect events it plays, how it is activated and charged, the timers it starts, its
// actions and effects, the prerequisites of caster and target and what interrupts it.
//
//   FORM "_ABT" > FORM "0020" to "0040" > CHUNK "DATA" {the scalars of the version},
//     FORM "MCST", "HCST" (cost formulas, from "0036"), CHUNK "CHRG" (charge levels, from
//     "0031"), FORM "ACTV" (strategy, from "0030"), CHUNK "ABIT" (interrupts), CHUNK "ATIM"
//     (timers), FORM "ABAC" (actions), CHUNK "CAET", "TAET" (effects), FORM "AOBP" (caster
//     and target prerequisites; from "0028" the target's alone, from "0035" both), FORM
//     "CIOA", "TIOA" (interrupt object actions, from "0021")
//
// Versions before "0030" keep the activation in "DATA" (a wait or a projectile), before
// "0031" one charge level there. Saving writes "0040". A read empties the lists and keeps the
// scalars the version lacks; it is taken only once the whole file has been read. In this
// client a template is data for display, activation and client effects; outcomes come from
// the server.
class AbilityTemplate : public FileResource
{
public:
	// Level i + 1 of the ability's charge.
	struct ChargeLevel
	{
		std::shared_ptr<AbilityTemplate const> abilityTemplate;
		// Seconds from the level below.
		float time = 0.0f;
		// Client only: shown while charging towards this level.
		std::shared_ptr<ObjectTemplate const> clientEffectObjectTemplate;
		CrcString interruptClientEffectEvent;
		std::shared_ptr<AbilityEffectTemplate const> abilityEffectTemplate;
	};

	// A timer of the ability timer table (or "<unique>" for one of this ability alone) that the
	// ability starts, and how long it runs.
	struct RechargeTimer
	{
		CrcString name;
		float duration = 0.0f;
	};

	// "Interruptible By": an entry's chance of interrupting at its stage.
	struct Interrupt
	{
		AbilityInterruptType type = AIT_invalid;
		AbilityInterruptStage stage = AIS_invalid;
		float chance = 1.0f;
	};

	struct EffectTemplateChance
	{
		std::shared_ptr<AbilityEffectTemplate const> effectTemplate;
		float chance = 1.0f;
	};

	static char const * const cms_damageReportName;

	// Reads the file; a missing one is fatal.
	explicit AbilityTemplate(CrcString const & fileName);
	// Reads the form "_ABT" at the reader's position (the editor's and the tests' bytes).
	AbilityTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~AbilityTemplate() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void getDebugReportNames(DebugReportNames & names) const override;
	// "View Damage by Level": the actions' damage for each character level.
	void debugReport(CrcString const & reportName) override;
	// Reads the file that was read, so a template standing in for a missing file reads the
	// default again.
	void reload() override;

	CrcString const & getDisplayName() const;
	CrcString const & getIcon() const;
	std::string const & getDescription() const;
	bool isIgnorable() const;
	bool getTargetEnemy() const;
	bool getTargetFriendly() const;
	bool getTargetNpc() const;
	bool getTargetMulti() const;
	bool getCanMiss() const;
	bool getCanBeDodged() const;
	bool getAutoAttackWhenCast() const;
	int32 getTargetMinimum() const;
	int32 getTargetMaximum() const;
	float getRange() const;
	float getTargetConeWidth() const;
	float getTargetAreaOfEffectRange() const;
	CrcString const & getTargetAreaOfEffectClientEffectEvent() const;
	float getBeamWidth() const;
	float getAutoMoveRange() const;
	bool getAllowCastWhileMoving() const;
	CrcString const & getCharacterFlagWhenCastable() const;
	CrcString const & getCasterStartActivationClientEffectEvent() const;
	CrcString const & getCasterEndActivationClientEffectEvent() const;
	CrcString const & getTargetClientEffectEvent() const;
	StatisticFormula const & getManaCostFormula() const;
	StatisticFormula const & getHealthCostFormula() const;
	// May be empty.
	std::shared_ptr<AbilityActivationStrategyTemplate const> const & getActivationStrategyTemplate() const;
	std::vector<ChargeLevel> const & getChargeLevels() const;
	// Inline, with the level count: charging abilities read them every frame.
	std::vector<RechargeTimer> const & getRechargeTimers() const { return m_fields.rechargeTimers; }
	std::vector<Interrupt> const & getInterrupts() const;
	AbilityAction::List const & getAbilityActions() const;
	std::vector<EffectTemplateChance> const & getCasterEffectTemplates() const;
	std::vector<EffectTemplateChance> const & getTargetEffectTemplates() const;
	ObjectPrerequisite::List const & getCasterPrerequisites() const;
	ObjectPrerequisite::List const & getTargetPrerequisites() const;
	ObjectAction::List const & getCasterInterruptObjectActions() const;
	ObjectAction::List const & getTargetInterruptObjectActions() const;
	int getNumberOfChargeLevels() const { return static_cast<int>(m_fields.chargeLevels.size()); }

	// The formula over the caster's total statistics and level (0 when nobody answers).
	float getManaCost(Object & caster) const;
	float getHealthCost(Object & caster) const;
	// Sums over the actions.
	float getMinimumDamage(StatisticData const & statistics, int level) const;
	float getMaximumDamage(StatisticData const & statistics, int level) const;
	// The longest recharge timer; 0 without one.
	float getCooldown() const;

	// Charge level 0 is the ability uncharged, level i + 1 the entry i; other levels warn.
	// Level 0 answers this template, with a warning.
	std::shared_ptr<AbilityTemplate const> getChargeLevelAbilityTemplate(int chargeLevel) const;
	// Empty for level 0.
	std::shared_ptr<AbilityEffectTemplate const> getChargeLevelAbilityEffectTemplate(int chargeLevel) const;
	// From that level to the next: levels 0 to n - 1.
	float getChargeTime(int chargeLevel) const;
	std::shared_ptr<ObjectTemplate const> getChargeClientEffectObjectTemplate(int chargeLevel) const;
	// The chance of the first interrupt entry of that type and stage; 0 without one.
	float getInterruptChance(AbilityInterruptType type, AbilityInterruptStage stage) const;

	// Adds the effect templates' statistic modifications, whatever their chances.
	void addCasterEffectStatistics(StatisticData & total) const;
	void addTargetEffectStatistics(StatisticData & total) const;

private:
	struct Fields
	{
		CrcString displayName;
		StatisticFormula manaCost;
		StatisticFormula healthCost;
		bool ignorable = false;
		std::vector<ChargeLevel> chargeLevels;
		std::shared_ptr<AbilityActivationStrategyTemplate const> activationStrategyTemplate;
		std::vector<RechargeTimer> rechargeTimers;
		CrcString icon;
		std::string description;
		bool targetEnemy = false;
		bool targetFriendly = false;
		bool targetNpc = false;
		bool targetMulti = false;
		bool canMiss = false;
		bool canBeDodged = false;
		bool autoAttackWhenCast = false;
		int32 targetMinimum = 0;
		int32 targetMaximum = 0;
		float targetRange = 0.0f;
		float targetConeWidth = 360.0f;
		float targetAreaOfEffectRange = 0.0f;
		CrcString targetAreaOfEffectClientEffectEvent;
		float beamWidth = 0.0f;
		float autoMoveRange = 0.0f;
		bool allowCastWhileMoving = true;
		ObjectPrerequisite::List casterPrerequisites;
		ObjectPrerequisite::List targetPrerequisites;
		CrcString characterFlagWhenCastable;
		CrcString casterStartActivationClientEffectEvent;
		CrcString casterEndActivationClientEffectEvent;
		CrcString targetClientEffectEvent;
		AbilityAction::List abilityActions;
		std::vector<EffectTemplateChance> casterEffectTemplates;
		std::vector<EffectTemplateChance> targetEffectTemplates;
		std::vector<Interrupt> interrupts;
		ObjectAction::List casterInterruptObjectActions;
		ObjectAction::List targetInterruptObjectActions;
	};

	void load(DataFileReadInterface & reader);
	float getCost(StatisticFormula const & formula, Object & caster) const;

	Fields m_fields;
};

#endif
