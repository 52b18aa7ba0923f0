#ifndef INCLUDED_AbilityEffectFile_H
#define INCLUDED_AbilityEffectFile_H

#include "testSupport/DataFileBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// An ability effect template's ".aet" file written by hand in any version from "0010" to
// "0017", each value where that version lays it out:
//
//   AbilityEffectFile file;
//   file.category = "stun";
//   file.duration = 5.0f;
//   std::string const bytes = file.tree().toIff();
struct AbilityEffectFile
{
	// Adds action forms to an open list form.
	typedef std::function<void(DataFileBuilder &)> Actions;

	std::string version = "0017";
	std::string category;
	float duration = 0.0f;
	float tickDuration = 0.0f;
	float damageUntilCancel = -1.0f;
	std::string stackType = "ST_addAlways";
	bool visible = false;
	bool serverOnly = false;
	// From "0016" on.
	std::string persistType = "PT_noPersist";
	// Before "0016".
	bool persisted = false;
	bool useTargetAsCaster = false;
	std::string icon;
	std::string clientEffect;
	// Armor, damage, experience, loot reroll chance, speed.
	float multipliers[5] = {};
	// {statistic name, value}.
	std::vector<std::pair<std::string, float>> statistics;
	Actions addObjectActions;
	Actions removeObjectActions;
	Actions perTickObjectActions;
	Actions addAbilityActions;
	Actions removeAbilityActions;
	Actions perTickAbilityActions;

	// The version's number, 10 to 17.
	int getVersionNumber() const;
	DataFileBuilder tree() const;
	// A reader over the IFF bytes under that file name, positioned at the form "_AET".
	std::shared_ptr<DataFileReadInterface> open(char const * fileName) const;
};

#endif
