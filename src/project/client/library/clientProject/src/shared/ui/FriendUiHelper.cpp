/*
 * Answers the friend panel's labels ("friend|") for three paged lists taken from the friends view:
 * friends, friend requests and ignored names. It also runs the panel's commands. A label is
 * resolved through the shared RowFamilies table either into a row family plus a row number on the
 * current page, or into an exact label. A row number becomes an index in its list through that
 * list's page and the page size from the game settings. For the friend list, when the view is an
 * AllFriendsView and the session has a context, per-row answers are kept in m_keptRows. They are
 * cleared on every command and on the session events that change the list. Commands fire
 * social-manager events on the session context, send messages on the zone connection, open text
 * prompts through ClientBridge, which must be cancelled before the helper goes, or open vendor
 * windows.
 */
#include "shared/ui/FriendUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DungeonAccess.h"
#include "shared/game/DungeonAccessDataCache.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/SocialMessages.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/utility/PlatinumVendorTable.h"

#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace FriendUiHelperNamespace
{
	// The row families, in the order they are looked for; none is a prefix of another.
	enum FriendRowFamily
	{
		// The order also groups the families by what answers them. getRowBoolean serves families
		// up to FF_friendDungeonAccessible, getImage the two icons, getInteger the two levels, and
		// getString FF_friendClass through FF_friendDungeonNoAccessNotification. processUiEvent
		// treats FF_friendSelect and everything after it as a command. A new family must therefore
		// sit in its kind's range, with its prefix at the same position in cs_familyPrefixes.
		FF_friendAvailable,
		FF_friendIsSelected,
		FF_friendOnline,
		FF_gameHasPassword,
		FF_friendOnlineInValidInstance,
		FF_friendOnlineDungeonIsFull,
		FF_friendJoinable,
		FF_friendJoinableHasAccessIgnoringLevel,
		FF_friendJoinableIsSinglePlayDungeon,
		FF_friendCampaignPurchasable,
		FF_pendingFriendAvailable,
		FF_pendingFriendIsSelected,
		FF_pendingFriendOnline,
		FF_ignoreFriendAvailable,
		FF_ignoreFriendIsSelected,
		// The five access categories 1 to 5, in order.
		FF_joinIsCreateAccessCategory,
		FF_joinIsCreateTurnstileAccessCategory,
		FF_joinIsPurchaseTurnstileAccessCategory,
		FF_joinIsPurchaseIgnoreLevelRestrictionAccessCategory,
		FF_joinIsPurchasePermanentAccessCategory,
		FF_friendDungeonAccessible,
		FF_friendIcon,
		FF_pendingFriendIcon,
		FF_friendLevel,
		FF_pendingFriendLevel,
		FF_friendClass,
		FF_pendingFriendClass,
		FF_friendName,
		FF_pendingFriendName,
		FF_ignoreFriendName,
		FF_friendDungeonName,
		FF_friendDungeonCategory,
		FF_friendDungeonNoAccessReason,
		FF_friendDungeonNoAccessNotification,
		FF_friendSelect,
		FF_pendingFriendSelect,
		FF_ignoreSelect,
		FF_acceptFriend,
		FF_declineFriend,
		FF_friendCommand,
		FF_friendCommandWithKeyboard,
		FF_pendingFriendCommandWithKeyboard,
		FF_inviteFriend,
		FF_joinFriend,
		FF_joinFriendPurchaseSingleAccessPlay,
		FF_joinFriendPurchaseIgnoreLevelRestrictionAccessPlay,
		FF_purchaseFriendCampaign,
		FF_removeFriend,
		FF_unignoreFriend,
		// Sizes cs_familyPrefixes, so that table needs exactly one entry per family, in enum
		// order.
		FF_count
	};

	// Follows the order of the exact labels handed to RowFamilies in friendRowFamilies. The ranges
	// matter too: FE_selectedFriendName to FE_selectedFriendDungeonCategory are served by
	// getString, and FE_addFriendByName onward are commands.
	enum FriendExactLabel
	{
		FE_friendsOnline,
		FE_hasPendingFriendRequest,
		FE_canAddFriend,
		FE_canIgnoreFriend,
		FE_friendCanPageDown,
		FE_friendCanPageUp,
		FE_pendingFriendCanPageDown,
		FE_pendingFriendCanPageUp,
		FE_ignoreFriendCanPageDown,
		FE_ignoreFriendCanPageUp,
		FE_friendCount,
		FE_friendIndex,
		FE_pendingFriendCount,
		FE_pendingFriendIndex,
		FE_ignoreFriendCount,
		FE_ignoreFriendIndex,
		FE_selectedFriendName,
		FE_selectedFriendDungeonName,
		FE_selectedFriendDungeonCategory,
		FE_addFriendByName,
		FE_ignoreFriend,
		FE_ignoreFriendByName,
		FE_addFriend,
		FE_friendPageDown,
		FE_friendPageUp,
		FE_pendingFriendPageDown,
		FE_pendingFriendPageUp,
		FE_ignoreFriendPageDown,
		FE_ignoreFriendPageUp,
		FE_acceptAll,
		FE_rejectAll,
		FE_purchaseSelectedFriendCampaign,
		FE_removeSelectedFriend,
		FE_count
	};

	char const * const cs_friendDomain = "friend|";

	// Each family's prefix and the list whose page serves its rows (0 friends, 1 requests,
	// 2 ignored names).
	struct FamilyPrefix
	{
		std::string_view prefix;
		int list;
	};

	// Indexed by FriendRowFamily. The three command families end in ":" rather than "_", because
	// their tail holds a chat command, then "_", then a row, and runChatCommand splits that tail
	// itself.
	FamilyPrefix const cs_familyPrefixes[FF_count] = {
		{"friend|friendAvailable_", 0},
		{"friend|friendIsSelected_", 0},
		{"friend|friendOnline_", 0},
		{"friend|gameHasPassword_", 0},
		{"friend|friendOnlineInValidInstance_", 0},
		{"friend|friendOnlineDungeonIsFull_", 0},
		{"friend|friendJoinable_", 0},
		{"friend|friendJoinableHasAccessIgnoringLevel_", 0},
		{"friend|friendJoinableIsSinglePlayDungeon_", 0},
		{"friend|friendCampaignPurchasable_", 0},
		{"friend|pendingFriendAvailable_", 1},
		{"friend|pendingFriendIsSelected_", 1},
		{"friend|pendingFriendOnline_", 1},
		{"friend|ignoreFriendAvailable_", 2},
		{"friend|ignoreFriendIsSelected_", 2},
		{"friend|joinIsCreateAccessCategory_", 0},
		{"friend|joinIsCreateTurnstileAccessCategory_", 0},
		{"friend|joinIsPurchaseTurnstileAccessCategory_", 0},
		{"friend|joinIsPurchaseIgnoreLevelRestrictionAccessCategory_", 0},
		{"friend|joinIsPurchasePermanentAccessCategory_", 0},
		{"friend|friendDungeonAccessible_", 0},
		{"friend|friendIcon_", 0},
		{"friend|pendingFriendIcon_", 1},
		{"friend|friendLevel_", 0},
		{"friend|pendingFriendLevel_", 1},
		{"friend|friendClass_", 0},
		{"friend|pendingFriendClass_", 1},
		{"friend|friendName_", 0},
		{"friend|pendingFriendName_", 1},
		{"friend|ignoreFriendName_", 2},
		{"friend|friendDungeonName_", 0},
		{"friend|friendDungeonCategory_", 0},
		{"friend|friendDungeonNoAccessReason_", 0},
		{"friend|friendDungeonNoAccessNotification_", 0},
		{"friend|FriendSelect_", 0},
		{"friend|PendingFriendSelect_", 1},
		{"friend|IgnoreSelect_", 2},
		{"friend|AcceptFriend_", 1},
		{"friend|IgnoreFriend_", 1},
		{"friend|FriendCommand:", 0},
		{"friend|FriendCommandWithKeyboard:", 0},
		{"friend|PendingFriendCommandWithKeyboard:", 1},
		{"friend|InviteFriend_", 0},
		{"friend|JoinFriend_", 0},
		{"friend|JoinFriendPurchaseSingleAccessPlay_", 0},
		{"friend|JoinFriendPurchaseIgnoreLevelRestrictionAccessPlay_", 0},
		{"friend|PurchaseFriendCampaign_", 0},
		{"friend|RemoveFriend_", 0},
		{"friend|UnignoreFriend_", 2},
	};

	// Built on the first call and shared by all helpers. The prefixes go in FriendRowFamily order,
	// which is what lets a lookup's family be compared with the enum values.
	UiHelperLabels::RowFamilies & friendRowFamilies()
	{
		static UiHelperLabels::RowFamilies s_families = [] {
			std::vector<std::string_view> prefixes;
			for (FamilyPrefix const & family : cs_familyPrefixes)
				prefixes.push_back(family.prefix);
			return UiHelperLabels::RowFamilies(cs_friendDomain, std::move(prefixes),
				{"friend|friendsOnline", "friend|hasPendingFriendRequest", "friend|canAddFriend", "friend|canIgnoreFriend", "friend|friendCanPageDown", "friend|friendCanPageUp", "friend|pendingFriendCanPageDown", "friend|pendingFriendCanPageUp", "friend|ignoreFriendCanPageDown", "friend|ignoreFriendCanPageUp",
					"friend|friendCount", "friend|friendIndex", "friend|pendingFriendCount", "friend|pendingFriendIndex", "friend|ignoreFriendCount", "friend|ignoreFriendIndex",
					"friend|selectedFriendName", "friend|selectedFriendDungeonName", "friend|selectedFriendDungeonCategory",
					"friend|AddFriendByName", "friend|IgnoreFriend", "friend|IgnoreFriendByName", "friend|AddFriend", "friend|FriendPageDown", "friend|FriendPageUp", "friend|PendingFriendPageDown", "friend|PendingFriendPageUp", "friend|IgnoreFriendPageDown", "friend|IgnoreFriendPageUp", "friend|AcceptAll", "friend|RejectAll", "friend|PurchaseSelectedFriendCampaign", "friend|RemoveSelectedFriend"});
		}();
		return s_families;
	}

	// The prompt's longest typed name.
	int32 const cs_maximumNameLength = 29;
	// The longest chat line a friend command makes, in bytes.
	int32 const cs_maximumChatLength = 510;

	// Empty fallbacks with lasting addresses. Getters can return pointers to them, and list
	// readers can iterate them when there is no friends view.
	std::string const cs_noFriendText;
	SocialManager::FriendList const cs_noFriends;
	std::vector<std::string> const cs_noNames;

	// Matches on the whole name text, which is how a subject's name is checked against friends and
	// requests.
	bool holdsName(SocialManager::FriendList const & list, std::string const & name)
	{
		return std::any_of(list.begin(), list.end(), [&name](SocialManager::FriendData const & record) { return record.name.getStdString() == name; });
	}
}

using namespace FriendUiHelperNamespace;

// ----------------------------------------------------------------------

FriendUiHelper::FriendUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<SocialManager::FriendsView> const & friendsView, std::shared_ptr<Object> const * const subject, bool * const textEntryOpen, std::string * const caption, WhisperEntry const & whisperEntry, JoinGame const & joinGame) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_friendsView(friendsView),
	m_subject(subject),
	m_textEntryOpen(textEntryOpen),
	m_caption(caption),
	m_whisperEntry(whisperEntry),
	m_joinGame(joinGame),
	m_classIcons(),
	m_friendPage(0),
	m_selectedFriend(-1),
	m_requestPage(0),
	m_selectedRequest(-1),
	m_ignorePage(0),
	m_selectedIgnored(-1),
	m_pendingJoinFriend(),
	m_rowFamilies(friendRowFamilies()),
	m_keepsRows(dynamic_cast<SocialManager::AllFriendsView const *>(friendsView.get()) && session && session->getSessionContext()),
	m_sessionContext(session ? session->getSessionContext() : nullptr),
	m_keptRows()
{
	// One icon slot per character-creation entry, null where an entry has no icon. A class entry
	// number from findClassEntry can therefore index m_classIcons directly.
	int const entries = CharacterCreationTable::getNumberOfEntries();
	for (int i = 0; i < entries; ++i)
	{
		CrcString const & icon = CharacterCreationTable::getEntry(i).icon;
		m_classIcons.push_back(icon.isEmpty() ? nullptr : IconList::fetch(icon));
	}
	// Row keeping is on only with an AllFriendsView and a session context. That is the same
	// context followChanges subscribes on here and unsubscribes from in the destructor.
	if (m_keepsRows)
		followChanges(true);
}

FriendUiHelper::~FriendUiHelper()
{
	// The platform must never call back into a helper that is gone.
	FriendUiHelper::deactivate();
	// Uses the same flag and the context stored at construction, so exactly the subscriptions that
	// were made are removed.
	if (m_keepsRows)
		followChanges(false);
}

// ----------------------------------------------------------------------

template <typename... Arguments>
void FriendUiHelper::onKeptRowsChanged(Arguments...)
{
	// The event's arguments are ignored: any change of the friend list clears every kept row.
	forgetKeptRows();
}

// One instance per event signature gives a handler whose arguments match that event. Turning on
// and turning off pass the same owner, object and member, so off mirrors on.
template <typename... Arguments>
void FriendUiHelper::follow(EventType<Arguments...> const & event, EventContextOwner & owner, bool const on)
{
	if (on)
		event.subscribe(owner, this, &FriendUiHelper::onKeptRowsChanged<Arguments...>);
	else
		event.unsubscribe(owner, this, &FriendUiHelper::onKeptRowsChanged<Arguments...>);
}

void FriendUiHelper::followChanges(bool const on)
{
	// What changes the friend list, in place or not, on any host's request or the server's
	// answer; a rename changes only names, which are read in place. Requests and ignored names
	// are never kept. A zone's set-up changes the player's game instance; the settings' paging
	// never changes.
	LocalEventContext & session = *m_sessionContext;
	follow(ZoneSetupEvent::get(), session, on);
	follow(SocialManagerAddToIgnoreListResponseEvent::get(), session, on);
	follow(SocialManagerFriendListAddResponseEvent::get(), session, on);
	follow(SocialManagerFriendListBeginResponseEvent::get(), session, on);
	follow(SocialManagerFriendListEndResponseEvent::get(), session, on);
	follow(SocialManagerFriendListSegmentResponseEvent::get(), session, on);
	follow(SocialManagerFriendRemoveEvent::get(), session, on);
	follow(SocialManagerFriendStatusResponseEvent::get(), session, on);
	follow(SocialManagerRemoveFriendResponseEvent::get(), session, on);
}

// Every slot is cleared rather than only the changed ones, because neither the followed events nor
// a command say which rows moved.
void FriendUiHelper::forgetKeptRows()
{
	for (KeptFriendRow & row : m_keptRows)
		row = KeptFriendRow();
}

// Only friend-list rows 0 to cms_keptRows - 1 of the visible page are kept. Row numbers are
// relative to the page, so a page change must clear the rows, and paging always goes through
// processUiEvent, which clears them.
FriendUiHelper::KeptFriendRow const * FriendUiHelper::findKeptFriendRow(int32 const row)
{
	if (!m_keepsRows || row < 0 || row >= cms_keptRows)
		return nullptr;
	KeptFriendRow const & kept = m_keptRows[static_cast<size_t>(row)];
	return kept.kept ? &kept : &keepFriendRow(row);
}

// Fills one slot from the live list. Worked example: page 2, page size 10, row 3 gives the index
// absoluteIndex returns for those values. The record pointer points into the view's list and stays
// usable only while that list is unchanged, which the followed events guard. The selection is
// copied as it stands now; selecting goes through processUiEvent, which clears the rows.
FriendUiHelper::KeptFriendRow const & FriendUiHelper::keepFriendRow(int32 const row)
{
	KeptFriendRow & kept = m_keptRows[static_cast<size_t>(row)];
	kept.kept = true;
	kept.index = absoluteIndex(LK_friends, row);
	kept.record = friendAt(kept.index);
	kept.selected = kept.record && kept.index == m_selectedFriend;
	kept.inOtherGame = isInOtherGame(kept.record);
	kept.classEntry = kept.record ? findClassEntry(*kept.record) : -1;
	// The icon itself, not its image: a reload gives it a new one.
	if (kept.classEntry >= 0 && static_cast<size_t>(kept.classEntry) < m_classIcons.size())
		kept.icon = m_classIcons[static_cast<size_t>(kept.classEntry)].get();
	return kept;
}

// ----------------------------------------------------------------------

bool FriendUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// The lookup reports whether the label is in the "friend|" domain and gives either a family
	// with its row or an exact label.
	UiHelperLabels::RowFamilies::Row const row = m_rowFamilies.find(label);
	if (!row.inDomain)
		return false;
	if (row.family >= 0)
		return getRowBoolean(row.family, row.row, out);
	return row.exact >= 0 && getExactBoolean(row.exact, out);
}

bool FriendUiHelper::getRowBoolean(int const family, int32 const row, bool & out)
{
	// Families past FF_friendDungeonAccessible are not booleans; this relies on the enum's order.
	if (family > FF_friendDungeonAccessible)
		return false;
	ListKind const list = static_cast<ListKind>(cs_familyPrefixes[family].list);
	// Only the friend list has kept rows; requests and ignored names are read live on every call.
	KeptFriendRow const * const kept = list == LK_friends ? findKeptFriendRow(row) : nullptr;
	int64 const index = kept ? kept->index : absoluteIndex(list, row);
	// The ignored list holds bare names, so it has no record; its one boolean reads the name list
	// through ignoredAt.
	FriendData const * const record = kept ? kept->record : list == LK_friends ? friendAt(index) : list == LK_requests ? requestAt(index) : nullptr;
	bool const inOtherGame = kept ? kept->inOtherGame : list == LK_friends && isInOtherGame(record);
	// Starts false, so a case that finds no record, session or context answers false.
	out = false;
	switch (family)
	{
	case FF_friendAvailable:
	case FF_pendingFriendAvailable:
		out = record != nullptr;
		break;
	case FF_ignoreFriendAvailable:
		out = ignoredAt(index) != nullptr;
		break;
	case FF_friendIsSelected:
		if (kept)
		{
			out = kept->selected;
			break;
		}
		// A kept row carries its selection. Otherwise the friend case is answered like the other
		// two lists.
		[[fallthrough]];
	case FF_pendingFriendIsSelected:
	case FF_ignoreFriendIsSelected:
		// A row past the list is never selected, nor is row -1 while nothing is.
		out = UiHelperLabels::isInList(index, countOf(list)) && index == selectionOf(list);
		break;
	case FF_friendOnline:
	case FF_pendingFriendOnline:
		out = isOnline(record);
		break;
	case FF_gameHasPassword:
		out = record && record->gameInstance.hasPassword();
		break;
	case FF_friendOnlineInValidInstance:
		out = inOtherGame;
		break;
	case FF_friendOnlineDungeonIsFull:
		// An online friend whose instance id is not valid but who still has a dungeon id is shown
		// as being in a full dungeon.
		out = isOnline(record) && !record->gameInstance.getInstanceId().isValid() && record->gameInstance.getDungeonId() != 0;
		break;
	case FF_friendJoinable:
		// inOtherGame is only true for an online record with a session, so record and m_session
		// are both non-null here and in the next two cases.
		out = inOtherGame && m_session->canJoinGame(record->gameInstance);
		break;
	case FF_friendJoinableHasAccessIgnoringLevel:
		out = inOtherGame && m_session->canJoinGameIgnoringLevel(record->gameInstance);
		break;
	case FF_friendJoinableIsSinglePlayDungeon:
		out = inOtherGame && DungeonTable::getDungeon(static_cast<uint32>(record->gameInstance.getDungeonId())).isPurchaseRequired();
		break;
	case FF_friendCampaignPurchasable:
		if (record && m_session)
		{
			// A category without an access flag has flag 0, which every account holds.
			DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeon(static_cast<uint32>(record->gameInstance.getDungeonId()));
			out = !m_session->hasAccountFlag(DungeonCategoryTable::getCategory(dungeon.getCategoryName()).accessAccountFlag.getCrc());
		}
		break;
	case FF_friendDungeonAccessible:
		if (record && record->gameInstance.isInGame() && m_session && m_session->getSessionContext())
			out = HasDungeonAccessQuery::query(*m_session->getSessionContext(), static_cast<uint32>(record->gameInstance.getDungeonId()), false);
		break;
	default:
		// The five access-category families map by offset onto the category number. Worked
		// example: FF_joinIsPurchaseTurnstileAccessCategory gives 2 + 1 = 3. getAccessCategory
		// answers 0 without a game or context, which matches none of them.
		out = getAccessCategory(record) == family - FF_joinIsCreateAccessCategory + 1;
		break;
	}
	// Any boolean row family is claimed, even for a row past the end of its list; such rows answer
	// false.
	return true;
}

bool FriendUiHelper::getExactBoolean(int const exact, bool & out)
{
	switch (exact)
	{
	case FE_friendsOnline:
		out = m_friendsView && m_friendsView->hasOnlineFriend();
		return true;
	case FE_hasPendingFriendRequest:
		out = countOf(LK_requests) != 0;
		return true;
	case FE_canAddFriend:
		out = isSubjectNameFree(false);
		return true;
	case FE_canIgnoreFriend:
		out = isSubjectNameFree(true);
		return true;
	case FE_friendCanPageDown:
		out = canPageDown(LK_friends);
		return true;
	case FE_friendCanPageUp:
		// Paging up needs only a page above 0, while paging down also checks the list's size.
		out = m_friendPage > 0;
		return true;
	case FE_pendingFriendCanPageDown:
		out = canPageDown(LK_requests);
		return true;
	case FE_pendingFriendCanPageUp:
		out = m_requestPage > 0;
		return true;
	case FE_ignoreFriendCanPageDown:
		out = canPageDown(LK_ignored);
		return true;
	case FE_ignoreFriendCanPageUp:
		out = m_ignorePage > 0;
		return true;
	default:
		return false;
	}
}

// Only the two icon families are images. A label outside the domain, or any other family, is
// turned away by the family test.
bool FriendUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_rowFamilies.find(label);
	if (row.family != FF_friendIcon && row.family != FF_pendingFriendIcon)
		return false;
	ListKind const list = row.family == FF_friendIcon ? LK_friends : LK_requests;
	if (KeptFriendRow const * const kept = list == LK_friends ? findKeptFriendRow(row.row) : nullptr)
	{
		if (kept->icon)
			out = kept->icon->getImage();
		// The row is claimed even when its class has no icon; out is then left untouched.
		return true;
	}
	int64 const index = absoluteIndex(list, row.row);
	FriendData const * const record = list == LK_friends ? friendAt(index) : requestAt(index);
	// No record, or a class id that matches no entry, gives -1, and no image is set.
	int const entry = record ? findClassEntry(*record) : -1;
	if (entry >= 0 && static_cast<size_t>(entry) < m_classIcons.size() && m_classIcons[static_cast<size_t>(entry)])
		out = m_classIcons[static_cast<size_t>(entry)]->getImage();
	return true;
}

bool FriendUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_rowFamilies.find(label);
	if (row.family == FF_friendLevel || row.family == FF_pendingFriendLevel)
	{
		ListKind const list = row.family == FF_friendLevel ? LK_friends : LK_requests;
		KeptFriendRow const * const kept = list == LK_friends ? findKeptFriendRow(row.row) : nullptr;
		FriendData const * const record = kept ? kept->record : list == LK_friends ? friendAt(absoluteIndex(list, row.row)) : requestAt(absoluteIndex(list, row.row));
		// A missing row shows level 0.
		out = record ? static_cast<int32>(record->level) : 0;
		return true;
	}
	// Labels that are neither a level family nor one of these six exact labels fall to the default
	// and are not claimed.
	switch (row.exact)
	{
	case FE_friendCount:
		out = static_cast<int32>(countOf(LK_friends));
		return true;
	case FE_friendIndex:
		// The selection is an absolute index in the list, not a row on the page; -1 means nothing
		// is selected.
		out = m_selectedFriend;
		return true;
	case FE_pendingFriendCount:
		out = static_cast<int32>(countOf(LK_requests));
		return true;
	case FE_pendingFriendIndex:
		out = m_selectedRequest;
		return true;
	case FE_ignoreFriendCount:
		out = static_cast<int32>(countOf(LK_ignored));
		return true;
	case FE_ignoreFriendIndex:
		out = m_selectedIgnored;
		return true;
	default:
		return false;
	}
}

bool FriendUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_rowFamilies.find(label);
	FriendData const * record = nullptr;
	KeptFriendRow const * kept = nullptr;
	int family = row.family;
	// This range also takes in FF_ignoreFriendName, which is handled separately because ignored
	// entries are names, not records.
	if (family >= FF_friendClass && family <= FF_friendDungeonNoAccessNotification)
	{
		ListKind const list = static_cast<ListKind>(cs_familyPrefixes[family].list);
		kept = list == LK_friends ? findKeptFriendRow(row.row) : nullptr;
		int64 const index = kept ? kept->index : absoluteIndex(list, row.row);
		if (family == FF_ignoreFriendName)
		{
			std::string const * const name = ignoredAt(index);
			// A row past the end of the ignored list shows the empty text instead of leaving out
			// unset.
			out = name ? name : &cs_noFriendText;
			return true;
		}
		record = kept ? kept->record : list == LK_friends ? friendAt(index) : requestAt(index);
	}
	else if (row.exact >= FE_selectedFriendName && row.exact <= FE_selectedFriendDungeonCategory)
	{
		record = selectedFriend();
		// Each selected-friend label is mapped onto the matching friend family, so a single switch
		// serves rows and the selection alike.
		family = row.exact == FE_selectedFriendName ? FF_friendName : row.exact == FE_selectedFriendDungeonName ? FF_friendDungeonName : FF_friendDungeonCategory;
	}
	else
		return false;

	// A dungeon id of 0 means no dungeon. The two dungeon cases then leave out untouched, while
	// still claiming the label.
	uint32 const dungeonId = record ? static_cast<uint32>(record->gameInstance.getDungeonId()) : 0;
	switch (family)
	{
	case FF_friendClass:
	case FF_pendingFriendClass:
		// Uses the kept class entry when there is one. With -1, out is left as the caller gave it.
		if (int const entry = kept ? kept->classEntry : record ? findClassEntry(*record) : -1; entry >= 0)
			out = &CharacterCreationTable::getEntry(entry).className.getStdString();
		break;
	case FF_friendName:
	case FF_pendingFriendName:
		out = record ? &record->name.getStdString() : &cs_noFriendText;
		break;
	case FF_friendDungeonName:
		if (dungeonId != 0)
			out = &DungeonTable::getDungeon(dungeonId).getDisplayName();
		break;
	case FF_friendDungeonCategory:
		if (dungeonId != 0)
			out = &DungeonCategoryTable::getCategory(DungeonTable::getDungeon(dungeonId).getCategoryName()).displayName.getStdString();
		break;
	// The no-access reason and notification families. Both fall back to the empty text, and only a
	// friend in a game, with a session context, is asked about.
	default:
		out = &cs_noFriendText;
		if (record && record->gameInstance.isInGame() && m_session && m_session->getSessionContext())
		{
			EventContextOwner & context = *m_session->getSessionContext();
			out = family == FF_friendDungeonNoAccessReason ? &GetDungeonAccessNotificationTextQuery::query(context, dungeonId, cs_noFriendText) : &GetDungeonAccessNotificationLabelQuery::query(context, dungeonId, cs_noFriendText);
		}
		break;
	}
	return true;
}

// ----------------------------------------------------------------------

bool FriendUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = m_rowFamilies.find(label);
	// Labels before FF_friendSelect, and exact labels before FE_addFriendByName, are not commands.
	// A label that matched nothing has both family and exact below 0, so it also returns false.
	// Example: "friend|FriendPageUp" is an exact command; "friend|friendName_2" is a getter family
	// and is refused.
	if (row.family < FF_friendSelect && (row.family >= 0 || row.exact < FE_addFriendByName))
		return false;
	// A command may page, select, or change the lists through the manager.
	forgetKeptRows();
	if (row.family >= FF_friendSelect)
		runRowCommand(row.family, label, row.row);
	else
		runExactCommand(row.exact);
	return true;
}

void FriendUiHelper::runRowCommand(int const family, CrcString const & label, int32 const row)
{
	// The chat-command families carry their command in the label, so they skip the row-to-index
	// step and parse the tail themselves.
	if (family == FF_friendCommand || family == FF_friendCommandWithKeyboard || family == FF_pendingFriendCommandWithKeyboard)
	{
		runChatCommand(family, UiHelperLabels::getTail(label, cs_familyPrefixes[family].prefix));
		return;
	}
	ListKind const list = static_cast<ListKind>(cs_familyPrefixes[family].list);
	int64 const index = absoluteIndex(list, row);
	switch (family)
	{
	case FF_friendSelect:
	case FF_pendingFriendSelect:
	case FF_ignoreSelect:
		// The selection is stored as an absolute index, so it survives paging.
		selectionOf(list) = UiHelperLabels::toSelection(index);
		break;
	// The events carry copies: the manager erases the record they come from.
	case FF_acceptFriend:
		if (FriendData const * const request = requestAt(index); request && m_session)
			SocialManagerFriendAddEvent::get().fire(*m_session->getSessionContext(), std::string(request->name.getStdString()));
		break;
	case FF_declineFriend:
		if (FriendData const * const request = requestAt(index); request && m_session)
			SocialManagerFriendRemoveRequestEvent::get().fire(*m_session->getSessionContext(), UniqueId(request->id));
		break;
	case FF_removeFriend:
		removeFriend(friendAt(index));
		break;
	case FF_unignoreFriend:
		if (std::string const * const name = ignoredAt(index); name && m_session)
			SocialManagerFriendUnignoreEvent::get().fire(*m_session->getSessionContext(), std::string(*name));
		break;
	case FF_inviteFriend:
		// Invitations go only to online friends, straight over the zone connection with the
		// friend's id.
		if (FriendData const * const record = friendAt(index); isOnline(record) && m_session && m_session->getZoneConnection())
			m_session->getZoneConnection()->send(InviteFriendMessage(record->id));
		break;
	case FF_joinFriend:
		joinFriend(friendAt(index));
		break;
	case FF_joinFriendPurchaseSingleAccessPlay:
	case FF_joinFriendPurchaseIgnoreLevelRestrictionAccessPlay:
		// Buying access needs a game to join, so a friend without a valid instance id is skipped.
		if (FriendData const * const record = friendAt(index); record && record->gameInstance.getInstanceId().isValid())
			purchaseAccess(record, family == FF_joinFriendPurchaseIgnoreLevelRestrictionAccessPlay);
		break;
	case FF_purchaseFriendCampaign:
		if (FriendData const * const record = friendAt(index); record && record->gameInstance.getInstanceId().isValid())
			purchaseCampaign(record);
		break;
	default:
		break;
	}
}

void FriendUiHelper::runExactCommand(int const exact)
{
	switch (exact)
	{
	case FE_addFriendByName:
		// Both name prompts share askName and differ only in the callback that receives the typed
		// text.
		askName(&FriendUiHelper::onAddNameEntered);
		break;
	case FE_ignoreFriendByName:
		askName(&FriendUiHelper::onIgnoreNameEntered);
		break;
	case FE_addFriend:
		fireSubjectEvent(false);
		break;
	case FE_ignoreFriend:
		fireSubjectEvent(true);
		break;
	case FE_friendPageDown:
	case FE_pendingFriendPageDown:
	case FE_ignoreFriendPageDown:
	{
		ListKind const list = exact == FE_friendPageDown ? LK_friends : exact == FE_pendingFriendPageDown ? LK_requests : LK_ignored;
		// canPageDown keeps the page at or below the list's last page.
		if (canPageDown(list))
			++pageOf(list);
		break;
	}
	case FE_friendPageUp:
	case FE_pendingFriendPageUp:
	case FE_ignoreFriendPageUp:
	{
		int32 & page = pageOf(exact == FE_friendPageUp ? LK_friends : exact == FE_pendingFriendPageUp ? LK_requests : LK_ignored);
		// Pages never go below 0.
		if (page > 0)
			--page;
		break;
	}
	case FE_acceptAll:
		if (m_session)
			SocialManagerFriendAcceptAllEvent::get().fire(*m_session->getSessionContext());
		break;
	case FE_rejectAll:
		if (m_session)
			SocialManagerFriendRejectAllEvent::get().fire(*m_session->getSessionContext());
		break;
	case FE_purchaseSelectedFriendCampaign:
		// Nothing is bought when the selection is -1 or past the end of the list.
		if (FriendData const * const record = selectedFriend())
			purchaseCampaign(record);
		break;
	case FE_removeSelectedFriend:
		removeFriend(selectedFriend());
		break;
	default:
		break;
	}
}

void FriendUiHelper::runChatCommand(int const family, std::string_view const tail)
{
	// The row follows the last "_"; a tail without one names no row.
	size_t const cut = tail.rfind('_');
	if (cut == std::string_view::npos)
		return;
	// The tail ends where the label's text ends, so the row's digits are terminated.
	int32 const row = StringUtilities::toInt(tail.data() + cut + 1);
	// Worked example: a tail "tell_2" splits at the "_" into row 2 and command "tell". A tail
	// "x:tell_2" keeps only "tell", the part after its last ":".
	std::string_view command = tail.substr(0, cut);
	if (size_t const colon = command.rfind(':'); colon != std::string_view::npos)
		command.remove_prefix(colon + 1);
	ListKind const list = family == FF_pendingFriendCommandWithKeyboard ? LK_requests : LK_friends;
	int64 const index = absoluteIndex(list, row);
	FriendData const * const record = list == LK_friends ? friendAt(index) : requestAt(index);
	// Offline friends and rows past the end of the list get no chat and no whisper.
	if (!isOnline(record))
		return;
	// Builds the command, a space and the friend's name, then cuts the line to
	// cs_maximumChatLength bytes. The keyboard families hand command and name to the host's
	// whisper entry instead, when there is one.
	if (family == FF_friendCommand)
	{
		// Cut as the chat's keyboard commands are: never through a character.
		sendChat(ClientBridge::cutText(std::string(command) + ' ' + record->name.getStdString(), cs_maximumChatLength));
	}
	else if (m_whisperEntry)
	{
		// Copies: the host may change the lists while it handles the command.
		std::string const name = record->name.getStdString();
		m_whisperEntry(std::string(command), name);
	}
}

// Cancels any of the three prompts this helper can open, so no callback reaches it after
// deactivation or destruction.
void FriendUiHelper::deactivate()
{
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &FriendUiHelper::onAddNameEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &FriendUiHelper::onIgnoreNameEntered));
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &FriendUiHelper::onPasswordEntered));
}

std::shared_ptr<GameSettings> const & FriendUiHelper::getStaticData() const { return m_staticData; }
std::shared_ptr<DynamicData> const & FriendUiHelper::getSession() const { return m_session; }
std::shared_ptr<SocialManager::FriendsView> const & FriendUiHelper::getFriendsView() const { return m_friendsView; }
std::shared_ptr<Object> const * FriendUiHelper::getSubjectSlot() const { return m_subject; }
bool * FriendUiHelper::getTextEntryOpen() const { return m_textEntryOpen; }
std::string * FriendUiHelper::getCaption() const { return m_caption; }
UniqueId const & FriendUiHelper::getPendingJoinFriend() const { return m_pendingJoinFriend; }

// ----------------------------------------------------------------------

int32 FriendUiHelper::getPageSize() const
{
	// Without game settings the page size is 0.
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_friendPageSize) : 0;
}

int32 & FriendUiHelper::pageOf(ListKind const list)
{
	// Any list other than friends and requests is the ignored list; selectionOf follows the same
	// rule.
	return list == LK_friends ? m_friendPage : list == LK_requests ? m_requestPage : m_ignorePage;
}

int32 & FriendUiHelper::selectionOf(ListKind const list)
{
	return list == LK_friends ? m_selectedFriend : list == LK_requests ? m_selectedRequest : m_selectedIgnored;
}

size_t FriendUiHelper::countOf(ListKind const list) const
{
	if (!m_friendsView)
		return 0;
	// Without a friends view every list counts as empty.
	return list == LK_friends ? m_friendsView->getList().size() : list == LK_requests ? m_friendsView->getFriendRequests().size() : m_friendsView->getIgnoreList().size();
}

int64 FriendUiHelper::absoluteIndex(ListKind const list, int32 const row)
{
	// Combines this list's page with the page size to turn a page row into an index in the whole
	// list.
	return UiHelperLabels::getAbsoluteIndex(m_staticData.get(), pageOf(list), getPageSize(), row);
}

SocialManager::FriendData const * FriendUiHelper::friendAt(int64 const index) const
{
	FriendList const & list = m_friendsView ? m_friendsView->getList() : cs_noFriends;
	// isInList turns away indices outside the list. The pointer refers into the view's list and is
	// only good until that list changes.
	return UiHelperLabels::isInList(index, list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

SocialManager::FriendData const * FriendUiHelper::requestAt(int64 const index) const
{
	FriendList const & list = m_friendsView ? m_friendsView->getFriendRequests() : cs_noFriends;
	return UiHelperLabels::isInList(index, list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

std::string const * FriendUiHelper::ignoredAt(int64 const index) const
{
	std::vector<std::string> const & list = m_friendsView ? m_friendsView->getIgnoreList() : cs_noNames;
	return UiHelperLabels::isInList(index, list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

SocialManager::FriendData const * FriendUiHelper::selectedFriend() const
{
	// A selection of -1 gives no friend.
	return friendAt(m_selectedFriend);
}

bool FriendUiHelper::isOnline(FriendData const * const record) const
{
	return record && record->online;
}

bool FriendUiHelper::isInOtherGame(FriendData const * const record) const
{
	if (!isOnline(record) || !m_session)
		return false;
	UniqueId const & instance = record->gameInstance.getInstanceId();
	// In another game means online, in a valid instance, and in an instance other than the
	// player's current zone instance.
	return instance.isValid() && !(instance == m_session->getZoneInstanceId());
}

bool FriendUiHelper::canPageDown(ListKind const list)
{
	size_t const count = countOf(list);
	// An empty list can never page down, whatever its page.
	return count != 0 && pageOf(list) < UiHelperLabels::getLastPage(count, getPageSize());
}

int FriendUiHelper::findClassEntry(FriendData const & record) const
{
	// The last entry of the class wins.
	int found = -1;
	int const entries = CharacterCreationTable::getNumberOfEntries();
	for (int i = 0; i < entries; ++i)
		if (CharacterCreationTable::getEntry(i).objectTemplate.getCrc() == record.classId)
			found = i;
	return found;
}

std::string const & FriendUiHelper::getSubjectName() const
{
	// A name is only read while the session has a player and a subject is set; otherwise the name
	// is empty.
	if (!m_session || !m_session->getPlayer() || !m_subject || !*m_subject)
		return cs_noFriendText;
	return GetNameQuery::query(**m_subject, cs_noFriendText);
}

bool FriendUiHelper::isSubjectNameFree(bool const ignoring) const
{
	std::string const & name = getSubjectName();
	// An empty name is never free, so the add and ignore buttons stay off with no subject.
	if (name.empty())
		return false;
	if (ignoring)
	{
		std::vector<std::string> const & ignored = m_friendsView ? m_friendsView->getIgnoreList() : cs_noNames;
		return std::find(ignored.begin(), ignored.end(), name) == ignored.end();
	}
	// Adding needs the name to be absent from both the friend list and the requests. Without a
	// view, any non-empty name is free.
	return !m_friendsView || (!holdsName(m_friendsView->getList(), name) && !holdsName(m_friendsView->getFriendRequests(), name));
}

int FriendUiHelper::getAccessCategory(FriendData const * const record) const
{
	// 0 means no category: no record, no game, no session or no context.
	if (!record || !record->gameInstance.isInGame() || !m_session || !m_session->getSessionContext())
		return 0;
	return DungeonAccess::getAccess(*m_session, DungeonTable::getDungeon(static_cast<uint32>(record->gameInstance.getDungeonId())));
}

// ----------------------------------------------------------------------

void FriendUiHelper::askName(void (FriendUiHelper::*callback)(std::string const &))
{
	// Opens one name prompt at a time. Without a flag to record that, no prompt is opened.
	if (!m_textEntryOpen || *m_textEntryOpen)
		return;
	*m_textEntryOpen = true;
	ClientBridge::requestTextInput(0, std::string(), ClientGameConfig::getEnterCharacterNameText(), cs_maximumNameLength, false, ClientBridge::TextCallback(this, callback));
}

void FriendUiHelper::onAddNameEntered(std::string const & text)
{
	fireNameEvent(false, text);
}

void FriendUiHelper::onIgnoreNameEntered(std::string const & text)
{
	fireNameEvent(true, text);
}

void FriendUiHelper::fireNameEvent(bool const ignoring, std::string text)
{
	if (m_textEntryOpen)
		*m_textEntryOpen = false;
	// The name is normalised before the empty test, so text that normalises to nothing is dropped.
	PlayerProperty::normalizeName(text);
	// An empty name names nobody: the manager would send a friend request for it.
	if (text.empty() || !m_session)
		return;
	if (ignoring)
		SocialManagerFriendIgnoreEvent::get().fire(*m_session->getSessionContext(), text);
	else
		SocialManagerFriendInviteEvent::get().fire(*m_session->getSessionContext(), text);
}

void FriendUiHelper::fireSubjectEvent(bool const ignoring)
{
	if (!m_session || !m_session->getPlayer() || !m_subject || !*m_subject)
		return;
	// A copy of the subject's name, fired as either an ignore or an add event.
	std::string const name = GetNameQuery::query(**m_subject, cs_noFriendText);
	if (ignoring)
		SocialManagerFriendIgnoreEvent::get().fire(*m_session->getSessionContext(), name);
	else
		SocialManagerFriendAddEvent::get().fire(*m_session->getSessionContext(), name);
}

void FriendUiHelper::joinFriend(FriendData const * const record)
{
	// Without a valid instance there is nothing to join.
	if (!record || !record->gameInstance.getInstanceId().isValid())
		return;
	if (!record->gameInstance.hasPassword())
	{
		join(record->id, std::string());
		return;
	}
	// The friend is remembered by id rather than by record, because the list may change before the
	// password arrives.
	m_pendingJoinFriend = record->id;
	if (m_caption)
		*m_caption = ClientGameConfig::getPromptText("passwordCaptionText");
	// Not tested: the platform queues the prompt behind one already open.
	if (m_textEntryOpen)
		*m_textEntryOpen = true;
	ClientBridge::requestTextInput(0, std::string(), ClientGameConfig::getEnterPasswordText(), ClientGameConfig::getMaximumPasswordLength(), false, ClientBridge::TextCallback(this, &FriendUiHelper::onPasswordEntered));
}

void FriendUiHelper::onPasswordEntered(std::string const & text)
{
	if (m_textEntryOpen)
		*m_textEntryOpen = false;
	if (m_caption)
		m_caption->clear();
	// The pending id is copied and cleared before joining, so nothing stale is left if the join
	// changes windows or lists.
	UniqueId const friendId = m_pendingJoinFriend;
	m_pendingJoinFriend = UniqueId();
	join(friendId, text);
}

void FriendUiHelper::join(UniqueId const & friendId, std::string const & password)
{
	if (!m_friendsView || !m_joinGame)
		return;
	// The games are copied first: the host's join may change windows and lists.
	std::vector<UniqueId> instances;
	// Collects the instance of every friend record with this id that has a valid instance, and
	// joins each one in turn.
	for (FriendData const & record : m_friendsView->getList())
		if (record.id == friendId && record.gameInstance.getInstanceId().isValid())
			instances.push_back(record.gameInstance.getInstanceId());
	for (UniqueId const & instance : instances)
		m_joinGame(instance, password);
}

void FriendUiHelper::removeFriend(FriendData const * const record)
{
	if (!record || !m_session)
		return;
	// A copy: the manager erases the record it comes from.
	UniqueId const id = record->id;
	// The id is fired, not the record, because the manager may erase the record.
	SocialManagerFriendRemoveEvent::get().fire(*m_session->getSessionContext(), id);
}

void FriendUiHelper::sendChat(std::string const & line)
{
	// Without a zone connection the line is dropped.
	if (m_session && m_session->getZoneConnection())
		m_session->getZoneConnection()->send(ChatFromClientMessage(line));
}

void FriendUiHelper::purchaseAccess(FriendData const * const record, bool const ignoreLevel)
{
	if (!m_session)
		return;
	// The key chooses the vendor entry: access that ignores level, or the turnstile dungeon key.
	CrcString const & key = ignoreLevel ? PlatinumVendorTable::getIgnoreLevelDungeonAccessKey() : PlatinumVendorTable::getTurnstileDungeonKey();
	// The window adds itself to the window manager, which owns it.
	new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(key), record->gameInstance, std::string());
}

void FriendUiHelper::purchaseCampaign(FriendData const * const record)
{
	if (!m_session)
		return;
	// Buys the campaign of the friend's dungeon by passing that dungeon's category to the vendor
	// window.
	DungeonTable::Dungeon const & dungeon = DungeonTable::getDungeon(static_cast<uint32>(record->gameInstance.getDungeonId()));
	new PlatinumVendorWindow(m_staticData, m_session, DungeonCategoryTable::getCategory(dungeon.getCategoryName()));
}
