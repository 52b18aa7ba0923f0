#ifndef INCLUDED_ItemSet_H
#define INCLUDED_ItemSet_H

#include "shared/core/CrcString.h"
#include "shared/resource/FileResource.h"

#include <string>
#include <vector>

class DataFileReadInterface;

// A set of item templates under a display name, with the ability effects that equipping
// some number of its items earns. Read from ".ist" files, fetched through ItemSetList:
//
//   FORM "ISET" > FORM "0001" > CHUNK "DATA" {name}, CHUNK "ITEM" {names}, CHUNK "EFFE" {effect, count}...
//   FORM "ISET" > CHUNK "0000" {name, effect, item names...}: one effect requiring every item
//
// Saving writes "0001". The items are held as names and not fetched.
class ItemSet : public FileResource
{
public:
	struct Effect
	{
		CrcString abilityEffect;
		int32 requiredItemCount = 0;
	};

	// By required count, then by the effect name's text.
	static bool compareEffects(Effect const & lhs, Effect const & rhs);
	// "itemset": the category every set effect must carry.
	static CrcString const & getAbilityEffectCategory();

	// Reads the file; a missing one is fatal.
	explicit ItemSet(CrcString const & fileName);
	~ItemSet() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void reload() override;

	std::string const & getName() const;
	std::vector<CrcString> const & getItems() const;
	std::vector<Effect> const & getEffects() const;
	// The effect with the largest required count not above the equipped count (of equal
	// counts, the last in order); empty when none qualifies.
	CrcString const & getEffect(int32 equippedCount) const;

private:
	void load(DataFileReadInterface & reader);

	std::string m_name;
	std::vector<CrcString> m_items;
	std::vector<Effect> m_effects;
};

#endif
