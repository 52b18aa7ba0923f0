#ifndef INCLUDED_FriendUiHelper_H
#define INCLUDED_FriendUiHelper_H

#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/ui/UiHelper.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DynamicData;
class EventContextOwner;
class GameSettings;
class Icon;
class LocalEventContext;
class Object;
template <typename... Arguments>
class EventType;

// The labels "friend|": the friend list of the host's view, the pending friend requests and
// the ignore list of its social manager, each paged (the friend page size of the settings)
// with one selected row; whether the host's subject may be added or ignored; whether a
// friend's game may be joined and what access that needs. The commands ask the social manager
// for changes through its events, send chat lines and invitations, hand keyboard commands and
// joins to the host and open the platinum vendor for access. The lists are read in place on
// every request, except what a visible friend row shows that only the friend's record, the page,
// the selection and the player's game decide: that is kept from frame to frame over the view of
// all friends, and forgotten on every change of the friend list, every command and every zone
// set-up. Pages and selections are never reset nor clamped.
class FriendUiHelper : public UiHelper
{
public:
	// The host's keyboard command (command, name) and game join (instance id, password).
	typedef std::function<void(std::string const &, std::string const &)> WhisperEntry;
	typedef std::function<void(UniqueId const &, std::string const &)> JoinGame;

	// The subject slot, the flag and the caption are the host's and outlive the helper; the
	// slot may stay empty.
	FriendUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<SocialManager::FriendsView> const & friendsView, std::shared_ptr<Object> const * subject, bool * textEntryOpen, std::string * caption, WhisperEntry const & whisperEntry, JoinGame const & joinGame);
	~FriendUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Withdraws the two name prompts and the password prompt; the host clears its flag.
	void deactivate() override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<SocialManager::FriendsView> const & getFriendsView() const;
	std::shared_ptr<Object> const * getSubjectSlot() const;
	bool * getTextEntryOpen() const;
	std::string * getCaption() const;
	UniqueId const & getPendingJoinFriend() const;

private:
	FriendUiHelper(FriendUiHelper const &) = delete;
	FriendUiHelper & operator=(FriendUiHelper const &) = delete;

	typedef SocialManager::FriendData FriendData;
	typedef SocialManager::FriendList FriendList;

	// The three lists; each has its page and selection.
	enum ListKind
	{
		LK_friends,
		LK_requests,
		LK_ignored
	};

	int32 getPageSize() const;
	int32 & pageOf(ListKind list);
	int32 & selectionOf(ListKind list);
	size_t countOf(ListKind list) const;
	int64 absoluteIndex(ListKind list, int32 row);
	FriendData const * friendAt(int64 index) const;
	FriendData const * requestAt(int64 index) const;
	std::string const * ignoredAt(int64 index) const;
	FriendData const * selectedFriend() const;
	bool isOnline(FriendData const * record) const;
	bool isInOtherGame(FriendData const * record) const;
	bool canPageDown(ListKind list);
	int findClassEntry(FriendData const & record) const;
	std::string const & getSubjectName() const;
	bool isSubjectNameFree(bool ignoring) const;
	int getAccessCategory(FriendData const * record) const;

	// A friend row's record and what its labels read of the record and the player's game.
	struct KeptFriendRow
	{
		bool kept = false;
		int64 index = 0;
		FriendData const * record = nullptr;
		bool selected = false;
		bool inOtherGame = false;
		int classEntry = -1;
		Icon const * icon = nullptr;
	};

	// Rows past these are read in place.
	static int32 const cms_keptRows = 32;

	// The row as kept, read first when it is not; null past the kept rows or when none are kept.
	KeptFriendRow const * findKeptFriendRow(int32 row);
	KeptFriendRow const & keepFriendRow(int32 row);
	void forgetKeptRows();
	template <typename... Arguments>
	void onKeptRowsChanged(Arguments...);
	template <typename... Arguments>
	void follow(EventType<Arguments...> const & event, EventContextOwner & owner, bool on);
	void followChanges(bool on);

	bool getRowBoolean(int family, int32 row, bool & out);
	bool getExactBoolean(int exact, bool & out);
	void runRowCommand(int family, CrcString const & label, int32 row);
	void runExactCommand(int exact);
	void runChatCommand(int family, std::string_view tail);
	void askName(void (FriendUiHelper::*callback)(std::string const &));
	void onAddNameEntered(std::string const & text);
	void onIgnoreNameEntered(std::string const & text);
	void fireNameEvent(bool ignoring, std::string text);
	void fireSubjectEvent(bool ignoring);
	void joinFriend(FriendData const * record);
	void onPasswordEntered(std::string const & text);
	void join(UniqueId const & friendId, std::string const & password);
	void removeFriend(FriendData const * record);
	void sendChat(std::string const & line);
	void purchaseAccess(FriendData const * record, bool ignoreLevel);
	void purchaseCampaign(FriendData const * record);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<SocialManager::FriendsView> const m_friendsView;
	std::shared_ptr<Object> const * const m_subject;
	bool * const m_textEntryOpen;
	std::string * const m_caption;
	WhisperEntry const m_whisperEntry;
	JoinGame const m_joinGame;
	// One per character-creation entry, in table order; empty where the entry has no icon.
	std::vector<std::shared_ptr<Icon const>> m_classIcons;
	int32 m_friendPage;
	int32 m_selectedFriend;
	int32 m_requestPage;
	int32 m_selectedRequest;
	int32 m_ignorePage;
	int32 m_selectedIgnored;
	UniqueId m_pendingJoinFriend;
	// The label families' table, shared by every friend helper.
	UiHelperLabels::RowFamilies & m_rowFamilies;
	// Rows are kept only over the view of all friends (a filtered view rebuilds its copies on
	// changes of its own) of a session with an event context, held to be left.
	bool const m_keepsRows;
	std::shared_ptr<LocalEventContext> const m_sessionContext;
	std::array<KeptFriendRow, cms_keptRows> m_keptRows;
};

#endif
