#include "shared/ui/SkillUiHelper.h"

#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/SkillLookups.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillMessages.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiImage.h"

#include <cstring>
#include <string_view>

namespace SkillUiHelperNamespace
{
	struct SkillLabels
	{
		CrcString const hasUnspentSkillPoints{"status|hasUnspentSkillPoints"};
		CrcString const respecSkillPointsAvailable{"status|respecSkillPointsAvailable"};
		CrcString const respecSkillPointsHasEnoughPlatinum{"status|respecSkillPointsHasEnoughPlatinum"};
		CrcString const skillSelected{"status|skillSelected"};
		CrcString const selectedSkillCurrentRankAvailable{"status|selectedSkillCurrentRankAvailable"};
		CrcString const selectedSkillNextRankAvailable{"status|selectedSkillNextRankAvailable"};
		CrcString const selectedSkillActive{"status|selectedSkillActive"};
		CrcString const selectedSkillPassive{"status|selectedSkillPassive"};

		CrcString const skillPoints{"status|skillPoints"};
		CrcString const respecSkillPointsPlatinumCost{"status|respecSkillPointsPlatinumCost"};
		CrcString const selectedSkillRequiredSkillRank{"status|selectedSkillRequiredSkillRank"};
		CrcString const selectedSkillNextRankRequiredPlayerLevel{"status|selectedSkillNextRankRequiredPlayerLevel"};

		CrcString const selectedSkillName{"status|selectedSkillName"};
		CrcString const selectedSkillCurrentRankDescription{"status|selectedSkillCurrentRankDescription"};
		CrcString const selectedSkillNextRankDescription{"status|selectedSkillNextRankDescription"};
		CrcString const selectedSkillCurrentRankAbilityDescription{"status|selectedSkillCurrentRankAbilityDescription"};
		CrcString const selectedSkillNextRankAbilityDescription{"status|selectedSkillNextRankAbilityDescription"};
		CrcString const selectedSkillRequiredSkillName{"status|selectedSkillRequiredSkillName"};

		CrcString const respecSkillPoints{"status|RespecSkillPoints"};
		CrcString const increaseRank{"status|IncreaseRank"};
	};

	SkillLabels const & skillLabels()
	{
		static SkillLabels const s_labels;
		return s_labels;
	}

	std::string_view const cs_isCharacterClassName = "status|isCharacterClassName_";
	std::string_view const cs_skillSlotIcon = "status|skillSlotIcon_";
	std::string_view const cs_selectSkill = "status|SelectSkill_";
	std::string_view const cs_selectSlot = "status|SelectSlot_";

	// The row families the page asks every frame, read once per label.
	enum SkillRowFamily
	{
		SF_ranked,
		SF_selected,
		SF_unlocked,
		SF_rank,
		SF_requiredSkillRank,
		SF_nextRankRequiredPlayerLevel,
		SF_active,
		SF_passive,
		SF_requiredSkillName,
		SF_icon
	};

	UiHelperLabels::RowFamilies & skillRowFamilies()
	{
		static UiHelperLabels::RowFamilies s_families("status|", {"status|skillRanked_", "status|skillSelected_", "status|skillUnlocked_", "status|skillRank_", "status|skillRequiredSkillRank_", "status|skillNextRankRequiredPlayerLevel_", "status|skillActive_", "status|skillPassive_", "status|skillRequiredSkillName_", "status|skillIcon_"});
		return s_families;
	}

	char const * const cs_systemAtlas = "imageatlas/system.iat";
	char const * const cs_unknownImage = "unknown";

	// The rank held when it lies within the skill's ranks; null for rank 0 or a rank beyond.
	Skill::Rank const * heldRank(Skill const & skill, int32 const rank)
	{
		if (rank < 1 || rank > skill.getNumberOfRanks())
			return nullptr;
		return &skill.getRanks()[static_cast<size_t>(rank)];
	}

	bool isActive(Skill::Rank const * const rank)
	{
		return rank && rank->abilityTemplate;
	}

	bool isPassive(Skill::Rank const * const rank)
	{
		return rank && rank->passiveAbilityEffectTemplate;
	}

	std::string const cs_noSkillText;

	// The rank texts in the order of the helper's buffers.
	enum RankText
	{
		RT_currentDescription,
		RT_nextDescription,
		RT_currentAbilityDescription,
		RT_nextAbilityDescription
	};
}

using namespace SkillUiHelperNamespace;

// ----------------------------------------------------------------------

SkillUiHelper::SkillUiHelper(StatusWindow & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_defaultImage(),
	m_icons(),
	m_selection(-1),
	m_rankTextInputs(),
	m_rankTexts(),
	m_rankTextBuilt(),
	m_requiredSkillName()
{
}

SkillUiHelper::~SkillUiHelper() = default;

// ----------------------------------------------------------------------

bool SkillUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = skillRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	Object * const player = getPlayer();
	switch (row.family)
	{
	case SF_ranked:
		if (player)
			if (Skill const * const skill = getSkill(*player, row.row))
				out = getRank(*player, *skill) > 0;
		return true;
	case SF_selected:
		out = row.row == m_selection;
		return true;
	case SF_unlocked:
	{
		Skill const * const skill = player ? getSkill(*player, row.row) : nullptr;
		out = skill && IsSkillUnlockedQuery::ask(*player, skill->getName(), false);
		return true;
	}
	case SF_rank:
	case SF_requiredSkillRank:
	case SF_nextRankRequiredPlayerLevel:
	case SF_active:
	case SF_passive:
	case SF_requiredSkillName:
	case SF_icon:
		return false;
	default:
		break;
	}
	SkillLabels const & l = skillLabels();
	Skill const * const selected = player ? getSkill(*player, m_selection) : nullptr;
	if (label == l.hasUnspentSkillPoints)
		out = player && getPoints(*player) > 0;
	else if (label == l.respecSkillPointsAvailable)
		out = player && GetSpentSkillPointsQuery::ask(*player, 0) > 0;
	else if (label == l.respecSkillPointsHasEnoughPlatinum)
		out = m_session && m_session->getPlatinumAvailable() >= SharedGameConfig::getRespecSkillPointsPlatinumCost();
	else if (label == l.skillSelected)
		out = m_selection != -1;
	else if (label == l.selectedSkillCurrentRankAvailable)
	{
		if (selected)
			out = getRank(*player, *selected) > 0;
	}
	else if (label == l.selectedSkillNextRankAvailable)
	{
		if (selected)
			out = getRank(*player, *selected) < selected->getNumberOfRanks();
	}
	else if (label == l.selectedSkillActive)
	{
		if (selected)
			out = isActive(heldRank(*selected, getRank(*player, *selected)));
	}
	else if (label == l.selectedSkillPassive)
	{
		if (selected)
			out = isPassive(heldRank(*selected, getRank(*player, *selected)));
	}
	else if (UiHelperLabels::hasPrefix(label, cs_isCharacterClassName))
	{
		if (player)
			out = CharacterCreationTable::findEntry(player->getObjectTemplateName()).className.getStdString() == UiHelperLabels::getTail(label, cs_isCharacterClassName);
	}
	else
		return false;
	return true;
}

bool SkillUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = skillRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	Object * const player = getPlayer();
	Skill const * const skill = player && row.family >= 0 ? getSkill(*player, row.row) : nullptr;
	switch (row.family)
	{
	case SF_rank:
		if (skill)
			out = getRank(*player, *skill);
		return true;
	case SF_requiredSkillRank:
		if (player)
			out = SkillLookups::getRequiredSkillRank(*player, row.row);
		return true;
	case SF_nextRankRequiredPlayerLevel:
		if (player)
			out = SkillLookups::getNextRankRequiredLevel(*player, row.row);
		return true;
	case SF_active:
	case SF_passive:
		if (skill)
			if (Skill::Rank const * const rank = heldRank(*skill, getRank(*player, *skill)))
				out = (row.family == SF_active ? isActive(rank) : isPassive(rank)) ? 1 : 0;
		return true;
	case -1:
		break;
	default:
		return false;
	}
	SkillLabels const & l = skillLabels();
	bool const selected = player && getSkill(*player, m_selection);
	if (label == l.skillPoints)
		out = player ? getPoints(*player) : 0;
	else if (label == l.respecSkillPointsPlatinumCost)
		out = SharedGameConfig::getRespecSkillPointsPlatinumCost();
	else if (label == l.selectedSkillRequiredSkillRank)
		out = selected ? SkillLookups::getRequiredSkillRank(*player, m_selection) : 0;
	else if (label == l.selectedSkillNextRankRequiredPlayerLevel)
		out = selected ? SkillLookups::getNextRankRequiredLevel(*player, m_selection) : 0;
	else
		return false;
	return true;
}

bool SkillUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = skillRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	Object * const player = getPlayer();
	if (row.family == SF_requiredSkillName)
	{
		if (player)
		{
			m_requiredSkillName = SkillLookups::getRequiredSkillName(*player, row.row);
			out = &m_requiredSkillName;
		}
		return true;
	}
	if (row.family != -1)
		return false;
	SkillLabels const & l = skillLabels();
	// The list is asked once: the rank texts keep the selected skill itself.
	GetSkillsQuery::Skills const * const skills = player ? &getSkills(*player) : nullptr;
	std::shared_ptr<Skill const> const * const selectedPointer = skills && UiHelperLabels::isInList(m_selection, skills->size()) ? &(*skills)[static_cast<size_t>(m_selection)] : nullptr;
	Skill const * const selected = selectedPointer ? selectedPointer->get() : nullptr;
	int32 const rank = selected ? getRank(*player, *selected) : 0;
	int32 kind = -1;
	if (label == l.selectedSkillCurrentRankDescription)
		kind = RT_currentDescription;
	else if (label == l.selectedSkillNextRankDescription)
		kind = RT_nextDescription;
	else if (label == l.selectedSkillCurrentRankAbilityDescription)
		kind = RT_currentAbilityDescription;
	else if (label == l.selectedSkillNextRankAbilityDescription)
		kind = RT_nextAbilityDescription;
	if (kind != -1)
	{
		if (selected)
			out = &getRankText(*player, *selectedPointer, rank, kind);
	}
	else if (label == l.selectedSkillName)
	{
		if (selected)
			out = &selected->getDisplayName();
	}
	else if (label == l.selectedSkillRequiredSkillName)
	{
		if (player)
		{
			m_requiredSkillName = selected ? SkillLookups::getRequiredSkillName(*player, m_selection) : std::string();
			out = &m_requiredSkillName;
		}
	}
	else
		return false;
	return true;
}

bool SkillUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = skillRowFamilies().find(label);
	if (!row.inDomain)
		return false;
	Object * const player = getPlayer();
	if (row.family == SF_icon)
	{
		GetSkillsQuery::Skills const * const skills = player ? &getSkills(*player) : nullptr;
		bool const listed = skills && UiHelperLabels::isInList(row.row, skills->size());
		out = listed && (*skills)[static_cast<size_t>(row.row)] ? getIcon((*skills)[static_cast<size_t>(row.row)]) : getDefaultImage();
		return true;
	}
	if (row.family != -1 || !UiHelperLabels::hasPrefix(label, cs_skillSlotIcon))
		return false;
	if (player)
	{
		GetSkillSlotQuery::Answer const slot = GetSkillSlotQuery::ask(*player, UiHelperLabels::getIndex(label, cs_skillSlotIcon));
		if (slot.first)
			out = getIcon(slot.first);
	}
	return true;
}

// ----------------------------------------------------------------------

bool SkillUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	SkillLabels const & l = skillLabels();
	std::shared_ptr<ZoneConnection> const connection = m_session ? m_session->getZoneConnection() : nullptr;
	int32 index = 0;
	if (label == l.respecSkillPoints)
	{
		if (connection)
			connection->send(RespecSkillPointsMessage(false));
	}
	else if (label == l.increaseRank)
	{
		Object * const player = getPlayer();
		Skill const * const selected = player ? getSkill(*player, m_selection) : nullptr;
		if (selected && connection && getPoints(*player) > 0 && getRank(*player, *selected) < selected->getNumberOfRanks())
			connection->send(SpendSkillPointMessage(static_cast<uint32>(player->getNetworkId()), selected->getName()));
	}
	else if (UiHelperLabels::readIndex(label, cs_selectSkill, index))
		m_selection = index;
	else if (UiHelperLabels::readIndex(label, cs_selectSlot, index))
		selectSlot(index);
	else
		return false;
	return true;
}

// ----------------------------------------------------------------------

std::shared_ptr<GameSettings> const & SkillUiHelper::getStaticData() const { return m_staticData; }
std::shared_ptr<DynamicData> const & SkillUiHelper::getSession() const { return m_session; }
int32 SkillUiHelper::getSelection() const { return m_selection; }

Object * SkillUiHelper::getPlayer() const
{
	return m_session ? m_session->getPlayer().get() : nullptr;
}

GetSkillsQuery::Skills const & SkillUiHelper::getSkills(Object & player) const
{
	static GetSkillsQuery::Skills const s_none;
	GetSkillsQuery::Skills const * const skills = GetSkillsQuery::get().ask(player.getEventContext(), m_skillsAnswerer, nullptr);
	return skills ? *skills : s_none;
}

Skill const * SkillUiHelper::getSkill(Object & player, int32 const index) const
{
	GetSkillsQuery::Skills const & skills = getSkills(player);
	return UiHelperLabels::isInList(index, skills.size()) ? skills[static_cast<size_t>(index)].get() : nullptr;
}

int32 SkillUiHelper::getPoints(Object & player) const
{
	return GetNumberOfSkillPointsQuery::get().ask(player.getEventContext(), m_pointsAnswerer, 0);
}

int32 SkillUiHelper::getRank(Object & player, Skill const & skill) const
{
	return GetSkillRankQuery::get().ask(player.getEventContext(), m_rankAnswerer, 0, skill.getName());
}

std::shared_ptr<UiImage const> const & SkillUiHelper::getDefaultImage()
{
	// Made when first shown: most status screens never open the skill page.
	if (!m_defaultImage)
		m_defaultImage = std::make_shared<UiImage>(ImageAtlasList::fetch(CrcString(cs_systemAtlas)), CrcString(cs_unknownImage), PackedArgb(0xFFFFFFFFu));
	return m_defaultImage;
}

std::shared_ptr<UiImage const> SkillUiHelper::getIcon(std::shared_ptr<Skill const> const & skill)
{
	// A skill without an icon names no file: it shows the unknown image.
	if (skill->getIcon().isEmpty())
		return getDefaultImage();
	std::shared_ptr<UiImage const> & image = m_icons[skill];
	if (!image)
		if (std::shared_ptr<Icon const> const icon = IconList::fetch(skill->getIcon()))
			image = icon->getImage();
	return image;
}

std::string const & SkillUiHelper::getRankText(Object & player, std::shared_ptr<Skill const> const & selected, int32 const rank, int32 const kind)
{
	// The page asks these texts every frame; building them formats every number of the rank.
	std::shared_ptr<Object> const & playerPointer = m_session->getPlayer();
	StatisticData const * const answered = GetTotalStatisticDataQuery::get().ask(player.getEventContext(), m_totalsAnswerer, nullptr);
	StatisticData const & totals = answered ? *answered : StatisticData::ms_zero;
	std::array<float, StatisticData::cms_numberOfStatistics> values;
	for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
		values[static_cast<size_t>(index)] = totals.getStatistic(index);
	int32 const level = GetLevelQuery::get().ask(player.getEventContext(), m_levelAnswerer, 0);
	RankTextInputs & inputs = m_rankTextInputs;
	bool const samePlayer = !inputs.player.owner_before(playerPointer) && !playerPointer.owner_before(inputs.player) && !inputs.player.expired();
	// Bit by bit: a NaN total still matches itself.
	if (inputs.skill != selected || !samePlayer || inputs.rank != rank || inputs.level != level || std::memcmp(inputs.totals.data(), values.data(), sizeof(values)) != 0)
	{
		inputs.skill = selected;
		inputs.player = playerPointer;
		inputs.rank = rank;
		inputs.level = level;
		inputs.totals = values;
		m_rankTextBuilt.fill(false);
	}
	std::string & text = m_rankTexts[static_cast<size_t>(kind)];
	if (!m_rankTextBuilt[static_cast<size_t>(kind)])
	{
		switch (kind)
		{
		case RT_currentDescription:
			text = selected->getRankDescription(rank, player);
			break;
		case RT_nextDescription:
			text = selected->getRankDescription(rank + 1, player);
			break;
		case RT_currentAbilityDescription:
			text = selected->getRankAbilityDescription(rank, player);
			break;
		default:
			text = selected->getRankAbilityDescription(rank + 1, player);
			break;
		}
		m_rankTextBuilt[static_cast<size_t>(kind)] = true;
	}
	return text;
}

void SkillUiHelper::selectSlot(int32 const slot)
{
	Object * const player = getPlayer();
	std::shared_ptr<ZoneConnection> const connection = m_session ? m_session->getZoneConnection() : nullptr;
	if (player && connection)
	{
		uint32 const playerId = static_cast<uint32>(player->getNetworkId());
		Skill const * const selected = getSkill(*player, m_selection);
		if (!selected)
			connection->send(SetSkillSlotMessage(playerId, slot, CrcString()));
		else if (isActive(heldRank(*selected, getRank(*player, *selected))))
			connection->send(SetSkillSlotMessage(playerId, slot, selected->getName()));
	}
	m_selection = -1;
}
