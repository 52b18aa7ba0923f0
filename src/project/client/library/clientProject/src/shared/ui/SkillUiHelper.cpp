/*
 * Answers the skill page's labels from the player's skills and sends the page's commands. Each
 * label is first sorted by the shared RowFamilies table into a row family with a row number, or
 * into one whole label. Row answers come from FrameSkills, which getFrameSkills fills once per
 * frame number and player, so the many labels of one drawn frame share one read of skills, ranks
 * and points. Icons are kept per skill in m_icons, and the selected skill's four rank texts are
 * kept until their inputs change. Commands read the player's answers afresh and only send messages
 * on the zone connection.
 */
#include "shared/ui/SkillUiHelper.h"

#include "shared/core/GameSettings.h"
#include "shared/core/Os.h"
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

#include <algorithm>
#include <cstring>
#include <string_view>

namespace SkillUiHelperNamespace
{
	// A function-local static, so the label is built on first use and not rebuilt for each event
	// compared against it.
	CrcString const & respecSkillPointsCommand()
	{
		static CrcString const s_label("status|RespecSkillPoints");
		return s_label;
	}

	CrcString const & increaseRankCommand()
	{
		static CrcString const s_label("status|IncreaseRank");
		return s_label;
	}

	// Prefixes of labels whose tail carries the argument: a class name for the first, a slot or
	// skill index for the others.
	std::string_view const cs_isCharacterClassName = "status|isCharacterClassName_";
	std::string_view const cs_skillSlotIcon = "status|skillSlotIcon_";
	std::string_view const cs_selectSkill = "status|SelectSkill_";
	std::string_view const cs_selectSlot = "status|SelectSlot_";

	// The row families the page asks every frame, read once per label.
	enum SkillRowFamily
	{
		// The values follow the order of the prefixes in the first list of skillRowFamilies, which
		// row.family is compared with; reordering one without the other mismatches labels.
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

	// The page's whole labels; the four rank texts in the order of the helper's buffers.
	enum SkillLabel
	{
		// SL_selectedSkillCurrentRankDescription to SL_selectedSkillNextRankAbilityDescription
		// must stay consecutive and in RankText order, because getString subtracts the first from
		// row.exact to get the text kind.
		SL_hasUnspentSkillPoints,
		SL_respecSkillPointsAvailable,
		SL_respecSkillPointsHasEnoughPlatinum,
		SL_skillSelected,
		SL_selectedSkillCurrentRankAvailable,
		SL_selectedSkillNextRankAvailable,
		SL_selectedSkillActive,
		SL_selectedSkillPassive,
		SL_skillPoints,
		SL_respecSkillPointsPlatinumCost,
		SL_selectedSkillRequiredSkillRank,
		SL_selectedSkillNextRankRequiredPlayerLevel,
		SL_selectedSkillName,
		SL_selectedSkillCurrentRankDescription,
		SL_selectedSkillNextRankDescription,
		SL_selectedSkillCurrentRankAbilityDescription,
		SL_selectedSkillNextRankAbilityDescription,
		SL_selectedSkillRequiredSkillName
	};

	UiHelperLabels::RowFamilies & skillRowFamilies()
	{
		// Built on first call; the row prefixes and whole labels must match SkillRowFamily and
		// SkillLabel position for position.
		static UiHelperLabels::RowFamilies s_families("status|", {"status|skillRanked_", "status|skillSelected_", "status|skillUnlocked_", "status|skillRank_", "status|skillRequiredSkillRank_", "status|skillNextRankRequiredPlayerLevel_", "status|skillActive_", "status|skillPassive_", "status|skillRequiredSkillName_", "status|skillIcon_"},
			{"status|hasUnspentSkillPoints", "status|respecSkillPointsAvailable", "status|respecSkillPointsHasEnoughPlatinum", "status|skillSelected", "status|selectedSkillCurrentRankAvailable", "status|selectedSkillNextRankAvailable", "status|selectedSkillActive", "status|selectedSkillPassive", "status|skillPoints", "status|respecSkillPointsPlatinumCost", "status|selectedSkillRequiredSkillRank", "status|selectedSkillNextRankRequiredPlayerLevel", "status|selectedSkillName", "status|selectedSkillCurrentRankDescription", "status|selectedSkillNextRankDescription", "status|selectedSkillCurrentRankAbilityDescription", "status|selectedSkillNextRankAbilityDescription", "status|selectedSkillRequiredSkillName"});
		return s_families;
	}

	// Atlas and image name of the default image, shown when a skill has no icon or a row has no
	// skill.
	char const * const cs_systemAtlas = "imageatlas/system.iat";
	char const * const cs_unknownImage = "unknown";

	// The rank held when it lies within the skill's ranks; null for rank 0 or a rank beyond.
	Skill::Rank const * heldRank(Skill const & skill, int32 const rank)
	{
		// Rank numbers count from 1 and index the rank array directly: a skill with 3 ranks
		// accepts 1 to 3, so 0 means nothing held and 4 is past the end.
		if (rank < 1 || rank > skill.getNumberOfRanks())
			return nullptr;
		return &skill.getRanks()[static_cast<size_t>(rank)];
	}

	bool isActive(Skill::Rank const * const rank)
	{
		// A null rank is neither active nor passive; a rank with both templates is both.
		return rank && rank->abilityTemplate;
	}

	bool isPassive(Skill::Rank const * const rank)
	{
		return rank && rank->passiveAbilityEffectTemplate;
	}

	// The rank texts in the order of the helper's buffers.
	enum RankText
	{
		// Also the offset of each rank label from SL_selectedSkillCurrentRankDescription and the
		// index into m_rankTexts and m_rankTextBuilt.
		RT_currentDescription,
		RT_nextDescription,
		RT_currentAbilityDescription,
		RT_nextAbilityDescription
	};
}

using namespace SkillUiHelperNamespace;

// ----------------------------------------------------------------------

namespace SkillUiHelperNamespace
{
	// The skill of a row of the frame; null outside the list.
	template <typename Frame>
	Skill const * rowSkill(Frame const & frame, int32 const row)
	{
		// isInList rejects negative rows and rows at or past the size, so a label's row number can
		// be passed in unchecked.
		return UiHelperLabels::isInList(row, frame.skills.size()) ? frame.skills[static_cast<size_t>(row)].get() : nullptr;
	}

	// The row of the selected skill; -1 for none.
	template <typename Frame>
	int32 selectedRow(Frame const * const frame, int32 const selection)
	{
		// A selection past the end of this frame's list reads as none, while m_selection itself
		// keeps its number.
		return frame && rowSkill(*frame, selection) ? selection : -1;
	}
}

// The window is not kept. m_playerSlot points into the session's own player slot, so a player
// replaced in the session is seen on the next label; without a session it stays null and every
// player label leaves its output untouched.
SkillUiHelper::SkillUiHelper(StatusWindow & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_labels(skillRowFamilies()),
	m_staticData(staticData),
	m_session(session),
	m_playerSlot(m_session ? &m_session->getPlayer() : nullptr),
	m_defaultImage(),
	m_icons(),
	m_selection(-1),
	m_frame(),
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
	// Labels outside the table's domain are not this helper's: false reports the label as
	// unanswered.
	UiHelperLabels::RowFamilies::Row const row = m_labels.find(label);
	if (!row.inDomain)
		return false;
	// The selection is the helper's own: the player is not looked for.
	if (row.family == SF_selected || row.exact == SL_skillSelected)
	{
		// Answered from m_selection alone: a row is selected when its number equals it, whether or
		// not the row has a skill this frame.
		out = row.family == SF_selected ? row.row == m_selection : m_selection != -1;
		return true;
	}
	Object * const player = getPlayer();
	// Without a player there is no frame; the labels below then return true with out unchanged.
	FrameSkills const * const frame = player ? &getFrameSkills(*player) : nullptr;
	switch (row.family)
	{
	// out is written only for a row with a skill; an empty row still counts as answered.
	case SF_ranked:
		if (frame && rowSkill(*frame, row.row))
			out = frame->ranks[static_cast<size_t>(row.row)] > 0;
		return true;
	case SF_unlocked:
	{
		Skill const * const skill = frame ? rowSkill(*frame, row.row) : nullptr;
		// player is non-null whenever skill is, since a frame exists only with a player.
		out = skill && IsSkillUnlockedQuery::ask(*player, skill->getName(), false);
		return true;
	}
	case -1:
		break;
	default:
		// Row families that are not booleans, such as SF_rank, are refused.
		return false;
	}
	// selected >= 0 only when the frame exists, so the frame dereferences below hold.
	int32 const selected = selectedRow(frame, m_selection);
	Skill const * const selectedSkill = selected >= 0 ? frame->skills[static_cast<size_t>(selected)].get() : nullptr;
	int32 const selectedRank = selected >= 0 ? frame->ranks[static_cast<size_t>(selected)] : 0;
	switch (row.exact)
	{
	case SL_hasUnspentSkillPoints:
		out = frame && frame->points > 0;
		return true;
	case SL_respecSkillPointsAvailable:
		out = frame && frame->spent > 0;
		return true;
	case SL_respecSkillPointsHasEnoughPlatinum:
		// Needs only the session, not the player: platinum held against the respec price of the
		// shared game config.
		out = m_session && m_session->getPlatinumAvailable() >= SharedGameConfig::getRespecSkillPointsPlatinumCost();
		return true;
	case SL_selectedSkillCurrentRankAvailable:
		if (selectedSkill)
			out = selectedRank > 0;
		return true;
	case SL_selectedSkillNextRankAvailable:
		if (selectedSkill)
			out = selectedRank < selectedSkill->getNumberOfRanks();
		return true;
	case SL_selectedSkillActive:
		if (selectedSkill)
			out = isActive(heldRank(*selectedSkill, selectedRank));
		return true;
	case SL_selectedSkillPassive:
		if (selectedSkill)
			out = isPassive(heldRank(*selectedSkill, selectedRank));
		return true;
	case -1:
		break;
	default:
		return false;
	}
	// Whole labels outside SkillLabel reach here; only the class-name test remains and anything
	// else is refused.
	if (!UiHelperLabels::hasPrefix(label, cs_isCharacterClassName))
		return false;
	if (player)
		out = CharacterCreationTable::findEntry(player->getObjectTemplateName()).className.getStdString() == UiHelperLabels::getTail(label, cs_isCharacterClassName);
	return true;
}

bool SkillUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_labels.find(label);
	if (!row.inDomain)
		return false;
	Object * const player = getPlayer();
	FrameSkills const * const frame = player ? &getFrameSkills(*player) : nullptr;
	// For whole labels family is -1 and no row skill is looked up.
	Skill const * const skill = frame && row.family >= 0 ? rowSkill(*frame, row.row) : nullptr;
	switch (row.family)
	{
	case SF_rank:
		if (skill)
			out = frame->ranks[static_cast<size_t>(row.row)];
		return true;
	// These two ask SkillLookups, which reads the list through GetSkillsQuery::ask rather than the
	// frame, and gives 0 for a row outside the list.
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
		// 1 or 0 for a held rank; a rank of 0 leaves out as it was.
		if (skill)
			if (Skill::Rank const * const rank = heldRank(*skill, frame->ranks[static_cast<size_t>(row.row)]))
				out = (row.family == SF_active ? isActive(rank) : isPassive(rank)) ? 1 : 0;
		return true;
	case -1:
		break;
	default:
		return false;
	}
	// selected implies a frame and so a player, which the SkillLookups calls below dereference.
	bool const selected = selectedRow(frame, m_selection) >= 0;
	switch (row.exact)
	{
	case SL_skillPoints:
		out = frame ? frame->points : 0;
		return true;
	case SL_respecSkillPointsPlatinumCost:
		out = SharedGameConfig::getRespecSkillPointsPlatinumCost();
		return true;
	case SL_selectedSkillRequiredSkillRank:
		out = selected ? SkillLookups::getRequiredSkillRank(*player, m_selection) : 0;
		return true;
	case SL_selectedSkillNextRankRequiredPlayerLevel:
		out = selected ? SkillLookups::getNextRankRequiredLevel(*player, m_selection) : 0;
		return true;
	default:
		return false;
	}
}

bool SkillUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_labels.find(label);
	if (!row.inDomain)
		return false;
	Object * const player = getPlayer();
	// The name is built into m_requiredSkillName and handed out by address, so the text a caller
	// got is replaced by the next required-name ask, of any row or of the selection.
	if (row.family == SF_requiredSkillName)
	{
		if (player)
		{
			m_requiredSkillName = SkillLookups::getRequiredSkillName(*player, row.row);
			out = &m_requiredSkillName;
		}
		return true;
	}
	// Other row families are not strings.
	if (row.family != -1)
		return false;
	FrameSkills const * const frame = player ? &getFrameSkills(*player) : nullptr;
	int32 const selected = selectedRow(frame, m_selection);
	switch (row.exact)
	{
	// The kind is the label's distance from the first rank label:
	// SL_selectedSkillNextRankAbilityDescription (16) minus SL_selectedSkillCurrentRankDescription
	// (13) gives 3, RT_nextAbilityDescription.
	case SL_selectedSkillCurrentRankDescription:
	case SL_selectedSkillNextRankDescription:
	case SL_selectedSkillCurrentRankAbilityDescription:
	case SL_selectedSkillNextRankAbilityDescription:
		// The rank texts keep the selected skill itself.
		if (selected >= 0)
			out = &getRankText(*player, frame->skills[static_cast<size_t>(selected)], frame->ranks[static_cast<size_t>(selected)], row.exact - SL_selectedSkillCurrentRankDescription);
		return true;
	// Returned by reference from the skill, which the frame holds alive.
	case SL_selectedSkillName:
		if (selected >= 0)
			out = &frame->skills[static_cast<size_t>(selected)]->getDisplayName();
		return true;
	// With a player but no selection, an empty name is handed out.
	case SL_selectedSkillRequiredSkillName:
		if (player)
		{
			m_requiredSkillName = selected >= 0 ? SkillLookups::getRequiredSkillName(*player, m_selection) : std::string();
			out = &m_requiredSkillName;
		}
		return true;
	default:
		return false;
	}
}

bool SkillUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_labels.find(label);
	if (!row.inDomain)
		return false;
	Object * const player = getPlayer();
	if (row.family == SF_icon)
	{
		// Not const: a row's icon pointer is stored in the frame on first ask and kept while the
		// list is unchanged.
		FrameSkills * const frame = player ? &getFrameSkills(*player) : nullptr;
		// A row without a skill shows the default image rather than nothing.
		if (frame && rowSkill(*frame, row.row))
		{
			// The slot points into m_icons or at m_defaultImage; std::map keeps element addresses
			// on insertion, so the pointer stays valid as other skills' icons are added.
			std::shared_ptr<UiImage const> const * & icon = frame->icons[static_cast<size_t>(row.row)];
			// An icon not found yet is looked for again.
			if (!icon || !*icon)
				icon = &getIcon(frame->skills[static_cast<size_t>(row.row)]);
			out = *icon;
		}
		else
			out = getDefaultImage();
		return true;
	}
	// Slot icons are whole labels ending in the slot number; an empty slot leaves out unchanged.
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
	// Read once per event; without a session or connection the requests send nothing but still
	// count as handled.
	std::shared_ptr<ZoneConnection> const connection = m_session ? m_session->getZoneConnection() : nullptr;
	// index receives the number read from a select label's tail; m_selection takes it unchecked,
	// and every reader tests it against the current list.
	int32 index = 0;
	if (label == respecSkillPointsCommand())
	{
		if (connection)
			connection->send(RespecSkillPointsMessage(false));
	}
	else if (label == increaseRankCommand())
	{
		// Commands read the player's answers as they are now, not as the frame read them.
		Object * const player = getPlayer();
		Skill const * const selected = player ? getSkill(*player, m_selection) : nullptr;
		// Example: a skill with 5 ranks at rank 5, or a player without unspent points, sends
		// nothing.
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
	// An empty slot gives null, and labels that need the player then leave out unchanged.
	return m_playerSlot ? m_playerSlot->get() : nullptr;
}

GetSkillsQuery::Skills const & SkillUiHelper::getSkills(Object & player) const
{
	static GetSkillsQuery::Skills const s_none;
	// An unanswered query yields the empty static list, so the returned reference always names a
	// live list.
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
	// 0 when no one answers, the same as an unlearned skill.
	return GetSkillRankQuery::get().ask(player.getEventContext(), m_rankAnswerer, 0, skill.getName());
}

inline SkillUiHelper::FrameSkills & SkillUiHelper::getFrameSkills(Object & player)
{
	// Keyed on frame number and player object: another label of the same frame reuses the read,
	// while a new frame or another player rereads.
	uint32 const now = Os::getFrameNumber();
	if (!m_frame.read || m_frame.frame != now || m_frame.player != &player)
		readFrameSkills(player, now);
	return m_frame;
}

void SkillUiHelper::readFrameSkills(Object & player, uint32 const now)
{
	FrameSkills & frame = m_frame;
	frame.read = true;
	frame.frame = now;
	frame.player = &player;
	GetSkillsQuery::Skills const & skills = getSkills(player);
	// Mostly the list of the frame before: its skills are kept without counting them again,
	// and so are the icons found for them (a skill's icon, once found, stays).
	if (!std::equal(skills.begin(), skills.end(), frame.skills.begin(), frame.skills.end()))
	{
		// std::equal compares the shared pointers by address, so only a list holding other skill
		// objects replaces them and resets every icon slot.
		frame.skills.assign(skills.begin(), skills.end());
		frame.icons.assign(skills.size(), nullptr);
	}
	// Ranks are read again every frame even when the list stayed, since a spent point changes a
	// rank without changing the list; a null skill gets 0.
	frame.ranks.resize(skills.size());
	for (size_t index = 0; index < skills.size(); ++index)
		frame.ranks[index] = frame.skills[index] ? getRank(player, *frame.skills[index]) : 0;
	frame.points = getPoints(player);
	// Spent points decide whether a respec is offered: with 0 spent there is nothing to respec.
	frame.spent = GetSpentSkillPointsQuery::get().ask(player.getEventContext(), m_spentAnswerer, 0);
}

inline std::shared_ptr<UiImage const> const & SkillUiHelper::getDefaultImage()
{
	// Returned by reference, so frame icon slots can point at the member.
	return m_defaultImage ? m_defaultImage : makeDefaultImage();
}

std::shared_ptr<UiImage const> const & SkillUiHelper::makeDefaultImage()
{
	// Made when first shown: most status screens never open the skill page.
	m_defaultImage = std::make_shared<UiImage>(ImageAtlasList::fetch(CrcString(cs_systemAtlas)), CrcString(cs_unknownImage), PackedArgb(0xFFFFFFFFu));
	return m_defaultImage;
}

std::shared_ptr<UiImage const> const & SkillUiHelper::getIcon(std::shared_ptr<Skill const> const & skill)
{
	// A skill without an icon names no file: it shows the unknown image.
	if (skill->getIcon().isEmpty())
		return getDefaultImage();
	// operator[] inserts an empty image for a new skill; a fetch that finds no icon leaves it
	// empty, so the next ask fetches again.
	std::shared_ptr<UiImage const> & image = m_icons[skill];
	if (!image)
		if (std::shared_ptr<Icon const> const icon = IconList::fetch(skill->getIcon()))
			image = icon->getImage();
	return image;
}

inline std::string const & SkillUiHelper::getRankText(Object & player, std::shared_ptr<Skill const> const & selected, int32 const rank, int32 const kind)
{
	// The page asks these texts every frame; building them formats every number of the rank.
	// The caller read this frame's rows just now: their frame is the current one.
	RankTextInputs const & inputs = m_rankTextInputs;
	// Same frame as the rows, same player object, skill and rank, and this kind built: level and
	// totals are checked only in readRankText, on the frame's first ask.
	if (inputs.checked && m_rankTextBuilt[static_cast<size_t>(kind)] && inputs.frame == m_frame.frame && inputs.playerObject == &player && inputs.skill == selected && inputs.rank == rank)
		return m_rankTexts[static_cast<size_t>(kind)];
	return readRankText(player, selected, rank, kind);
}

std::string const & SkillUiHelper::readRankText(Object & player, std::shared_ptr<Skill const> const & selected, int32 const rank, int32 const kind)
{
	RankTextInputs & inputs = m_rankTextInputs;
	uint32 const now = Os::getFrameNumber();
	if (!inputs.checked || inputs.frame != now || inputs.playerObject != &player || inputs.skill != selected || inputs.rank != rank)
	{
		// player came from this slot through getPlayer, so the slot is non-null here.
		std::shared_ptr<Object> const & playerPointer = *m_playerSlot;
		StatisticData const * const answered = GetTotalStatisticDataQuery::get().ask(player.getEventContext(), m_totalsAnswerer, nullptr);
		StatisticData const & totals = answered ? *answered : StatisticData::ms_zero;
		std::array<float, StatisticData::cms_numberOfStatistics> values;
		for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
			values[static_cast<size_t>(index)] = totals.getStatistic(index);
		int32 const level = GetLevelQuery::get().ask(player.getEventContext(), m_levelAnswerer, 0);
		// Neither owner_before holds only when both share one control block; an expired pointer
		// never matches, so a player reloaded into a fresh object rebuilds the texts.
		bool const samePlayer = !inputs.player.owner_before(playerPointer) && !playerPointer.owner_before(inputs.player) && !inputs.player.expired();
		// Bit by bit: a NaN total still matches itself.
		if (inputs.skill != selected || !samePlayer || inputs.rank != rank || inputs.level != level || std::memcmp(inputs.totals.data(), values.data(), sizeof(values)) != 0)
		{
			inputs.skill = selected;
			inputs.player = playerPointer;
			inputs.rank = rank;
			inputs.level = level;
			inputs.totals = values;
			// Any change drops all four texts at once; each is rebuilt on its next ask.
			m_rankTextBuilt.fill(false);
		}
		// The level and totals are compared again in the next frame.
		inputs.checked = true;
		inputs.frame = now;
		inputs.playerObject = &player;
	}
	std::string & text = m_rankTexts[static_cast<size_t>(kind)];
	if (!m_rankTextBuilt[static_cast<size_t>(kind)])
	{
		switch (kind)
		{
		// Current and next texts differ only by the rank passed: at rank 2 the next texts describe
		// rank 3.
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
		// With no selection an empty name empties the slot; a selected skill whose held rank is
		// active fills it; a passive or unlearned skill sends nothing.
		uint32 const playerId = static_cast<uint32>(player->getNetworkId());
		Skill const * const selected = getSkill(*player, m_selection);
		if (!selected)
			connection->send(SetSkillSlotMessage(playerId, slot, CrcString()));
		else if (isActive(heldRank(*selected, getRank(*player, *selected))))
			connection->send(SetSkillSlotMessage(playerId, slot, selected->getName()));
	}
	// The selection is dropped after any slot click, whether a message was sent or not.
	m_selection = -1;
}
