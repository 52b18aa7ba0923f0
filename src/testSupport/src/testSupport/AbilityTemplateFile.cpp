/*
 * Builds an ability template file as an IFF tree: "_ABT" holds a version form whose "DATA" chunk
 * lists the plain values in that version's order. After it come the cost formulas, charge levels,
 * strategy, interrupts, timers, actions, effects, prerequisites and interrupt actions. Each part
 * is guarded by the version numbers in which it exists, so one struct can produce any layout from
 * 20 to 40. The Forms callbacks let a test add nested forms at the places that version expects.
 * open() turns tree() into IFF bytes and gives them to a memory reader.
 */
#include "testSupport/AbilityTemplateFile.h"

#include "shared/data/DataFileReadInterface.h"

namespace AbilityTemplateFileNamespace
{
	// Writes the tag form holding a formula "SFML" of version "0000" with one constant chunk; the
	// four ends close "CNST", "0000", "SFML" and the tag form, in that order.
	void constantFormula(DataFileBuilder & tree, char const * const tag, float const value)
	{
		tree.form(tag).form("SFML").form("0000").chunk("CNST").f32(value, "value").end().end().end().end();
	}

	// An unset callback writes nothing, not even an empty tag form.
	void optionalForm(DataFileBuilder & tree, char const * const tag, AbilityTemplateFile::Forms const & forms)
	{
		if (forms)
		{
			tree.form(tag);
			forms(tree);
			tree.end();
		}
	}
}

using namespace AbilityTemplateFileNamespace;

AbilityTemplateFile::Forms AbilityTemplateFile::wait(float const waitTime)
{
	// Captures the wait time by value, so the returned callback still holds it after this call
	// returns.
	return [waitTime](DataFileBuilder & tree) { tree.form("WAIT").chunk("0000").f32(waitTime, "Wait Time").end().end(); };
}

int AbilityTemplateFile::getVersionNumber() const
{
	return std::stoi(version);
}

DataFileBuilder AbilityTemplateFile::tree() const
{
	int const number = getVersionNumber();
	DataFileBuilder tree;
	tree.form("_ABT").form(version).chunk("DATA");
	tree.str(name, "Name");
	// Up to 35 the costs are plain floats in "DATA", and the health cost only from 23; from 36
	// they move to the "MCST" and "HCST" forms below.
	if (number <= 35)
	{
		tree.f32(manaCost, "Mana Cost");
		if (number >= 23)
			tree.f32(healthCost, "Health Cost");
	}
	tree.i8(ignorable ? 1 : 0, "Ignorable");
	if (number >= 24 && number <= 30)
	{
		// Versions 24 to 30 hold one charge level inline; with no levels, a default ChargeLevel
		// writes a zero time and empty strings.
		ChargeLevel const level = chargeLevels.empty() ? ChargeLevel() : chargeLevels.front();
		tree.f32(level.time, "Charge Time").str(level.abilityTemplate, "Charge Ability Template").str(level.clientEffect, "Charge ClientEffectObjectTemplate");
		if (number >= 25)
			tree.str(level.interruptEvent, "Interrupt ClientEffectEvent");
	}
	if (number <= 29)
		tree.f32(activationTime, "Activation Time");
	tree.str(icon, "Icon");
	if (number >= 22)
		tree.str(description, "Description");
	tree.i8(targetEnemy ? 1 : 0, "Target Enemy").i8(targetFriendly ? 1 : 0, "Target Friendly");
	if (number >= 29)
		tree.i8(targetNpc ? 1 : 0, "Target Npc");
	tree.i8(targetMulti ? 1 : 0, "Target Multi").i8(canMiss ? 1 : 0, "Can Miss").i8(canBeDodged ? 1 : 0, "Can Be Dodged");
	if (number >= 22)
		tree.i8(autoAttackWhenCast ? 1 : 0, "Auto Attack When Cast");
	if (number >= 40)
		tree.i32(targetMinimum, "Target Minimum");
	tree.i32(targetMaximum, "Target Maximum").f32(range, "Target Range");
	if (number >= 26)
		tree.f32(coneWidth, "Target Cone Width (Degrees)");
	tree.f32(areaOfEffectRange, "Target Area Of Effect Range").str(areaOfEffectEvent, "Target Area Of Effect ClientEffectEvent");
	if (number >= 27)
		tree.f32(beamWidth, "Beam Width");
	tree.f32(autoMoveRange, "AutoMove Range").i8(castWhileMoving ? 1 : 0, "Allow Cast While Moving");
	// Versions 37 and 38 hold one extra byte here, which is always written as 1.
	if (number == 37 || number == 38)
		tree.i8(1, "Ignored");
	tree.str(casterStartEvent, "Caster Start Activation ClientEffectEvent");
	if (number >= 33)
		tree.str(casterEndEvent, "Caster End Activation ClientEffectEvent");
	tree.str(targetEvent, "Target ClientEffectEvent");
	if (number >= 32)
		tree.str(characterFlag, "Character Flag When Ability Castable");
	// Before 30 the projectile and each hardpoint close "DATA"; no count is written before the
	// hardpoints.
	if (number <= 29)
	{
		tree.i8(projectileStationary ? 1 : 0, "Projectile Is Stationary").str(projectile, "Projectile ObjectTemplate");
		for (std::string const & hardpoint : hardpoints)
			tree.str(hardpoint, "Hardpoint");
	}
	tree.end();

	// From 36 both costs become formula forms; the mana cost may be the caller's own formula,
	// while the health cost is always a constant.
	if (number >= 36)
	{
		if (manaCostFormula)
		{
			tree.form("MCST");
			manaCostFormula(tree);
			tree.end();
		}
		else
			constantFormula(tree, "MCST", manaCost);
		constantFormula(tree, "HCST", healthCost);
	}
	// From 31 each charge level goes into one "CHRG" chunk, which is left out when there are none;
	// for example, two levels in version 40 give two records of five values each, and the effect
	// template is written only from 38.
	if (number >= 31 && !chargeLevels.empty())
	{
		tree.chunk("CHRG");
		for (ChargeLevel const & level : chargeLevels)
		{
			tree.str(level.abilityTemplate, "Ability Template").f32(level.time, "Time").str(level.clientEffect, "ClientEffectObjectTemplate");
			tree.str(level.interruptEvent, "Interrupt ClientEffectEvent");
			if (number >= 38)
				tree.str(level.effectTemplate, "AbilityEffectTemplate");
		}
		tree.end();
	}
	if (number >= 30)
		optionalForm(tree, "ACTV", strategy);
	// The interrupt and timer chunks can appear in any version but are left out when their vectors
	// are empty.
	if (!interrupts.empty())
	{
		tree.chunk("ABIT");
		for (Interrupt const & interrupt : interrupts)
		{
			tree.str(interrupt.type, "Interrupt Type");
			if (number >= 25)
				tree.str(interrupt.stage, "Interrupt Stage").f32(interrupt.chance, "Interrupt Chance");
		}
		tree.end();
	}
	if (!timers.empty())
	{
		tree.chunk("ATIM");
		for (Named const & timer : timers)
			tree.str(timer.name, "timer").f32(timer.value, "duration");
		tree.end();
	}
	// "ABAC" is always written, and is empty when no actions are set.
	tree.form("ABAC");
	if (abilityActions)
		abilityActions(tree);
	tree.end();
	// "CAET" comes before "TAET", and each is written even when its list is empty.
	for (std::vector<Named> const * const effects : {&casterEffects, &targetEffects})
	{
		tree.chunk(effects == &casterEffects ? "CAET" : "TAET");
		for (Named const & effect : *effects)
			tree.str(effect.name, "AbilityEffectTemplate").f32(effect.value, "Chance");
		tree.end();
	}
	// From 35 both "AOBP" forms are always written, the caster's first; from 28 to 34 only the
	// target's is written, and only when it is set.
	if (number >= 35)
	{
		for (Forms const * const prerequisites : {&casterPrerequisites, &targetPrerequisites})
		{
			tree.form("AOBP");
			if (*prerequisites)
				(*prerequisites)(tree);
			tree.end();
		}
	}
	else if (number >= 28)
		optionalForm(tree, "AOBP", targetPrerequisites);
	if (number >= 21)
	{
		// The caster's actions come first, each pair only when set; the two ends close "ACTL" and
		// then "CIOA" or "TIOA".
		for (Forms const * const actions : {&casterInterruptActions, &targetInterruptActions})
			if (*actions)
			{
				tree.form(actions == &casterInterruptActions ? "CIOA" : "TIOA").form("ACTL");
				(*actions)(tree);
				tree.end().end();
			}
	}
	// Closes the version form and then "_ABT".
	tree.end().end();
	return tree;
}

std::shared_ptr<DataFileReadInterface> AbilityTemplateFile::open(char const * const fileName) const
{
	std::string const bytes = tree().toIff();
	return DataFileReadInterface::openFromMemory(fileName, bytes.data(), static_cast<int32>(bytes.size()));
}
