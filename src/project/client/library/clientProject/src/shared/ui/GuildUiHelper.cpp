/*
 * Answers the "guild|" labels about membership, permissions and invitations, handing every label
 * to the roster functions first. Each getter checks the domain prefix, tries the roster's answer,
 * and otherwise compares the label with one shared GuildLabels set. The local player is the
 * session's player and the subject is the shown object; permission labels pass their
 * PlayerProperty ranks to GuildRank rules. Invitations are read from the session by index: joining
 * sends a chat command, rejecting fires GuildRemoveInviteEvent. Construction fills a class icon
 * table and subscribes to roster changes; destruction unsubscribes and cancels pending text
 * requests.
 */
#include "shared/ui/GuildUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/guild/GuildRank.h"
#include "shared/message/ChatMessages.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"


namespace GuildUiHelperNamespace
{
	// Every label handled here must start with this domain; other labels are refused before any
	// look-up.
	std::string_view const cs_guildDomain = "guild|";
	// Prefix of the per-row invitation name labels; the row number follows it.
	std::string_view const cs_invitationName = "guild|invitationName_";
	// Prefix of the invitation selection command; the row number follows it.
	std::string_view const cs_invitationSelect = "guild|InvitationSelect_";

	// The fixed labels, each constructed once in the shared instance rather than on every request.
	struct GuildLabels
	{
		CrcString const isMember{"guild|isMember"};
		CrcString const canLeave{"guild|canLeave"};
		CrcString const canInvite{"guild|canInvite"};
		CrcString const canInviteTarget{"guild|canInviteTarget"};
		CrcString const canPromoteTarget{"guild|canPromoteTarget"};
		CrcString const canDemoteTarget{"guild|canDemoteTarget"};
		CrcString const canKickTarget{"guild|canKickTarget"};
		CrcString const canTransferLeadership{"guild|canTransferLeadership"};
		CrcString const canTransferLeadershipToTarget{"guild|canTransferLeadershipToTarget"};
		CrcString const canPromote{"guild|canPromote"};
		CrcString const canDemote{"guild|canDemote"};
		CrcString const canKick{"guild|canKick"};
		CrcString const invitationAvailable{"guild|invitationAvailable"};
		CrcString const invitationCount{"guild|invitationCount"};
		CrcString const invitationIndex{"guild|invitationIndex"};
		CrcString const name{"guild|name"};
		CrcString const rank{"guild|rank"};
		CrcString const invitationSelectedName{"guild|invitationSelectedName"};
		CrcString const invitationSelectedJoin{"guild|InvitationSelectedJoin"};
		CrcString const invitationSelectedReject{"guild|InvitationSelectedReject"};
	};

	GuildLabels const & guildLabels()
	{
		// Built on first use and shared by every guild helper.
		static GuildLabels const s_labels;
		return s_labels;
	}

	// The rank's permission bits the plain "can" labels answer.
	uint32 const cs_promoteFlag = 0x1;
	uint32 const cs_demoteFlag = 0x2;
	uint32 const cs_kickFlag = 0x20;

	// Returned by reference for a missing rank, subject or invitation, so it must outlive the
	// caller's pointer.
	std::string const cs_noGuildText;
}

using namespace GuildUiHelperNamespace;

// ----------------------------------------------------------------------

GuildUiHelper::GuildUiHelper(StatusWindow & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, bool * const textEntryOpen, JoinGame const & joinGame) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_object(object),
	m_textEntryOpen(textEntryOpen),
	m_joinGame(joinGame),
	m_rosterFamilies(getRosterFamilies()),
	m_rosterPage(0),
	m_selectedInvitation(-1),
	m_selectedMember(-1),
	m_classIcons(),
	m_pendingCommand(),
	m_pendingMemberName(),
	m_pendingJoinMember(),
	m_kept(),
	m_keptTexts(),
	m_keptGeneration(1),
	// A frame before this one: the first label reads what the answers depend on.
	m_keptFrame(Os::getFrameNumber() - 1),
	m_keptPlayer(nullptr),
	m_keptPlayerRank(GuildRank::cms_noRank),
	m_keptCharacter()
{
	// One image per CharacterCreationTable entry, in table order, so a member's class index reads
	// its icon directly.
	int const classes = CharacterCreationTable::getNumberOfEntries();
	for (int i = 0; i < classes; ++i)
	{
		std::shared_ptr<UiImage const> image;
		CrcString const & iconName = CharacterCreationTable::getEntry(i).icon;
		if (!iconName.isEmpty())
			if (std::shared_ptr<Icon const> const icon = IconList::fetch(iconName))
				image = icon->getImage();
		// Pushed even when null, which keeps every entry at its class's index; the roster icon
		// label then hands out a null image for that class.
		m_classIcons.push_back(image);
	}
	// Subscribes on the session's context; without a session context nothing is subscribed.
	subscribeRosterChanges(true);
}

GuildUiHelper::~GuildUiHelper()
{
	// Unsubscribed first, so no roster event reaches this object while it is torn down.
	subscribeRosterChanges(false);
	// The platform must never call back into a helper that is gone.
	cancelEntries();
}

// ----------------------------------------------------------------------

bool GuildUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// Labels outside "guild|" are refused at once, before the roster's look-up.
	if (!UiHelperLabels::hasPrefix(label, cs_guildDomain))
		return false;
	// Roster labels are answered first; only labels the roster refuses reach the fixed checks
	// below.
	if (getRosterBoolean(label, out))
		return true;
	GuildLabels const & l = guildLabels();
	// The rank and both properties are read for every fixed label, each time one is asked.
	int32 const playerRank = getPlayerRank();
	PlayerProperty const * const player = getPlayerProperty();
	PlayerProperty const * const subject = getSubjectProperty();
	if (label == l.isMember)
	{
		// Without a shown object, out keeps the caller's value, though the label still counts as
		// handled.
		if (m_object)
			out = subject && !subject->getGuildName().empty();
	}
	else if (label == l.canLeave)
		out = player && !player->getGuildName().empty() && !GuildRank::isLeader(playerRank);
	else if (label == l.canInvite)
		out = GuildRank::canInvite(playerRank);
	else if (label == l.canInviteTarget)
		out = GuildRank::canInvite(playerRank) && (!m_object || (subject && subject->getGuildName().empty()));
	else if (label == l.canPromoteTarget)
		isTargetInSameGuild(&GuildRank::canPromote, out);
	else if (label == l.canDemoteTarget)
		isTargetInSameGuild(&GuildRank::canDemote, out);
	else if (label == l.canKickTarget)
		isTargetInSameGuild(&GuildRank::canKick, out);
	else if (label == l.canTransferLeadership)
		out = GuildRank::canTransferLeadership(playerRank);
	else if (label == l.canTransferLeadershipToTarget)
	{
		// With no shown object this falls back to the player's own transfer right.
		if (m_object)
			isTargetInSameGuild(&GuildRank::canTransferLeadershipTo, out);
		else
			out = GuildRank::canTransferLeadership(playerRank);
	}
	// The local player's own permissions: the target rule would compare the rank with itself.
	else if (label == l.canPromote)
		out = (GuildRank::getPermissions(playerRank) & cs_promoteFlag) != 0;
	else if (label == l.canDemote)
		out = (GuildRank::getPermissions(playerRank) & cs_demoteFlag) != 0;
	else if (label == l.canKick)
		out = (GuildRank::getPermissions(playerRank) & cs_kickFlag) != 0;
	else if (label == l.invitationAvailable)
		out = m_session && !m_session->getGuildInvitations().empty();
	else
		return false;
	return true;
}

bool GuildUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_guildDomain))
		return false;
	if (getRosterInteger(label, out))
		return true;
	GuildLabels const & l = guildLabels();
	if (label == l.invitationCount)
		out = m_session ? static_cast<int32>(m_session->getGuildInvitations().size()) : 0;
	else if (label == l.invitationIndex)
		out = m_selectedInvitation;
	else
		return false;
	return true;
}

bool GuildUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_guildDomain))
		return false;
	if (getRosterString(label, out))
		return true;
	GuildLabels const & l = guildLabels();
	PlayerProperty const * const subject = getSubjectProperty();
	if (label == l.name)
	{
		// Without a subject, out keeps the caller's value.
		if (subject)
			out = &subject->getGuildName();
	}
	else if (label == l.rank)
		out = subject ? &GuildRank::getName(subject->getGuildRank()) : &cs_noGuildText;
	else if (UiHelperLabels::hasPrefix(label, cs_invitationName))
		// A plain index: the invitations are not paged with the roster.
		out = &getInvitation(UiHelperLabels::getIndex(label, cs_invitationName));
	else if (label == l.invitationSelectedName)
		out = &getInvitation(m_selectedInvitation);
	else
		return false;
	return true;
}

bool GuildUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (!UiHelperLabels::hasPrefix(label, cs_guildDomain))
		return false;
	if (processRosterEvent(label))
		return true;
	GuildLabels const & l = guildLabels();
	int32 row = 0;
	// readIndex parses the row after the prefix, and the selection is stored from getRowIndex of
	// that row.
	if (UiHelperLabels::readIndex(label, cs_invitationSelect, row))
		m_selectedInvitation = UiHelperLabels::toSelection(getRowIndex(row));
	else if (label == l.invitationSelectedJoin)
		joinSelectedInvitation();
	else if (label == l.invitationSelectedReject)
		rejectSelectedInvitation();
	else
		return false;
	return true;
}

void GuildUiHelper::activate(CrcString const & /*name*/, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	// A new activation starts on the first page, and the kept roster answers are forgotten because
	// they were read for the old page.
	m_rosterPage = 0;
	forgetKeptAnswers();
}

void GuildUiHelper::deactivate()
{
	cancelEntries();
}

// ----------------------------------------------------------------------

int32 GuildUiHelper::getRosterPage() const
{
	return m_rosterPage;
}

int32 GuildUiHelper::getSelectedInvitation() const
{
	return m_selectedInvitation;
}

int32 GuildUiHelper::getSelectedMember() const
{
	return m_selectedMember;
}

std::string const & GuildUiHelper::getPendingCommand() const
{
	return m_pendingCommand;
}

std::string const & GuildUiHelper::getPendingMemberName() const
{
	return m_pendingMemberName;
}

UniqueId const & GuildUiHelper::getPendingJoinMember() const
{
	return m_pendingJoinMember;
}

// ----------------------------------------------------------------------

PlayerProperty const * GuildUiHelper::getPlayerProperty() const
{
	// The local player is the session's player, which may differ from the shown object m_object.
	Object * const player = m_session ? m_session->getPlayer().get() : nullptr;
	return player ? PlayerProperty::find(*player) : nullptr;
}

PlayerProperty const * GuildUiHelper::getSubjectProperty() const
{
	// The subject is the object this page shows, or none.
	return m_object ? PlayerProperty::find(*m_object) : nullptr;
}

int32 GuildUiHelper::getPlayerRank() const
{
	PlayerProperty const * const player = getPlayerProperty();
	// cms_noRank when there is no player property; the GuildRank rules then receive that rank.
	return player ? player->getGuildRank() : GuildRank::cms_noRank;
}

bool GuildUiHelper::isTargetInSameGuild(bool (*const rule)(int32, int32), bool & out) const
{
	PlayerProperty const * const player = getPlayerProperty();
	PlayerProperty const * const subject = getSubjectProperty();
	// Both sides need a property and equal guild names before the rule is asked; the function
	// always returns true, so callers use only out.
	out = player && subject && player->getGuildName() == subject->getGuildName() && rule(player->getGuildRank(), subject->getGuildRank());
	return true;
}

std::string const & GuildUiHelper::getInvitation(int64 const index) const
{
	// Any index outside the invitation list, including -1 for no selection, gives the empty text.
	if (!m_session || !UiHelperLabels::isInList(index, m_session->getGuildInvitations().size()))
		return cs_noGuildText;
	return m_session->getGuildInvitations()[static_cast<size_t>(index)];
}

void GuildUiHelper::joinSelectedInvitation()
{
	std::string const & guildName = getInvitation(m_selectedInvitation);
	// An empty name means no valid selection or no session, so nothing is sent.
	if (guildName.empty())
		return;
	// Sent as chat text through the zone connection; then every pending invitation is dropped from
	// the session, not only the joined one.
	sendChat("/guildjoin " + guildName);
	m_session->clearGuildInvitations();
}

void GuildUiHelper::rejectSelectedInvitation()
{
	// Nothing fires without a valid selection, but the selection is reset either way.
	if (m_session && UiHelperLabels::isInList(m_selectedInvitation, m_session->getGuildInvitations().size()))
	{
		// A copy: the first handler removes the name from the list.
		std::string const guildName = m_session->getGuildInvitations()[static_cast<size_t>(m_selectedInvitation)];
		// Fired on the session context and on the player object, each only when present.
		if (m_session->getSessionContext())
			GuildRemoveInviteEvent::get().fire(*m_session->getSessionContext(), guildName);
		if (std::shared_ptr<Object> const player = m_session->getPlayer())
			GuildRemoveInviteEvent::get().fire(*player, guildName);
	}
	// -1 marks no invitation as selected.
	m_selectedInvitation = -1;
}

void GuildUiHelper::sendChat(std::string const & text) const
{
	// Without a session or zone connection the text is dropped. For example, a 600-character text
	// is sent as its first 510 characters.
	if (m_session && m_session->getZoneConnection())
		m_session->getZoneConnection()->send(ChatFromClientMessage(text.substr(0, cms_maximumChatLength)));
}

void GuildUiHelper::cancelEntries()
{
	// Both callbacks are withdrawn for this helper, whichever of them is pending.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &GuildUiHelper::onCommandText));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &GuildUiHelper::onPassword));
}
