#ifndef INCLUDED_StatisticData_H
#define INCLUDED_StatisticData_H

#include "shared/core/ErrorReporter.h"
#include "shared/core/Types.h"

#include <cstring>
#include <string>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class MessageReader;
class MessageWriter;

// A character's twelve statistics, indexed as StatisticTable names them, with a one-line
// summary of the values that are not 0. It is the value of every statistic modification:
// items, ability effects, skills, requirements, base statistics and derivation rules.
// Arithmetic leaves the summary as it was; reading a data file or a message rebuilds it.
//
// Data files: FORM "STAT" > CHUNK "0002" holding pairs of statistic name and value, one for
// each value that is not 0; a value the chunk does not name keeps what it held.
// Messages: a 16-bit count (12), then that many floats.
class StatisticData
{
public:
	static constexpr int cms_numberOfStatistics = 12;
	static constexpr int cms_strength = 0;
	static constexpr int cms_dexterity = 1;
	static constexpr int cms_intelligence = 2;
	static constexpr int cms_dodgeChance = 3;
	static constexpr int cms_hitChance = 4;
	static constexpr int cms_criticalHitChance = 5;
	static constexpr int cms_maximumHealth = 6;
	static constexpr int cms_healthRegeneration = 7;
	static constexpr int cms_maximumMana = 8;
	static constexpr int cms_manaRegeneration = 9;
	static constexpr int cms_damage = 10;
	static constexpr int cms_armor = 11;

	// Twelve zeros: the totals of an object that nobody answers for.
	static StatisticData const ms_zero;
	// Twelve -1: the base statistics asked by requirement checks, so that an object without
	// statistics meets no requirement.
	static StatisticData const ms_invalid;

	StatisticData();
	// Zeros but for the three attributes.
	StatisticData(float strength, float dexterity, float intelligence);

	// Fatal outside 0..11. Inline: regeneration reads four of them every frame for every
	// player.
	float getStatistic(int const index) const
	{
		FATAL(index < 0 || index >= cms_numberOfStatistics, ("StatisticData::getStatistic: statistic %d out of range [0..%d)", index, cms_numberOfStatistics));
		return m_values[index];
	}
	void setStatistic(int index, float value);

	// Element by element; the text stays. Inline: the statistic property sums on every change.
	void add(StatisticData const & other)
	{
		for (int index = 0; index < cms_numberOfStatistics; ++index)
			m_values[index] += other.m_values[index];
	}
	void subtract(StatisticData const & other)
	{
		for (int index = 0; index < cms_numberOfStatistics; ++index)
			m_values[index] -= other.m_values[index];
	}
	// A value is 0 (or -0) when all but its sign bit are clear, NaN is not: all twelve are
	// tested at once, without a branch each. Inline: a loot roll tests every item's
	// requirements.
	bool isZero() const
	{
		static_assert(cms_numberOfStatistics % 2 == 0);
		uint64 bits[cms_numberOfStatistics / 2];
		std::memcpy(bits, m_values, sizeof(bits));
		uint64 any = 0;
		for (uint64 const pair : bits)
			any |= pair;
		return ((any | any >> 32) & 0x7FFFFFFFu) == 0;
	}
	// This record as a requirement: met when the statistics reach each of the three
	// attributes; the other nine are not compared.
	bool isSatisfiedBy(StatisticData const & statistics) const;

	std::string const & getText() const;
	// "5 Str, 3% Dodge": each value that is not 0, truncated toward zero, with its display name.
	void updateText();
	// Appends this record as requirements against the statistics: "{#}, " then the colour
	// (written only when it changes from the last statistic's), the value, "%" for a
	// percentage, the base prefix and the display name, for each value that is not 0.
	void formatRequirements(std::string & out, StatisticData const & statistics, std::string const & metColour, std::string const & unmetColour) const;

	// Then rebuilds the text. An unknown version or statistic name is fatal.
	void load(DataFileReadInterface & reader);
	void write(DataFileWriteInterface & writer) const;
	// One float field per statistic, named as the table names it; an absent field leaves its value.
	void encodeData(DataEncoder & encoder) const;
	void decodeData(DataEncoder const & encoder);
	void pack(MessageWriter & writer) const;
	// Always twelve values: those beyond twelve are read and dropped, missing ones are 0. A
	// count beyond the bytes left fails the reader and changes nothing. Then rebuilds the text.
	void unpack(MessageReader & reader);

private:
	// They work on the values in place, without the index checks.
	friend class StatisticDerivationPropertyTemplate;
	friend class StatisticFormula;
	friend class StatisticProperty;

	float m_values[cms_numberOfStatistics] = {};
	std::string m_text;
};

#endif
