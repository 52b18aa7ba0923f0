/*
 * Answers the roster's row labels and commands for GuildUiHelper. One RowFamilies look-up gives a
 * label's family and row; the row becomes a roster index through the current page, and indexes
 * past the roster read a shared empty GuildMember. Answers of the families that depend only on the
 * roster, page, selection, character and rank are cached by family and row. They are checked once
 * a frame against the player, rank and character, and invalidated by a generation bump on roster
 * events, paging and selection. Commands send chat text, invite, join a member's game at once or
 * after a password, or open a purchase window.
 */
#include "shared/ui/GuildUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DungeonAccessDataCache.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/GameWindow.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/guild/GuildMember.h"
#include "shared/guild/GuildRank.h"
#include "shared/message/SocialMessages.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace GuildUiHelperRosterNamespace
{
	// The roster's fixed labels for paging and selection, which are not per row.
	struct RosterLabels
	{
		CrcString const rosterCanPageUp{"guild|rosterCanPageUp"};
		CrcString const rosterCanPageDown{"guild|rosterCanPageDown"};
		CrcString const rosterMemberCount{"guild|rosterMemberCount"};
		CrcString const rosterMemberIndex{"guild|rosterMemberIndex"};
		CrcString const rosterSelectedMemberName{"guild|rosterSelectedMemberName"};
		CrcString const rosterPageUp{"guild|RosterPageUp"};
		CrcString const rosterPageDown{"guild|RosterPageDown"};
	};

	RosterLabels const & rosterLabels()
	{
		// Built on first use and shared by every guild helper.
		static RosterLabels const s_labels;
		return s_labels;
	}

	// Prefix of a member command run on the row after the label's last "_"; the command sits after
	// the colon.
	std::string_view const cs_memberCommand = "guild|RosterMemberCommand:";
	// Same form as cs_memberCommand, but the command waits for typed text before it is sent.
	std::string_view const cs_memberCommandWithKeyboard = "guild|RosterMemberCommandWithKeyboard:";
	// The command after the colon is sent with the selected member's name; no row follows it.
	std::string_view const cs_selectedMemberCommand = "guild|RosterSelectedMemberCommand:";

	// The roster's row families; the order is the enumeration's.
	enum RosterFamily
	{
		// Values index the prefix list of getRosterFamilies; the flag, text and kept ranges below
		// rely on this order.
		GR_exists,
		GR_isSelected,
		GR_online,
		GR_onlineNotCurrentPlayer,
		GR_onlineInValidInstance,
		GR_onlineInstanceIsFull,
		GR_canBePromoted,
		GR_canBeDemoted,
		GR_canBeKicked,
		GR_canTransferLeadershipTo,
		GR_joinable,
		GR_joinableIgnoringLevel,
		GR_joinableSinglePlay,
		GR_hasPassword,
		GR_dungeonAccessible,
		// The only integer family.
		GR_level,
		// Answered by getImage and never kept.
		GR_icon,
		GR_name,
		GR_rank,
		GR_class,
		GR_dungeonName,
		GR_dungeonCategory,
		GR_noAccessReason,
		GR_noAccessNotification,
		// From here on the families are commands; processRosterEvent treats any family below this
		// as not a command.
		GR_select,
		GR_invite,
		GR_campaignJoin,
		GR_purchaseSingle,
		GR_purchaseIgnoreLevel
	};


	// The row families answered by flags and by texts.
	bool isFlagFamily(int const family)
	{
		// Fifteen flag families, GR_exists through GR_dungeonAccessible.
		return family >= GR_exists && family <= GR_dungeonAccessible;
	}

	bool isTextFamily(int const family)
	{
		// Seven text families: name, rank, class, dungeon name and category, and the two no-access
		// texts.
		return family >= GR_name && family <= GR_noAccessNotification;
	}

	// The families whose answers read only the roster, the page, the selection, the current
	// character and the player's rank; games, dungeons and access are read anew every time.
	bool isKeptFamily(int const family)
	{
		// Kept families are 0 to 9, GR_level and GR_name to GR_class, all below cms_keptFamilies
		// (20), which answerKept's static_assert ties to GR_class.
		return (family >= GR_exists && family <= GR_canTransferLeadershipTo) || family == GR_level || (family >= GR_name && family <= GR_class);
	}

	// Returned by reference for any index outside the roster, so every row reads some member.
	GuildMember const cs_emptyMember;
	std::string const cs_noRosterText;

	bool hasRank(GuildMember const & member)
	{
		// Members without a rank show no icon and no class.
		return member.getRank() != GuildRank::cms_noRank;
	}

	// The class index held to the table; -1 for an empty table, which has no class to show.
	int32 getClassIndex(GuildMember const & member, size_t const count)
	{
		if (count == 0)
			return -1;
		// Example: with 8 table entries, a class of 12 is held to 7; a class within range stays as
		// it is.
		return static_cast<int32>(std::min<size_t>(member.getClass(), count - 1));
	}
}

using namespace GuildUiHelperRosterNamespace;

// ----------------------------------------------------------------------

UiHelperLabels::RowFamilies & GuildUiHelper::getRosterFamilies()
{
	// Built once on first use and shared by every guild helper through m_rosterFamilies; the
	// prefix order must match RosterFamily.
	static UiHelperLabels::RowFamilies s_families("guild|", {
		"guild|rosterMemberExists_",
		"guild|rosterMemberIsSelected_",
		"guild|rosterMemberOnline_",
		"guild|rosterMemberOnlineNotCurrentPlayer_",
		"guild|rosterMemberOnlineInValidInstanceNotCurrentPlayer_",
		"guild|rosterMemberOnlineInstanceIsFullNotCurrentPlayer_",
		"guild|rosterMemberCanBePromoted_",
		"guild|rosterMemberCanBeDemoted_",
		"guild|rosterMemberCanBeKicked_",
		"guild|rosterMemberCanTransferLeadershipTo_",
		"guild|rosterMemberCampaignJoinable_",
		"guild|rosterMemberCampaignJoinableHasAccessIgnoringLevel_",
		"guild|rosterMemberCampaignJoinableIsSinglePlayDungeon_",
		"guild|rosterMemberCampaignHasPassword_",
		"guild|rosterMemberDungeonAccessible_",
		"guild|rosterMemberLevel_",
		"guild|rosterMemberIcon_",
		"guild|rosterMemberName_",
		"guild|rosterMemberRank_",
		"guild|rosterMemberClass_",
		"guild|rosterMemberDungeonName_",
		"guild|rosterMemberDungeonCategory_",
		"guild|rosterMemberDungeonNoAccessReason_",
		"guild|rosterMemberDungeonNoAccessNotification_",
		"guild|RosterMemberSelect_",
		"guild|RosterMemberInvite_",
		"guild|RosterMemberCampaignJoin_",
		"guild|RosterMemberPurchaseSingleAccessPlay_",
		"guild|RosterMemberPurchaseIgnoreLevelRestrictionAccessPlay_"});
	return s_families;
}

bool GuildUiHelper::getRosterBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_rosterFamilies.find(label);
	// Flag families use the kept answer when findKept gives one and are read afresh otherwise;
	// either way the label is handled.
	if (isFlagFamily(row.family))
	{
		if (KeptAnswer const * const kept = findKept(row.family, row.row))
			out = kept->number != 0;
		else
			readRowFlag(row.family, row.row, out);
		return true;
	}
	RosterLabels const & l = rosterLabels();
	if (label == l.rosterCanPageUp)
		out = m_rosterPage > 0;
	else if (label == l.rosterCanPageDown)
		out = m_rosterPage < getLastPage();
	else
		return false;
	return true;
}

bool GuildUiHelper::readRowFlag(int const family, int32 const rowOfPage, bool & out) const
{
	if (!isFlagFamily(family))
		return false;
	// The page's row becomes a roster index; an index past the roster yields cs_emptyMember, whose
	// flags are read like any other member's.
	int64 const index = getRowIndex(rowOfPage);
	GuildMember const & member = getMember(index);
	uint32 const dungeonId = static_cast<uint32>(member.getInstance().getDungeonId());
	bool const inInstance = member.getInstance().getInstanceId().isValid();
	switch (family)
	{
	case GR_exists:
		// GR_exists is the only flag that checks the index against the roster itself.
		out = m_session && UiHelperLabels::isInList(index, m_session->getGuildRoster().size());
		break;
	case GR_isSelected:
		// Compared with the stored selection index.
		out = index == m_selectedMember;
		break;
	case GR_online:
		out = member.isOnline();
		break;
	case GR_onlineNotCurrentPlayer:
		out = member.isOnline() && !isCurrentPlayer(member);
		break;
	case GR_onlineInValidInstance:
		out = member.isOnline() && inInstance && !isCurrentPlayer(member);
		break;
	case GR_onlineInstanceIsFull:
		// Online in a dungeon without a valid instance id: read as a full instance, and only for a
		// member other than the current player.
		out = member.isOnline() && !inInstance && dungeonId != 0 && !isCurrentPlayer(member);
		break;
	case GR_canBePromoted:
		out = canActOn(&GuildRank::canPromote, member);
		break;
	case GR_canBeDemoted:
		out = canActOn(&GuildRank::canDemote, member);
		break;
	case GR_canBeKicked:
		out = canActOn(&GuildRank::canKick, member);
		break;
	case GR_canTransferLeadershipTo:
		out = canActOn(&GuildRank::canTransferLeadershipTo, member);
		break;
	case GR_joinable:
		out = canJoin(member, false);
		break;
	case GR_joinableIgnoringLevel:
		out = canJoin(member, true);
		break;
	case GR_joinableSinglePlay:
		// Needs only the basic join conditions, not canJoin, plus a dungeon whose play requires a
		// purchase.
		out = isJoinableBasis(member) && DungeonTable::getDungeon(dungeonId).isPurchaseRequired();
		break;
	case GR_hasPassword:
		// A password is reported only for a member whose game can be joined.
		out = canJoin(member, false) && member.getInstance().hasPassword();
		break;
	case GR_dungeonAccessible:
		// Asked through the session context; false without a session or context.
		out = m_session && m_session->getSessionContext() && HasDungeonAccessQuery::query(*m_session->getSessionContext(), dungeonId, false);
		break;
	default:
		break;
	}
	return true;
}

bool GuildUiHelper::getRosterInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_rosterFamilies.find(label);
	// GR_level uses kept answers just like the flags.
	if (row.family == GR_level)
	{
		if (KeptAnswer const * const kept = findKept(row.family, row.row))
			out = kept->number;
		else
			readRowInteger(row.family, row.row, out);
		return true;
	}
	RosterLabels const & l = rosterLabels();
	if (label == l.rosterMemberCount)
		out = m_session ? static_cast<int32>(m_session->getGuildRoster().size()) : 0;
	else if (label == l.rosterMemberIndex)
		out = m_selectedMember;
	else
		return false;
	return true;
}

bool GuildUiHelper::readRowInteger(int const family, int32 const rowOfPage, int32 & out) const
{
	if (family != GR_level)
		return false;
	// A row past the roster gives the empty member's level.
	out = static_cast<int32>(getMember(getRowIndex(rowOfPage)).getLevel());
	return true;
}

bool GuildUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_rosterFamilies.find(label);
	if (row.family != GR_icon)
		return false;
	GuildMember const & member = getMember(getRowIndex(row.row));
	// The icon table's size bounds the class index; a member without a rank, or an empty table,
	// gives no icon and leaves out unchanged.
	int32 const classIndex = getClassIndex(member, m_classIcons.size());
	if (hasRank(member) && classIndex >= 0)
		out = m_classIcons[static_cast<size_t>(classIndex)];
	return true;
}

bool GuildUiHelper::getRosterString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_rosterFamilies.find(label);
	if (isTextFamily(row.family))
	{
		// Kept text families answer with the stored copy, which stays valid until the same slot is
		// answered again.
		if (findKept(row.family, row.row))
			out = &getKeptText(row.family, row.row);
		else
			readRowText(row.family, row.row, out);
		return true;
	}
	if (label == rosterLabels().rosterSelectedMemberName)
	{
		// A selection outside the roster reads the empty member's name.
		out = &getMember(m_selectedMember).getName();
		return true;
	}
	return false;
}

bool GuildUiHelper::readRowText(int const family, int32 const rowOfPage, std::string const * & out) const
{
	if (!isTextFamily(family))
		return false;
	GuildMember const & member = getMember(getRowIndex(rowOfPage));
	uint32 const dungeonId = static_cast<uint32>(member.getInstance().getDungeonId());
	EventContextOwner * const context = m_session ? m_session->getSessionContext().get() : nullptr;
	// Every text family starts from the empty text, so a branch whose condition fails answers
	// empty.
	out = &cs_noRosterText;
	switch (family)
	{
	case GR_name:
		out = &member.getName();
		break;
	case GR_rank:
		out = &GuildRank::getName(member.getRank());
		break;
	case GR_class:
	{
		// The count is held at 0 or more before it becomes a size_t, so a negative count gives -1
		// and no class.
		int32 const classIndex = getClassIndex(member, static_cast<size_t>(std::max(0, CharacterCreationTable::getNumberOfEntries())));
		if (hasRank(member) && classIndex >= 0)
			out = &CharacterCreationTable::getEntry(classIndex).className.getStdString();
		break;
	}
	case GR_dungeonName:
		// Dungeon id 0 gives no dungeon name, and the category below follows the same rule.
		if (dungeonId != 0)
			out = &DungeonTable::getDungeon(dungeonId).getDisplayName();
		break;
	case GR_dungeonCategory:
		if (dungeonId != 0)
			out = &DungeonCategoryTable::getCategory(DungeonTable::getDungeon(dungeonId).getCategoryName()).displayName.getStdString();
		break;
	case GR_noAccessReason:
		// Both no-access texts need the session context and default to the empty text.
		if (context)
			out = &GetDungeonAccessNotificationTextQuery::query(*context, dungeonId, cs_noRosterText);
		break;
	case GR_noAccessNotification:
		if (context)
			out = &GetDungeonAccessNotificationLabelQuery::query(*context, dungeonId, cs_noRosterText);
		break;
	default:
		break;
	}
	return true;
}

// ----------------------------------------------------------------------

GuildUiHelper::KeptAnswer const * GuildUiHelper::findKept(int const family, int32 const row)
{
	// Only kept families within the first cms_keptRows (32) rows are cached; all others return
	// null and the caller reads them afresh.
	if (!isKeptFamily(family) || row < 0 || row >= cms_keptRows)
		return nullptr;
	// The inputs the cache depends on are re-read at most once a frame, on that frame's first kept
	// request.
	uint32 const frame = Os::getFrameNumber();
	if (frame != m_keptFrame)
		readKeptInputs(frame);
	KeptAnswer & kept = m_kept[static_cast<size_t>(family)][static_cast<size_t>(row)];
	// A slot answered before the latest forgetting carries an older generation and is recomputed;
	// a never-answered slot holds 0, while m_keptGeneration starts at 1 and is only incremented.
	if (kept.generation != m_keptGeneration)
		answerKept(kept, family, row);
	return &kept;
}

void GuildUiHelper::answerKept(KeptAnswer & kept, int const family, int32 const row)
{
	static_assert(GR_class + 1 == cms_keptFamilies && GR_class - GR_name + 1 == cms_keptTextFamilies, "every kept family has its place");
	// Stamped first; the read functions are tried in turn, and only the one matching the family
	// answers.
	kept.generation = m_keptGeneration;
	bool flag = false;
	std::string const * text = nullptr;
	// Flags are stored as 1 or 0.
	if (readRowFlag(family, row, flag))
		kept.number = flag ? 1 : 0;
	else if (readRowInteger(family, row, kept.number))
		return;
	else if (readRowText(family, row, text))
		m_keptTexts[static_cast<size_t>(family - GR_name)][static_cast<size_t>(row)] = text ? *text : cs_noRosterText;
}

std::string const & GuildUiHelper::getKeptText(int const family, int32 const row) const
{
	// Valid only for kept text families and rows below cms_keptRows, which getRosterString ensures
	// by asking findKept first.
	return m_keptTexts[static_cast<size_t>(family - GR_name)][static_cast<size_t>(row)];
}

void GuildUiHelper::readKeptInputs(uint32 const frame)
{
	// Once a frame: the player's object, its rank and the current character change without
	// an event the helper hears.
	Object const * const player = m_session ? m_session->getPlayer().get() : nullptr;
	int32 const rank = getPlayerRank();
	UniqueId const & character = m_session ? m_session->getSelectedCharacterId() : UniqueId::cms_invalid;
	// Any change to the player object, its rank or the selected character forgets every kept
	// answer.
	if (player != m_keptPlayer || rank != m_keptPlayerRank || character != m_keptCharacter)
		forgetKeptAnswers();
	// Stored after the comparison, so the next frame compares against this frame's values.
	m_keptFrame = frame;
	m_keptPlayer = player;
	m_keptPlayerRank = rank;
	m_keptCharacter = character;
}

void GuildUiHelper::forgetKeptAnswers()
{
	// Forgetting only bumps the counter: no slot is cleared, and each is recomputed when next
	// asked.
	++m_keptGeneration;
}

void GuildUiHelper::subscribeRosterChanges(bool const subscribe)
{
	// The same context is used to subscribe and to unsubscribe; without a session context neither
	// happens.
	LocalEventContext * const context = m_session ? m_session->getSessionContext().get() : nullptr;
	if (!context)
		return;
	if (subscribe)
	{
		GuildRosterBeginEvent::get().subscribe(*context, this, &GuildUiHelper::onRosterBegin);
		GuildRosterSegmentEvent::get().subscribe(*context, this, &GuildUiHelper::onRosterSegment);
		GuildRosterClearEvent::get().subscribe(*context, this, &GuildUiHelper::onRosterClear);
		GuildMemberStatusEvent::get().subscribe(*context, this, &GuildUiHelper::onMemberStatus);
		CharacterNameChangedEvent::get().subscribe(*context, this, &GuildUiHelper::onCharacterNameChanged);
	}
	else
	{
		GuildRosterBeginEvent::get().unsubscribe(*context, this, &GuildUiHelper::onRosterBegin);
		GuildRosterSegmentEvent::get().unsubscribe(*context, this, &GuildUiHelper::onRosterSegment);
		GuildRosterClearEvent::get().unsubscribe(*context, this, &GuildUiHelper::onRosterClear);
		GuildMemberStatusEvent::get().unsubscribe(*context, this, &GuildUiHelper::onMemberStatus);
		CharacterNameChangedEvent::get().unsubscribe(*context, this, &GuildUiHelper::onCharacterNameChanged);
	}
}

// Each roster change forgets the kept answers; the next request reads the changed roster,
// whichever of the helper and the session hears the change first.
void GuildUiHelper::onRosterBegin(UniqueId const &)
{
	forgetKeptAnswers();
}

void GuildUiHelper::onRosterSegment(UniqueId const &, std::vector<GuildMember> const &)
{
	forgetKeptAnswers();
}

void GuildUiHelper::onRosterClear(UniqueId const &)
{
	forgetKeptAnswers();
}

void GuildUiHelper::onMemberStatus(UniqueId const &, GuildMember const &, int8)
{
	forgetKeptAnswers();
}

void GuildUiHelper::onCharacterNameChanged(std::string const &, std::string const &)
{
	forgetKeptAnswers();
}

bool GuildUiHelper::processRosterEvent(CrcString const & label)
{
	RosterLabels const & l = rosterLabels();
	if (label == l.rosterPageUp)
	{
		if (m_rosterPage > 0)
		{
			// Clamped because the roster may have shrunk: on page 5 with last page 2, the page
			// becomes 2, not 4.
			m_rosterPage = std::clamp(m_rosterPage - 1, 0, getLastPage());
			forgetKeptAnswers();
		}
		return true;
	}
	if (label == l.rosterPageDown)
	{
		if (m_rosterPage < getLastPage())
		{
			// Moves one page, and only while below the last page.
			++m_rosterPage;
			forgetKeptAnswers();
		}
		return true;
	}
	std::string_view const text = label.getStdString();
	if (UiHelperLabels::hasPrefix(label, cs_memberCommand))
	{
		sendMemberCommand(text);
		return true;
	}
	if (UiHelperLabels::hasPrefix(label, cs_memberCommandWithKeyboard))
	{
		startMemberCommandWithKeyboard(text);
		return true;
	}
	if (UiHelperLabels::hasPrefix(label, cs_selectedMemberCommand))
	{
		std::string_view const command = UiHelperLabels::getTail(label, cs_selectedMemberCommand);
		// Nothing is sent without a valid selection or a command. Example:
		// "guild|RosterSelectedMemberCommand:cmd" with Ann selected sends "cmd Ann".
		if (m_session && UiHelperLabels::isInList(m_selectedMember, m_session->getGuildRoster().size()) && !command.empty())
			sendChat(std::string(command) + " " + getMember(m_selectedMember).getName());
		return true;
	}
	UiHelperLabels::RowFamilies::Row const row = m_rosterFamilies.find(label);
	// Families before GR_select are data, not commands.
	if (row.family < GR_select)
		return false;
	int64 const index = getRowIndex(row.row);
	GuildMember const & member = getMember(index);
	switch (row.family)
	{
	case GR_select:
		// Kept answers are forgotten because GR_isSelected depends on the selection.
		m_selectedMember = UiHelperLabels::toSelection(index);
		forgetKeptAnswers();
		break;
	case GR_invite:
		// Invites only an online member, sending the member's id to the zone.
		if (member.isOnline() && m_session->getZoneConnection())
			m_session->getZoneConnection()->send(InviteFriendMessage(member.getId()));
		break;
	case GR_campaignJoin:
		joinMemberGame(index);
		break;
	case GR_purchaseSingle:
		purchaseAccess(index, false);
		break;
	case GR_purchaseIgnoreLevel:
		purchaseAccess(index, true);
		break;
	default:
		break;
	}
	return true;
}

// ----------------------------------------------------------------------

bool GuildUiHelper::readMemberCommand(std::string_view const text, MemberCommand & out)
{
	// Example: "guild|RosterMemberCommand:cmd_3" gives row 3 and head
	// "guild|RosterMemberCommand:cmd", whose second colon piece "cmd" is the command. Without "_",
	// the row is 0 and the whole text is split.
	size_t const underscore = text.rfind('_');
	std::string_view const head = text.substr(0, underscore);
	// The row's digits end where the text ends, so they are read from a copy of their own.
	out.row = underscore == std::string_view::npos ? 0 : StringUtilities::toInt(std::string(text.substr(underscore + 1)).c_str());
	std::vector<std::string> pieces;
	StringUtilities::split(std::string(head), ":", pieces);
	// Fewer than two pieces means no command after the first colon; out.row is already set either
	// way.
	if (pieces.size() < 2)
		return false;
	out.command = pieces[1];
	return true;
}

int32 GuildUiHelper::getPageSize() const
{
	// The page size comes from the game settings, and is 0 without them.
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_guildRosterPageSize) : 0;
}

int32 GuildUiHelper::getLastPage() const
{
	return UiHelperLabels::getLastPage(m_session ? m_session->getGuildRoster().size() : 0, getPageSize());
}

int64 GuildUiHelper::getRowIndex(int32 const row) const
{
	// The absolute index combines the current page, the page size and the row.
	return UiHelperLabels::getAbsoluteIndex(m_staticData.get(), m_rosterPage, getPageSize(), row);
}

GuildMember const & GuildUiHelper::getMember(int64 const index) const
{
	// An index outside the roster, or no session, gives cs_emptyMember.
	if (!m_session || !UiHelperLabels::isInList(index, m_session->getGuildRoster().size()))
		return cs_emptyMember;
	return m_session->getGuildRoster()[static_cast<size_t>(index)];
}

bool GuildUiHelper::canActOn(bool (*const rule)(int32, int32), GuildMember const & member) const
{
	// Looked up only by the families that ask it: the rows' other labels need no player.
	PlayerProperty const * const player = getPlayerProperty();
	return player && rule(player->getGuildRank(), member.getRank());
}

bool GuildUiHelper::isCurrentPlayer(GuildMember const & member) const
{
	// A member is the current player when its id is the session's selected character.
	return m_session && member.getId() == m_session->getSelectedCharacterId();
}

bool GuildUiHelper::isJoinableBasis(GuildMember const & member) const
{
	UniqueId const & instanceId = member.getInstance().getInstanceId();
	// Joinable at all only when not the current player, online, in a valid instance, and not in
	// the instance the session is already in.
	return m_session && !isCurrentPlayer(member) && member.isOnline() && instanceId.isValid() && instanceId != m_session->getZoneInstanceId();
}

bool GuildUiHelper::canJoin(GuildMember const & member, bool const ignoringLevel) const
{
	if (!isJoinableBasis(member))
		return false;
	// The session decides, with or without the level limit.
	return ignoringLevel ? m_session->canJoinGameIgnoringLevel(member.getInstance()) : m_session->canJoinGame(member.getInstance());
}

void GuildUiHelper::sendMemberCommand(std::string_view const text)
{
	MemberCommand parsed;
	// Parsed before the checks; the row defaults to 0 when the label has no "_".
	bool const hasCommand = readMemberCommand(text, parsed);
	int64 const index = getRowIndex(parsed.row);
	if (!m_session || !UiHelperLabels::isInList(index, m_session->getGuildRoster().size()) || !hasCommand)
		return;
	sendChat(parsed.command + " " + getMember(index).getName());
}

void GuildUiHelper::startMemberCommandWithKeyboard(std::string_view const text)
{
	// With no flag to set, or a text entry already open, no second request is made.
	if (!m_textEntryOpen || *m_textEntryOpen)
		return;
	MemberCommand parsed;
	bool const hasCommand = readMemberCommand(text, parsed);
	int64 const index = getRowIndex(parsed.row);
	if (!m_session || !UiHelperLabels::isInList(index, m_session->getGuildRoster().size()) || !hasCommand)
		return;
	// Stored because the typed text arrives later, through onCommandText.
	m_pendingCommand = parsed.command;
	m_pendingMemberName = getMember(index).getName();
	*m_textEntryOpen = true;
	// The host's flag is raised before the request and lowered in onCommandText.
	ClientBridge::requestTextInput(8, std::string(), ClientGameConfig::getPromptText(m_pendingCommand), GameWindow::getMaximumChatLength(), false, ClientBridge::TextCallback(this, &GuildUiHelper::onCommandText));
}

void GuildUiHelper::joinMemberGame(int64 const index)
{
	if (!m_session || !UiHelperLabels::isInList(index, m_session->getGuildRoster().size()))
		return;
	GuildMember const & member = getMember(index);
	// A game with a password waits for it; the member's id is kept because rows and indexes can
	// change before the answer arrives.
	if (member.getInstance().hasPassword())
	{
		m_pendingJoinMember = member.getId();
		if (m_textEntryOpen)
			*m_textEntryOpen = true;
		ClientBridge::requestTextInput(0, std::string(), ClientGameConfig::getEnterPasswordText(), ClientGameConfig::getMaximumPasswordLength(), false, ClientBridge::TextCallback(this, &GuildUiHelper::onPassword));
		return;
	}
	// A game without a password is joined at once, with an empty password.
	joinRosterMember(member.getId(), std::string());
}

void GuildUiHelper::joinRosterMember(UniqueId const & memberId, std::string const & password) const
{
	if (!m_session || !m_joinGame)
		return;
	// By id: a member who left the roster meanwhile is not joined.
	for (GuildMember const & member : m_session->getGuildRoster())
		if (member.getId() == memberId)
		{
			// A copy: the join may change the roster.
			UniqueId const instanceId = member.getInstance().getInstanceId();
			m_joinGame(instanceId, password);
			return;
		}
}

void GuildUiHelper::purchaseAccess(int64 const index, bool const ignoringLevel) const
{
	// A row past the roster has no dungeon to buy access to.
	if (!m_session || !UiHelperLabels::isInList(index, m_session->getGuildRoster().size()))
		return;
	// The vendor entry depends on whether the level restriction is ignored.
	CrcString const & key = ignoringLevel ? PlatinumVendorTable::getIgnoreLevelDungeonAccessKey() : PlatinumVendorTable::getTurnstileDungeonKey();
	new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(key), getMember(index).getInstance(), std::string());
}

void GuildUiHelper::onCommandText(std::string const & text)
{
	// The flag is cleared whether or not text was typed; empty text sends nothing. Example:
	// pending "cmd", name "Ann" and text "hi" send "cmd Ann hi"; with no name, "cmd hi".
	if (m_textEntryOpen)
		*m_textEntryOpen = false;
	if (text.empty())
		return;
	sendChat(m_pendingCommand + (m_pendingMemberName.empty() ? "" : " ") + m_pendingMemberName + " " + text);
}

void GuildUiHelper::onPassword(std::string const & text)
{
	if (m_textEntryOpen)
		*m_textEntryOpen = false;
	// Copied and cleared before joining, so a later password cannot reuse this member; an empty
	// password cancels the join.
	UniqueId const member = m_pendingJoinMember;
	m_pendingJoinMember = UniqueId();
	if (!text.empty())
		joinRosterMember(member, text);
}
