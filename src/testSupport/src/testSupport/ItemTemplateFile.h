#ifndef INCLUDED_ItemTemplateFile_H
#define INCLUDED_ItemTemplateFile_H

#include "testSupport/DataFileBuilder.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// An item template's ".itm" file written by hand, "0015" or "0014" (which has no class):
//
//   ItemTemplateFile file;
//   file.slots = {"mainhand"};
//   file.modifications = {{"damage", 4.0f}};
//   std::string const bytes = file.tree().toIff();
struct ItemTemplateFile
{
	// A statistic's name in the statistic table and its value.
	typedef std::vector<std::pair<std::string, float>> Statistics;

	std::string version = "0015";
	std::string name = "Item";
	std::string description;
	std::string detailedDescription;
	std::string icon;
	std::string ability;
	std::string abilityEffect;
	int32_t level = 1;
	uint32_t classCrc = 0;
	int32_t liquidationValue = 0;
	bool tradable = true;
	bool stashable = true;
	uint32_t rarity = 0;
	std::string marketingCategory;
	// Each chunk is written only when its list is not empty.
	std::vector<std::string> slots;
	std::vector<std::string> wearables;
	// An "OCCL" chunk of a few bytes after the wearables.
	bool occlusion = false;
	Statistics requirements;
	Statistics modifications;

	DataFileBuilder tree() const;
};

#endif
