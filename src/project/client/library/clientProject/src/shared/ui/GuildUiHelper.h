#ifndef INCLUDED_GuildUiHelper_H
#define INCLUDED_GuildUiHelper_H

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
class GameSettings;
class GuildMember;
class Object;
class PlayerProperty;
class StatusWindow;

// The guild page of the status screen (labels "guild|"): the shown player's guild and rank,
// what the local player may do to the shown player, the pending invitations (joined with
// "/guildjoin", rejected through "GuildRemoveInviteEvent"), and the session's roster page by
// page with its member commands, invitations, game joining and dungeon-access purchases.
// It only reads the guild data; the zone server's answers change it. Guild commands travel as
// chat text. The host's text-entry flag is set while a typed text or a password is awaited.
class GuildUiHelper : public UiHelper
{
public:
	// The host's game join (game instance id, password).
	typedef std::function<void(UniqueId const &, std::string const &)> JoinGame;

	// A member command label cut at its last "_": the command between the first and second
	// colons and the row after the "_".
	struct MemberCommand
	{
		std::string command;
		int32 row = 0;
	};

	// The longest chat text the helper sends; longer ones are cut.
	static size_t const cms_maximumChatLength = 510;

	GuildUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, bool * textEntryOpen, JoinGame const & joinGame);
	~GuildUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Back to the roster's first page; the selections stay.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	// Withdraws the pending text requests; the host's flag is left as it is.
	void deactivate() override;

	// False when the text has no command (no second colon-separated piece).
	static bool readMemberCommand(std::string_view text, MemberCommand & out);

	int32 getRosterPage() const;
	int32 getSelectedInvitation() const;
	int32 getSelectedMember() const;
	std::string const & getPendingCommand() const;
	std::string const & getPendingMemberName() const;
	UniqueId const & getPendingJoinMember() const;

private:
	GuildUiHelper(GuildUiHelper const &) = delete;
	GuildUiHelper & operator=(GuildUiHelper const &) = delete;

	// Membership and invitations.
	PlayerProperty const * getPlayerProperty() const;
	PlayerProperty const * getSubjectProperty() const;
	int32 getPlayerRank() const;
	bool isTargetInSameGuild(bool (*rule)(int32, int32), bool & out) const;
	std::string const & getInvitation(int64 index) const;
	void joinSelectedInvitation();
	void rejectSelectedInvitation();
	void sendChat(std::string const & text) const;

	// The roster (GuildUiHelperRoster.cpp).
	static UiHelperLabels::RowFamilies & getRosterFamilies();
	bool getRosterBoolean(CrcString const & label, bool & out);
	bool getRosterInteger(CrcString const & label, int32 & out);
	bool getRosterString(CrcString const & label, std::string const * & out);
	bool processRosterEvent(CrcString const & label);
	bool readRowFlag(int family, int32 row, bool & out) const;
	bool readRowInteger(int family, int32 row, int32 & out) const;
	bool readRowText(int family, int32 row, std::string const * & out) const;
	int32 getPageSize() const;
	int32 getLastPage() const;
	int64 getRowIndex(int32 row) const;
	GuildMember const & getMember(int64 index) const;
	bool canActOn(bool (*rule)(int32, int32), GuildMember const & member) const;
	bool isCurrentPlayer(GuildMember const & member) const;
	bool isJoinableBasis(GuildMember const & member) const;
	bool canJoin(GuildMember const & member, bool ignoringLevel) const;
	void sendMemberCommand(std::string_view text);
	void startMemberCommandWithKeyboard(std::string_view text);
	void joinMemberGame(int64 index);
	void joinRosterMember(UniqueId const & memberId, std::string const & password) const;
	void purchaseAccess(int64 index, bool ignoringLevel) const;
	void onCommandText(std::string const & text);
	void onPassword(std::string const & text);
	void cancelEntries();

	// The answers of the roster rows' labels that read only the roster, the page, the
	// selection, the current character and the player's rank, kept from frame to frame: a page
	// asks them every frame. Forgotten when the roster changes (its events), the page, the selection,
	// the current character, the player's object or rank changes; the labels whose answers
	// read anything else (games, dungeons, access, time) are never kept.
	// A label's family and row come from the one look-up of its text; its answer is kept at
	// [family][row], for the first rows of a page (a longer page's other rows are read anew).
	static int const cms_keptFamilies = 20;
	static int const cms_keptTextFamilies = 3;
	static int32 const cms_keptRows = 32;
	struct KeptAnswer
	{
		// The forgetting it was answered after; 0 for never answered.
		uint32 generation = 0;
		int32 number = 0;
	};

	KeptAnswer const * findKept(int family, int32 row);
	void answerKept(KeptAnswer & kept, int family, int32 row);
	std::string const & getKeptText(int family, int32 row) const;
	void readKeptInputs(uint32 frame);
	void forgetKeptAnswers();
	// The session's roster changes.
	void subscribeRosterChanges(bool subscribe);
	void onRosterBegin(UniqueId const & characterId);
	void onRosterSegment(UniqueId const & characterId, std::vector<GuildMember> const & members);
	void onRosterClear(UniqueId const & characterId);
	void onMemberStatus(UniqueId const & characterId, GuildMember const & member, int8 change);
	void onCharacterNameChanged(std::string const & oldName, std::string const & newName);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
	bool * const m_textEntryOpen;
	JoinGame const m_joinGame;
	// The roster rows' label families, shared by every guild helper.
	UiHelperLabels::RowFamilies & m_rosterFamilies;
	int32 m_rosterPage;
	int32 m_selectedInvitation;
	int32 m_selectedMember;
	std::vector<std::shared_ptr<UiImage const>> m_classIcons;
	std::string m_pendingCommand;
	std::string m_pendingMemberName;
	UniqueId m_pendingJoinMember;
	std::array<std::array<KeptAnswer, cms_keptRows>, cms_keptFamilies> m_kept;
	// The text families' answers, by the family's place among them and the row.
	std::array<std::array<std::string, cms_keptRows>, cms_keptTextFamilies> m_keptTexts;
	uint32 m_keptGeneration;
	// What the kept answers were read with; checked on each new frame.
	uint32 m_keptFrame;
	Object const * m_keptPlayer;
	int32 m_keptPlayerRank;
	UniqueId m_keptCharacter;
};

#endif
