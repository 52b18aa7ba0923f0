/*
 * Loads a skill from its tagged form, writes it back as version "0007", checks it, and moves its
 * fields to and from an editing encoder. load reads into a local Fields and moves it into m_fields
 * only at the end, and the getters then serve those values. The rank list keeps an empty
 * placeholder at index 0, so every loop over ranks starts at 1 and getNumberOfRanks subtracts one.
 * Rank ability and effect templates are fetched by name when reading or decoding, and their names
 * are taken back from the fetched templates when saving or encoding. The description helpers pick
 * a clamped rank and fill the %TOKENS% in its text from the ability, its effects and the object's
 * statistics and level.
 */
#include "shared/player/skill/Skill.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/player/statistic/StatisticTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace SkillNamespace
{
	// The outer form, the data chunk, the rank chunk read for every version but 3, and the ability
	// chunk that only version 3 uses; saving always writes the version tag below, whatever version
	// was read.
	Tag const cms_sklFormTag = makeTag("_SKL");
	Tag const cms_sklDataTag = makeTag("DATA");
	Tag const cms_sklRankTag = makeTag("RANK");
	Tag const cms_sklAbilityTag = makeTag("ABIL");
	Tag const cms_sklWrittenVersion = makeTag("0007");

	// Labels used both by save for its written values and by the encoder; encodeData and
	// decodeData must use the same label for a value to round-trip.
	char const * const cms_sklNameLabel = "Name";
	char const * const cms_sklIconLabel = "Icon";
	char const * const cms_sklRequiredSkillLabel = "Required Skill";
	char const * const cms_sklRequiredSkillRankLabel = "Required Skill Rank";
	char const * const cms_sklRequiredFlagLabel = "Required Character Flag";
	char const * const cms_sklRequiredFlagDescriptionLabel = "Required Character Flag Description";
	char const * const cms_sklPassiveDescriptionLabel = "Passive Description";
	char const * const cms_sklRankCountLabel = "rank count";

	// 3 to 7 for "0003" to "0007"; 0 for any other tag.
	int sklGetVersionNumber(Tag const tag)
	{
		// Builds "000N" for each N from 3 to 7 and compares it with the tag, e.g. the tag "0005"
		// matches when number is 5.
		for (int number = 3; number <= 7; ++number)
		{
			char text[5] = {'0', '0', '0', static_cast<char>('0' + number), '\0'};
			if (tag == makeTag(text))
				return number;
		}
		return 0;
	}

	// A per-rank encoder label, e.g. rank 2 with "abt" gives "rank 2 abt"; encodeData and
	// decodeData build identical labels, so each rank's values are found again.
	std::string sklRankLabel(size_t const rank, char const * const field)
	{
		return "rank " + std::to_string(rank) + " " + field;
	}

	// The resource's name, or an empty name for a null pointer, so a rank without an ability or
	// effect saves and encodes an empty name.
	template <typename Resource>
	CrcString sklNameOf(std::shared_ptr<Resource const> const & resource)
	{
		return resource ? resource->getName() : CrcString();
	}

	// An empty name yields no template and no fetch, which leaves the pointer null for passive
	// ranks and for version 3, whose ranks have no effect name.
	std::shared_ptr<AbilityTemplate const> sklFetchAbility(CrcString const & name)
	{
		return name.isEmpty() ? nullptr : AbilityTemplateList::fetch(name);
	}

	std::shared_ptr<AbilityEffectTemplate const> sklFetchEffect(CrcString const & name)
	{
		return name.isEmpty() ? nullptr : AbilityEffectTemplateList::fetch(name);
	}

	// Formats one number with the given printf pattern into a 64-byte buffer through
	// FormattedString.
	std::string sklFormat(char const * const pattern, double const value)
	{
		char buffer[64];
		FormattedString<sizeof(buffer)>::sprintf(buffer, pattern, value);
		return buffer;
	}

	// The rank's ability costs, range, cooldown and damage for the object's totals and level,
	// then the statistic modifications of its effects as whole numbers without sign.
	std::string replaceTokens(std::string const & text, Skill::Rank const & rank, Object & object)
	{
		std::string result = text;
		StatisticData caster;
		StatisticData target;
		StatisticData passive;
		if (AbilityTemplate const * const ability = rank.abilityTemplate.get())
		{
			// The object's statistic totals, zero statistics when nobody answers, and its level, 0
			// when unanswered, feed the cost and damage formulas.
			StatisticData const & totals = GetTotalStatisticDataQuery::ask(object, StatisticData::ms_zero);
			int const level = static_cast<int>(GetLevelQuery::query(object, 0));
			// %g drops trailing zeros, so a cooldown of 1.5 shows as "1.5" and one of 10 as "10";
			// the damage tokens use %.0f to round to a whole number.
			StringUtilities::replaceAll(result, "%MANA%", sklFormat("%g", static_cast<double>(ability->getManaCostFormula().evaluate(totals, level))));
			StringUtilities::replaceAll(result, "%HEALTH%", sklFormat("%g", static_cast<double>(ability->getHealthCostFormula().evaluate(totals, level))));
			StringUtilities::replaceAll(result, "%COOLDOWN%", sklFormat("%g", static_cast<double>(ability->getCooldown())));
			StringUtilities::replaceAll(result, "%RANGE%", sklFormat("%g", static_cast<double>(ability->getRange())));
			StringUtilities::replaceAll(result, "%RADIUS%", sklFormat("%g", static_cast<double>(ability->getTargetAreaOfEffectRange())));
			StringUtilities::replaceAll(result, "%DMG_MIN%", sklFormat("%.0f", static_cast<double>(ability->getMinimumDamage(totals, level))));
			StringUtilities::replaceAll(result, "%DMG_MAX%", sklFormat("%.0f", static_cast<double>(ability->getMaximumDamage(totals, level))));
			// The caster and target effect statistics are added into data that starts at zero;
			// without an ability both stay zero, so their stat tokens become "0".
			ability->addCasterEffectStatistics(caster);
			ability->addTargetEffectStatistics(target);
		}
		// A passive rank's effect supplies the %STAT_PASSIVE_ values; without one they also stay
		// zero.
		if (rank.passiveAbilityEffectTemplate)
			passive = rank.passiveAbilityEffectTemplate->getStatisticModifications();
		// All three tokens of every statistic are replaced by the rounded absolute value, e.g. a
		// caster modification of -12.4 to a statistic named X turns %STAT_CASTER_X% into "12".
		for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
		{
			std::string const & name = StatisticTable::getName(index);
			StringUtilities::replaceAll(result, "%STAT_CASTER_" + name + "%", sklFormat("%.0f", std::fabs(static_cast<double>(caster.getStatistic(index)))));
			StringUtilities::replaceAll(result, "%STAT_TARGET_" + name + "%", sklFormat("%.0f", std::fabs(static_cast<double>(target.getStatistic(index)))));
			StringUtilities::replaceAll(result, "%STAT_PASSIVE_" + name + "%", sklFormat("%.0f", std::fabs(static_cast<double>(passive.getStatistic(index)))));
		}
		return result;
	}
}

using namespace SkillNamespace;

char const * const Skill::cms_passiveCategory = "_passive_skill";

// Reads the file only when open returns a reader; otherwise the fields keep their defaults, the
// lone placeholder rank and empty values.
Skill::Skill(CrcString const & fileName) :
	FileResource(fileName),
	m_fields()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

// Reads from a reader already positioned at the form "_SKL".
Skill::Skill(CrcString const & fileName, DataFileReadInterface & reader) :
	FileResource(fileName),
	m_fields()
{
	load(reader);
}

Skill::~Skill() = default;

void Skill::load(DataFileReadInterface & reader)
{
	// Taken only once the whole file has been read.
	Fields fields;
	// Enters the outer form, takes the version from the next tag and enters that version's form;
	// the version number then decides which fields the data chunk holds.
	reader.enterForm(cms_sklFormTag);
	Tag const versionTag = reader.getCurrentTag();
	int const version = sklGetVersionNumber(versionTag);
	// An unrecognised tag is handed to DataFileUtilities to be reported.
	if (version == 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(versionTag);

	reader.enterChunk(cms_sklDataTag);
	reader.readString(fields.name);
	reader.readString(fields.icon);
	// Version 3 stores one description for all ranks; it is copied into every rank read below.
	std::string everyRankDescription;
	if (version == 3)
		reader.readString(everyRankDescription);
	// Fields added by later versions are read only when present, so older files leave them at
	// their defaults, e.g. a "0004" file keeps required skill rank 0 and empty flag and passive
	// texts.
	if (version >= 5)
	{
		reader.readString(fields.requiredSkill);
		fields.requiredSkillRank = reader.readInt32();
	}
	if (version >= 6)
	{
		reader.readString(fields.requiredCharacterFlag);
		reader.readString(fields.requiredCharacterFlagDescription);
	}
	if (version >= 7)
		reader.readString(fields.passiveDescription);
	reader.exitChunk();

	reader.enterChunk(version == 3 ? cms_sklAbilityTag : cms_sklRankTag);
	// Each record in the rank chunk becomes one rank pushed after the placeholder, so the first
	// record is rank 1.
	while (!reader.isAtEndOfChunk())
	{
		Rank rank;
		CrcString abilityName;
		CrcString effectName;
		if (version == 3)
		{
			rank.description = everyRankDescription;
			reader.readString(abilityName);
		}
		else
		{
			reader.readString(rank.description);
			reader.readString(abilityName);
			reader.readString(effectName);
		}
		// Names become shared templates right away; an empty name leaves the pointer null.
		rank.abilityTemplate = sklFetchAbility(abilityName);
		rank.passiveAbilityEffectTemplate = sklFetchEffect(effectName);
		if (version >= 5)
			rank.requiredCharacterLevel = reader.readInt32();
		fields.ranks.push_back(std::move(rank));
	}
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
	m_fields = std::move(fields);
}

// Writes every field in the "0007" layout, so loading an older file and saving it converts the
// file; the placeholder at index 0 is skipped because no file holds it.
void Skill::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_sklFormTag);
	writer.insertForm(cms_sklWrittenVersion);
	writer.insertChunk(cms_sklDataTag);
	writer.writeString(m_fields.name, cms_sklNameLabel);
	writer.writeString(m_fields.icon, cms_sklIconLabel);
	writer.writeString(m_fields.requiredSkill, cms_sklRequiredSkillLabel);
	writer.writeInt32(m_fields.requiredSkillRank, cms_sklRequiredSkillRankLabel);
	writer.writeString(m_fields.requiredCharacterFlag, cms_sklRequiredFlagLabel);
	writer.writeString(m_fields.requiredCharacterFlagDescription, cms_sklRequiredFlagDescriptionLabel);
	writer.writeString(m_fields.passiveDescription, cms_sklPassiveDescriptionLabel);
	writer.exitChunk();
	writer.insertChunk(cms_sklRankTag);
	for (size_t index = 1; index < m_fields.ranks.size(); ++index)
	{
		Rank const & rank = m_fields.ranks[index];
		writer.writeString(rank.description, "rank description");
		// Templates are written as their names, empty for a null one, so load can fetch them
		// again.
		writer.writeString(sklNameOf(rank.abilityTemplate), "rank abt");
		writer.writeString(sklNameOf(rank.passiveAbilityEffectTemplate), "rank passive aet");
		writer.writeInt32(rank.requiredCharacterLevel, "required character level");
	}
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void Skill::validate() const
{
	CrcString const & fileName = getName();
	char const * const text = fileName.getString();
	// Each check reports through WARNING and names the skill's file.
	WARNING(m_fields.name.empty(), ("%s: Skill name is empty", text));
	if (!m_fields.requiredCharacterFlag.isEmpty())
	{
		CharacterFlagTable::verifyFlag(fileName, m_fields.requiredCharacterFlag);
		WARNING(m_fields.requiredCharacterFlagDescription.empty(), ("%s: Skill required character flag description is empty", text));
	}

	// A rank without an ability counts as inactive; one such rank means the skill needs a passive
	// description, and none means it must not have one.
	bool inactive = false;
	for (size_t index = 1; index < m_fields.ranks.size(); ++index)
	{
		Rank const & rank = m_fields.ranks[index];
		inactive = inactive || !rank.abilityTemplate;
		WARNING(rank.description.empty(), ("%s: rank %zd description is empty", text, static_cast<std::ptrdiff_t>(index)));
		// A passive effect must have category "_passive_skill", must be invisible, must not
		// persist and must have duration -1.
		if (AbilityEffectTemplate const * const effect = rank.passiveAbilityEffectTemplate.get())
		{
			char const * const effectName = effect->getName().getString();
			WARNING(effect->getCategory().getStdString() != cms_passiveCategory, ("%s: passive aet %s should have category %s", text, effectName, cms_passiveCategory));
			WARNING(effect->isVisible(), ("%s: passive aet %s should not be visible", text, effectName));
			WARNING(effect->isPersistent(), ("%s: passive aet %s should not persist", text, effectName));
			WARNING(effect->getDuration() != -1.0f, ("%s: passive aet %s should have -1 duration", text, effectName));
		}
	}
	if (inactive)
		WARNING(m_fields.passiveDescription.empty(), ("%s: has inactive rank but no passive description", text));
	else
		WARNING(!m_fields.passiveDescription.empty(), ("%s: has no inactive ranks but no has passive description", text));

	// The icon file must exist; the check is reported under the skill's file name.
	FileResourceExistsValidator::validate(m_fields.icon, fileName);
}

// Puts each field under its label, then the rank count, then the fields of ranks 1 to N under
// "rank N ..." labels; decodeData reads them back by the same labels.
void Skill::encodeData(DataEncoder & encoder) const
{
	encoder.setString(cms_sklNameLabel, m_fields.name);
	encoder.setFileName(cms_sklIconLabel, "Select Icon", "icon", m_fields.icon, false);
	encoder.setFileName(cms_sklRequiredSkillLabel, "Select Required Skill", "skill", m_fields.requiredSkill, false);
	encoder.setInteger(cms_sklRequiredSkillRankLabel, m_fields.requiredSkillRank);
	encoder.setStringSelection(cms_sklRequiredFlagLabel, CharacterFlagTable::getFlagNamesWithNone(), m_fields.requiredCharacterFlag);
	encoder.setString(cms_sklRequiredFlagDescriptionLabel, m_fields.requiredCharacterFlagDescription);
	encoder.setString(cms_sklPassiveDescriptionLabel, m_fields.passiveDescription);
	// The count excludes the placeholder, so three stored ranks plus the placeholder encode as 3.
	encoder.setInteger(cms_sklRankCountLabel, getNumberOfRanks());
	for (size_t index = 1; index < m_fields.ranks.size(); ++index)
	{
		Rank const & rank = m_fields.ranks[index];
		encoder.setLongString(sklRankLabel(index, "description"), rank.description);
		encoder.setFileName(sklRankLabel(index, "abt"), "Select AbilityTemplate", "ability", sklNameOf(rank.abilityTemplate), false);
		encoder.setFileName(sklRankLabel(index, "passive aet"), "Select AbilityEffectTemplate", "abilityeffect", sklNameOf(rank.passiveAbilityEffectTemplate), false);
		encoder.setInteger(sklRankLabel(index, "required character level"), rank.requiredCharacterLevel);
	}
}

void Skill::decodeData(DataEncoder const & encoder)
{
	encoder.getString(cms_sklNameLabel, m_fields.name);
	encoder.getFileName(cms_sklIconLabel, m_fields.icon);
	encoder.getFileName(cms_sklRequiredSkillLabel, m_fields.requiredSkill);
	// Starts from the current value, so the rank changes only when the encoder finds its label.
	int value = m_fields.requiredSkillRank;
	if (encoder.getInteger(cms_sklRequiredSkillRankLabel, value))
		m_fields.requiredSkillRank = value;
	encoder.getStringSelection(cms_sklRequiredFlagLabel, m_fields.requiredCharacterFlag);
	encoder.getString(cms_sklRequiredFlagDescriptionLabel, m_fields.requiredCharacterFlagDescription);
	encoder.getString(cms_sklPassiveDescriptionLabel, m_fields.passiveDescription);

	// A found count of 3 resizes the list to 4 entries, the placeholder plus ranks 1 to 3; surplus
	// ranks are dropped and new ones start empty.
	int count = 0;
	// A negative count leaves the placeholder alone.
	if (encoder.getInteger(cms_sklRankCountLabel, count))
		m_fields.ranks.resize(static_cast<size_t>(std::max(0, count)) + 1);
	for (size_t index = 1; index < m_fields.ranks.size(); ++index)
	{
		Rank & rank = m_fields.ranks[index];
		encoder.getString(sklRankLabel(index, "description"), rank.description);
		CrcString name;
		// One name serves both lookups; a template is replaced only when its label is found, and a
		// found empty name clears it.
		if (encoder.getFileName(sklRankLabel(index, "abt"), name))
			rank.abilityTemplate = sklFetchAbility(name);
		if (encoder.getFileName(sklRankLabel(index, "passive aet"), name))
			rank.passiveAbilityEffectTemplate = sklFetchEffect(name);
		// Starts from the current level, so a missing label keeps it.
		int level = rank.requiredCharacterLevel;
		if (encoder.getInteger(sklRankLabel(index, "required character level"), level))
			rank.requiredCharacterLevel = level;
	}
}

std::string const & Skill::getDisplayName() const { return m_fields.name; }
CrcString const & Skill::getIcon() const { return m_fields.icon; }
CrcString const & Skill::getRequiredSkill() const { return m_fields.requiredSkill; }
int32 Skill::getRequiredSkillRank() const { return m_fields.requiredSkillRank; }
CrcString const & Skill::getRequiredCharacterFlag() const { return m_fields.requiredCharacterFlag; }
std::string const & Skill::getRequiredCharacterFlagDescription() const { return m_fields.requiredCharacterFlagDescription; }
std::string const & Skill::getPassiveDescription() const { return m_fields.passiveDescription; }
std::vector<Skill::Rank> const & Skill::getRanks() const { return m_fields.ranks; }

// The list always holds at least the placeholder, so the result is 0 or more, e.g. 3 for four
// entries.
int Skill::getNumberOfRanks() const
{
	return static_cast<int>(m_fields.ranks.size()) - 1;
}

// Clamps into 1 to N, e.g. with 3 ranks a request of 0 gives rank 1 and one of 7 gives rank 3;
// with no ranks the placeholder at index 0 comes back.
Skill::Rank const & Skill::getClampedRank(int const rank) const
{
	int const count = getNumberOfRanks();
	if (count < 1)
		return m_fields.ranks.front();
	return m_fields.ranks[static_cast<size_t>(std::max(1, std::min(count, rank)))];
}

std::string Skill::getRankDescription(int const rank, Object & object) const
{
	// Without ranks only the placeholder is there, which holds no description.
	if (getNumberOfRanks() < 1)
		return m_fields.passiveDescription;
	// The tokens are filled from the same clamped rank whose description is used.
	Rank const & clamped = getClampedRank(rank);
	return replaceTokens(clamped.description, clamped, object);
}

// Falls back to the passive description when there are no ranks or the clamped rank has no
// ability; otherwise the ability's own description gets the tokens.
std::string Skill::getRankAbilityDescription(int const rank, Object & object) const
{
	Rank const & clamped = getClampedRank(rank);
	if (getNumberOfRanks() < 1 || !clamped.abilityTemplate)
		return m_fields.passiveDescription;
	return replaceTokens(clamped.abilityTemplate->getDescription(), clamped, object);
}
