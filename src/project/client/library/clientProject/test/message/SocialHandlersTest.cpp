// The chat, tell, mute, friend-list and ignore-list handlers end to end: frames written by hand
// by the test zone server reach a live session model through its zone connection; each row
// names the events the handlers fire on the session and on the game notifications' context,
// in order, and what the model's chat and notices gain.
#include "SocialHandlersTestText.h"

#include "shared/message/MessageRecords.h"

namespace PlayerHandlersTestKitNamespace
{
	// Writes a friend as its id's first byte, name, class index and level, with " pending" only
	// when the request flag is set; Ann with class 0, level 3 and the flag reads "id02 Ann 0/3
	// pending", as the friend-list rows expect.
	inline std::string text(FriendInfo const & value)
	{
		return text(value.id) + " " + value.name + " " + std::to_string(value.classIndex) + "/" + std::to_string(value.level) + (value.pending ? " pending" : "");
	}

	// Joins the friends with bare commas inside brackets; an empty vector gives "[]", which the
	// empty-segment row expects.
	inline std::string text(std::vector<FriendInfo> const & values)
	{
		std::string result = "[";
		for (size_t i = 0; i < values.size(); ++i)
			result += (i ? "," : "") + text(values[i]);
		return result + "]";
	}

	// Joins names the same way, so the ignore list Eve, Fay reads "[Eve,Fay]" and an empty one
	// "[]".
	inline std::string text(std::vector<std::string> const & values)
	{
		std::string result = "[";
		for (size_t i = 0; i < values.size(); ++i)
			result += (i ? "," : "") + values[i];
		return result + "]";
	}
}

#include "PlayerHandlersTestKit.h"

#include "shared/game/SocialManager.h"
#include "shared/window/GameWindowState.h"

#include "shared/player/CharacterCreationTable.h"
#include "shared/player/ContentFilter.h"

using namespace PlayerHandlersTestKitNamespace;

namespace SocialHandlersTestNamespace
{
	// The chat line template, installed as entry 83 of the shared config in SetUp; the rows build
	// their expected lines with DynamicData::formatChatLine from this same string, so a change
	// here moves both sides together.
	char const * const cms_chatFormat = "%FROM_COLOR%%FROM%{#}: %MESSAGE%";
	// The tell template, installed as entry 84; it shapes both the notice and the chat line of
	// every tell row.
	char const * const cms_tellFormat = "Tell from %FROM%: %MESSAGE%";
	// Each notice row ends in "@" and this value, the injected clock's default seconds, because
	// the clock stays fixed through the test.
	std::string const cms_now = std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch);

	// Only the first byte is given; text(UniqueId) prints that byte alone, so idBytes(1) reads
	// back as "id01".
	std::string idBytes(unsigned char const first)
	{
		return ZoneFrames::makeId(first);
	}

	// Payload order is speaker id, name, colour, message; a tell differs only in having no speaker
	// id.
	ZoneFrame chatFromServer(uint32_t const speakerId, std::string const & name, uint32_t const color, std::string const & message)
	{
		return ZoneFrame{"ChatFromServer", WireBuilder().u32(speakerId).str(name).u32(color).str(message).bytes()};
	}

	ZoneFrame tell(std::string const & name, uint32_t const color, std::string const & message)
	{
		return ZoneFrame{"Tell", WireBuilder().str(name).u32(color).str(message).bytes()};
	}

	// Id, name, class index, level, request flag.
	std::string friendEntry(unsigned char const id, std::string const & name, uint8_t const classIndex, uint8_t const level, bool const request)
	{
		// Class index and level are one byte each, and the request flag is written as 1 or 0.
		return WireBuilder().raw(idBytes(id)).str(name).u8(classIndex).u8(level).u8(request ? 1 : 0).bytes();
	}

	// The count is taken from the entries themselves, so it always matches; a frame with a wrong
	// count has to be built by hand, as in the claims-more test.
	ZoneFrame friendSegment(std::vector<std::string> const & entries)
	{
		WireBuilder builder;
		builder.u16(static_cast<uint16_t>(entries.size()));
		for (std::string const & entry : entries)
			builder.raw(entry);
		return ZoneFrame{"FriendList", builder.bytes()};
	}

	// Used for the ignore list: a 16-bit count, then each name as a string.
	ZoneFrame names(char const * const wireName, std::vector<std::string> const & values)
	{
		WireBuilder builder;
		builder.u16(static_cast<uint16_t>(values.size()));
		for (std::string const & value : values)
			builder.str(value);
		return ZoneFrame{wireName, builder.bytes()};
	}

	// The fixture's player configuration with the chat and tell line templates, and a content
	// filter of two words.
	class SocialHandlersFixture : public PlayerHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// The filter's word list, one word per line, is written before the base fixture's
			// SetUp; the chat rows expect "badword" and "ugly" to be starred.
			m_data.writeFile(ContentFilter::cms_fileName, "badword\nugly\n");
			PlayerHandlersFixture::SetUp();
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName,
				ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", {}, {{83, cms_chatFormat}, {84, cms_tellFormat}}).toIff());
			// With two entries, class index 0 is the warrior and 1 the mage; index 9 is outside
			// the table, which is what the friend rows' warning counts.
			SessionTestKitNamespace::loadCharacterCreationTable(m_data, {"object/warrior.obt", "object/mage.obt"});
			ContentFilter::install();
			runProjectInitializeChain();
			m_hadFilterChat = GameWindowState::get().booleans.count(CrcString("filterChat")) != 0;
			// The window state outlives the fixture, so its flag is saved here and put back, or
			// erased, in TearDown.
			m_filterChat = GameWindowState::get().booleans[CrcString("filterChat")];
			// Only the session is listened to here; tests that want "notifications:" lines call
			// makeNotificationContext and listen to it themselves.
			listenSocial(*m_session, "session");
		}

		void TearDown() override
		{
			// Restores the saved value, or removes the entry if there was none before SetUp, so
			// the next test starts with the same state.
			if (m_hadFilterChat)
				GameWindowState::get().booleans[CrcString("filterChat")] = m_filterChat;
			else
				GameWindowState::get().booleans.erase(CrcString("filterChat"));
			PlayerHandlersFixture::TearDown();
		}

		void setFilterChat(bool const filter) { GameWindowState::get().booleans[CrcString("filterChat")] = filter; }

		// Each listener logs under the given label into m_log and stays alive in m_listeners for
		// the rest of the test.
		void listenSocial(EventContextOwner & owner, std::string const & label)
		{
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(ChatEvent::get(), "ChatEvent", owner, label, m_log));
			to.push_back(listen(TellEvent::get(), "TellEvent", owner, label, m_log));
			to.push_back(listen(ChatMutedEvent::get(), "ChatMutedEvent", owner, label, m_log));
			to.push_back(listen(SocialManagerAddToIgnoreListResponseEvent::get(), "AddToIgnoreListResponse", owner, label, m_log));
			to.push_back(listen(SocialManagerIgnoreListResponseEvent::get(), "IgnoreListResponse", owner, label, m_log));
			to.push_back(listen(SocialManagerFriendListBeginResponseEvent::get(), "FriendListBeginResponse", owner, label, m_log));
			to.push_back(listen(SocialManagerFriendListSegmentResponseEvent::get(), "FriendListSegmentResponse", owner, label, m_log));
			to.push_back(listen(SocialManagerFriendListEndResponseEvent::get(), "FriendListEndResponse", owner, label, m_log));
			to.push_back(listen(SocialManagerFriendListAddResponseEvent::get(), "FriendListAddResponse", owner, label, m_log));
			to.push_back(listen(SocialManagerFriendStatusResponseEvent::get(), "FriendStatusResponse", owner, label, m_log));
			to.push_back(listen(SocialManagerRemoveFriendResponseEvent::get(), "RemoveFriendResponse", owner, label, m_log));
		}

		// Dereferences the model's social manager without a check, so it is only used once the
		// model exists.
		SocialManager const & social() const { return *m_model->getSocialManager(); }

		bool m_hadFilterChat = false;
		bool m_filterChat = false;
	};

	// Keeps the list's own order, so the comparisons below test how the manager sorted its
	// friends.
	std::vector<std::string> namesOf(SocialManager::FriendList const & list)
	{
		std::vector<std::string> result;
		for (SocialManager::FriendData const & record : list)
			result.push_back(record.name.getStdString());
		return result;
	}
}

using namespace SocialHandlersTestNamespace;

// ======================================================================

TEST_F(SocialHandlersFixture, chatAndTellsCarryTheServersTextOrTheFiltersCopyToTheSessionAndTheNotifications)
{
	// The notifications context is made and listened to before the rows run, so every row can see
	// the lines for both contexts.
	makeNotificationContext();
	listenSocial(*m_notifications, "notifications");
	// Printed through "%08x" as "ff112233"; the markup row uses a default PackedArgb, which prints
	// "00000000".
	PackedArgb const color(0xFF112233u);
	std::string const said = "a badword, an UGLY one";
	// Matched whatever the case of the text.
	std::string const starred = "a *******, an **** one";
	std::string const markup = "{#ff0000}red%s";
	// Only the chat rows carry a setter for filterChat; each tell row follows the chat row whose
	// setting it is meant to share.
	std::vector<Row> const rows = {
		{"unfiltered chat: the text as it came, and the line in the chat log", {chatFromServer(10, "Ann", color.getArgb(), said)},
			{"session:ChatEvent(10,Ann,ff112233," + said + ")", "chat:" + DynamicData::formatChatLine(cms_chatFormat, "Ann", color, said)},
			[&] { setFilterChat(false); }},
		{"an unfiltered tell reaches the session, then the notifications", {tell("Bob", color.getArgb(), said)},
			{"session:TellEvent(Bob,ff112233," + said + ")", "notifications:TellEvent(Bob,ff112233," + said + ")",
				"notice:" + DynamicData::formatChatLine(cms_tellFormat, "Bob", color, said) + "@" + cms_now, "chat:" + DynamicData::formatChatLine(cms_tellFormat, "Bob", color, said)}},
		{"filtered chat: the listed word starred, and the log holds the filtered line", {chatFromServer(10, "Ann", color.getArgb(), said)},
			{"session:ChatEvent(10,Ann,ff112233," + starred + ")", "chat:" + DynamicData::formatChatLine(cms_chatFormat, "Ann", color, starred)},
			[&] { setFilterChat(true); }},
		{"a filtered tell carries the same copy to both", {tell("Bob", color.getArgb(), said)},
			{"session:TellEvent(Bob,ff112233," + starred + ")", "notifications:TellEvent(Bob,ff112233," + starred + ")",
				"notice:" + DynamicData::formatChatLine(cms_tellFormat, "Bob", color, starred) + "@" + cms_now, "chat:" + DynamicData::formatChatLine(cms_tellFormat, "Bob", color, starred)}},
		{"markup and format characters of a player are text in the line", {chatFromServer(77, markup, 0, markup)},
			{"session:ChatEvent(77," + markup + ",00000000," + markup + ")", "chat:" + DynamicData::formatChatLine(cms_chatFormat, markup, PackedArgb(), markup)}},
		{"a mute reaches the notifications only", {ZoneFrame{"ChatMuted", WireBuilder().f32(90.5f).bytes()}}, {"notifications:ChatMutedEvent(90.5)"}},
	};
	expectRows(rows);
	// The markup is the template's alone.
	std::string const line = m_model->getChatLines().front();
	EXPECT_EQ(std::count(line.begin(), line.end(), '{'), 2) << line;
}

// A count of 65,535 followed by one entry has to be dropped whole, leaving the friend list as the
// matching segment made it.
TEST_F(SocialHandlersFixture, aFriendSegmentClaimingMoreFriendsThanItHoldsChangesNoFriendList)
{
	std::string const zed = friendEntry(1, "Zed", 1, 7, false);
	std::string const ann = friendEntry(2, "Ann", 0, 3, false);
	// One whole entry under a count of 65,535: the payload ends on the entry's boundary.
	ZoneFrame const claimsMore{"FriendList", WireBuilder().u16(0xFFFF).raw(ann).bytes()};
	std::vector<Row> const rows = {
		{"a matching count reads", {friendSegment({zed})}, {"session:FriendListSegmentResponse([id01 Zed 1/7])"}},
		{"a count past its one entry is dropped", {claimsMore},
			{"warning:FriendListSegmentMessageHandler: list count 65535 ends with the payload after 1 entries"}},
	};
	expectRows(rows);
	// The list still holds only Zed from the first row, so the dropped frame added nothing.
	EXPECT_EQ(namesOf(social().getFriends()), std::vector<std::string>{"Zed"});
}

TEST_F(SocialHandlersFixture, withoutTheNotificationsATellReachesTheSessionAloneAndAMuteNobody)
{
	// No notifications context is made here, so the tell logs only on the session, and the mute,
	// which the first test shows going to the notifications only, logs nothing.
	setFilterChat(false);
	PackedArgb const color(0xFF000000u);
	expectRows({{"tell and mute", {tell("Bob", color.getArgb(), "hi"), ZoneFrame{"ChatMuted", WireBuilder().f32(5.0f).bytes()}},
		{"session:TellEvent(Bob,ff000000,hi)", "notice:" + DynamicData::formatChatLine(cms_tellFormat, "Bob", color, "hi") + "@" + cms_now,
			"chat:" + DynamicData::formatChatLine(cms_tellFormat, "Bob", color, "hi")}}});
}

TEST_F(SocialHandlersFixture, friendAndIgnoreMessagesReachTheSocialManagerOneEventEachInOrder)
{
	std::string const zed = friendEntry(1, "Zed", 1, 7, false);
	std::string const ann = friendEntry(2, "Ann", 0, 3, true);
	std::string const cy = friendEntry(3, "Cy", 9, 30, false);
	std::string const dee = friendEntry(4, "Dee", 0, 12, false);
	// The class-table warning comes after the end event, once the refresh is over.
	std::vector<Row> const rows = {
		{"begin and end without a segment between", {ZoneFrame{"FriendListBegin", ""}, ZoneFrame{"FriendListEnd", ""}},
			{"session:FriendListBeginResponse()", "session:FriendListEndResponse()"}},
		{"an empty segment fires an empty list", {friendSegment({})}, {"session:FriendListSegmentResponse([])"}},
		{"a full refresh: begin, two segments, end", {ZoneFrame{"FriendListBegin", ""}, friendSegment({zed, ann}), friendSegment({cy}), ZoneFrame{"FriendListEnd", ""}},
			{"session:FriendListBeginResponse()", "session:FriendListSegmentResponse([id01 Zed 1/7,id02 Ann 0/3 pending])", "session:FriendListSegmentResponse([id03 Cy 9/30])",
				"session:FriendListEndResponse()", "warning:SocialManager: class index 9 of friend Cy is not in the character-creation table (2 entries)"}},
	};
	expectRows(rows);
	// The manager sorts what the segments brought; a class the table lacks has no class.
	EXPECT_EQ(namesOf(social().getFriends()), (std::vector<std::string>{"Cy", "Zed"}));
	EXPECT_EQ(namesOf(social().getFriendRequests()), std::vector<std::string>{"Ann"});
	// After sorting, Cy is at index 0 and Zed at index 1; Zed's class 1 is the mage, and Cy's
	// index 9 gives a class id of 0.
	EXPECT_EQ(social().getFriends()[1].classId, Crc::calculate("object/mage.obt"));
	EXPECT_EQ(social().getFriends()[0].classId, 0u);

	// The status frame keys Dee by wireTypeId("Dee"), sets online to 1, and adds an instance of
	// dungeon -5, fixed mission 4, id 0x40, a password, level 200 and not open to all.
	std::vector<Row> const changes = {
		{"an added friend, a status, a removal, in message order",
			{ZoneFrame{"FriendListAdd", dee}, ZoneFrame{"FriendStatus", WireBuilder().u32(wireTypeId("Dee")).u8(1).raw(SocialHandlersTestText::instanceBytes(-5, 0x40, true, 200, false)).bytes()},
				ZoneFrame{"RemoveFriend", idBytes(1)}},
			{"session:FriendListAddResponse(id04 Dee 0/12)", "session:FriendStatusResponse(" + std::to_string(wireTypeId("Dee")) + ",true,(-5 4 id40 locked 200 some))",
				"session:RemoveFriendResponse(id01)"}},
		{"the ignore list, then one more name", {names("IgnoreList", {"Eve", "Fay"}), ZoneFrame{"AddToIgnoreListResponse", WireBuilder().str("Gus").bytes()}},
			{"session:IgnoreListResponse([Eve,Fay])", "session:AddToIgnoreListResponse(Gus)"}},
		{"an empty ignore list", {names("IgnoreList", {})}, {"session:IgnoreListResponse([])"}},
	};
	expectRows(changes);
	// Online friends first.
	EXPECT_EQ(namesOf(social().getFriends()), (std::vector<std::string>{"Dee", "Cy"}));
	// The last row's empty list replaces Eve, Fay and Gus, so a list message replaces the stored
	// list rather than adding to it.
	EXPECT_TRUE(social().getIgnoreList().empty());
}
