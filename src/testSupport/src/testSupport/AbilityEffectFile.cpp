/*
 * Builds an ability effect template file as an IFF tree: a "_AET" form holds a version form whose
 * "DATA" chunk lays out the values in that version's order, then a "STAT" form, then the action
 * list forms. The number read from version decides which values and lists are written, so one
 * struct can produce any layout from 10 to 17. tree() can be called at any time, and open() turns
 * its result into IFF bytes and hands them to a memory reader.
 */
#include "testSupport/AbilityEffectFile.h"

#include "shared/data/DataFileReadInterface.h"

int AbilityEffectFile::getVersionNumber() const
{
	// std::stoi reads "0017" as 17 and "0010" as 10; a version that does not start with digits
	// throws std::invalid_argument.
	return std::stoi(version);
}

DataFileBuilder AbilityEffectFile::tree() const
{
	int const number = getVersionNumber();
	DataFileBuilder tree;
	tree.form("_AET").form(version).chunk("DATA");
	tree.str(category, "Category").f32(duration, "Duration");
	// For example, "0012" writes TickDuration but not the damage value, which only comes in from
	// 13.
	if (number >= 11)
		tree.f32(tickDuration, "TickDuration");
	if (number >= 13)
		tree.f32(damageUntilCancel, "Damage Until Cancel (-1 = never)");
	tree.str(stackType, "StackType").i8(visible ? 1 : 0, "Display Hud Icon");
	if (number >= 17)
		tree.i8(serverOnly ? 1 : 0, "Server Only");
	// From 16 the persistence is a type name; older versions keep the single Persisted byte in the
	// same place.
	if (number >= 16)
		tree.str(persistType, "PersistType");
	else
		tree.i8(persisted ? 1 : 0, "Persisted");
	if (number >= 14)
		tree.i8(useTargetAsCaster ? 1 : 0, "Use Target As Caster");
	tree.str(icon, "Icon").str(clientEffect, "ClientEffectObjectTemplate");
	if (number >= 15)
	{
		char const * const names[] = {"ArmorMultiplier", "DamageMultiplier", "ExperienceMultiplier", "LootRerollChance", "SpeedMultiplier"};
		for (int index = 0; index < 5; ++index)
			tree.f32(multipliers[index], names[index]);
	}
	tree.end();

	tree.form("STAT").chunk("0002");
	for (std::pair<std::string, float> const & statistic : statistics)
		tree.str(statistic.first, "Statistic").f32(statistic.second);
	tree.end().end();

	// Each list form is written even when its callback is empty, giving an empty form rather than
	// none.
	auto list = [&tree](char const * const tag, Actions const & actions) {
		tree.form(tag);
		if (actions)
			actions(tree);
		tree.end();
	};
	list("AOAV", addObjectActions);
	list("ROAV", removeObjectActions);
	if (number >= 11)
		list("POAV", perTickObjectActions);
	if (number >= 12)
	{
		list("AAAV", addAbilityActions);
		list("RAAV", removeAbilityActions);
		list("PAAV", perTickAbilityActions);
	}
	// Closes the version form and then "_AET".
	tree.end().end();
	return tree;
}

std::shared_ptr<DataFileReadInterface> AbilityEffectFile::open(char const * const fileName) const
{
	std::string const bytes = tree().toIff();
	return DataFileReadInterface::openFromMemory(fileName, bytes.data(), static_cast<int32>(bytes.size()));
}
