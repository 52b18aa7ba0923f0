#ifndef INCLUDED_AbilityTemplateFile_H
#define INCLUDED_AbilityTemplateFile_H

#include "testSupport/DataFileBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DataFileReadInterface;

// An ability template's ".abt" file written by hand in any version from "0020" to "0040",
// each value where that version lays it out and left out where it has no place:
//
//   AbilityTemplateFile file;
//   file.range = 12.0f;
//   file.strategy = AbilityTemplateFile::wait(0.5f);
//   std::string const bytes = file.tree().toIff();
struct AbilityTemplateFile
{
	// Adds forms to an open form.
	typedef std::function<void(DataFileBuilder &)> Forms;

	struct ChargeLevel
	{
		std::string abilityTemplate;
		float time = 0.0f;
		std::string clientEffect;
		std::string interruptEvent;
		std::string effectTemplate;
	};

	struct Interrupt
	{
		std::string type;
		std::string stage;
		float chance = 1.0f;
	};

	struct Named
	{
		std::string name;
		float value = 0.0f;
	};

	// The strategy form "WAIT" of that wait time.
	static Forms wait(float waitTime);

	std::string version = "0040";
	std::string name;
	// Plain numbers before "0036", constant formulas from then on.
	float manaCost = 0.0f;
	float healthCost = 0.0f;
	// From "0036": the formula form inside "MCST" in place of the constant, when set.
	Forms manaCostFormula;
	bool ignorable = false;
	// Before "0031" only the first goes into "DATA" (from "0024").
	std::vector<ChargeLevel> chargeLevels;
	// Before "0030": the activation kept in "DATA".
	float activationTime = 0.0f;
	bool projectileStationary = false;
	std::string projectile;
	std::vector<std::string> hardpoints;
	std::string icon;
	std::string description;
	bool targetEnemy = false;
	bool targetFriendly = false;
	bool targetNpc = false;
	bool targetMulti = false;
	bool canMiss = false;
	bool canBeDodged = false;
	bool autoAttackWhenCast = false;
	int targetMinimum = 0;
	int targetMaximum = 0;
	float range = 0.0f;
	float coneWidth = 360.0f;
	float areaOfEffectRange = 0.0f;
	std::string areaOfEffectEvent;
	float beamWidth = 0.0f;
	float autoMoveRange = 0.0f;
	bool castWhileMoving = true;
	std::string casterStartEvent;
	std::string casterEndEvent;
	std::string targetEvent;
	std::string characterFlag;
	// From "0030": the form inside "ACTV", none when empty.
	Forms strategy;
	// Before "0025" only the type is written.
	std::vector<Interrupt> interrupts;
	std::vector<Named> timers;
	Forms abilityActions;
	std::vector<Named> casterEffects;
	std::vector<Named> targetEffects;
	Forms casterPrerequisites;
	// From "0028"; before "0035" the one optional "AOBP", written when set.
	Forms targetPrerequisites;
	// From "0021": object-action forms inside "CIOA" > "ACTL", "TIOA" > "ACTL", none when empty.
	Forms casterInterruptActions;
	Forms targetInterruptActions;

	// The version's number, 20 to 40.
	int getVersionNumber() const;
	DataFileBuilder tree() const;
	// A reader over the IFF bytes under that file name, positioned at the form "_ABT".
	std::shared_ptr<DataFileReadInterface> open(char const * fileName) const;
};

#endif
