// The zone's answers about the account and its characters end to end: frames written by hand
// by the test zone server reach a live session model, and each row names every event the
// session context, the game notifications' context and the characters then hear.
#include "ZoneHandlersTestKit.h"
#include "../core/ProjectChainTestKit.h"

#include "shared/core/NotifyTable.h"
#include "shared/message/AccountReferral.h"
#include "shared/message/ParameterPair.h"

#include <functional>

// This file is compiled together with others of its folder: its names stay apart.
namespace AccountCharacterHandlersTestScope
{

using namespace ZoneHandlersTestKitNamespace;
using namespace SessionTestKitNamespace;

namespace AccountCharacterHandlersTestNamespace
{
	// The id of the character this test creates; frames that name it reach that object's recorder,
	// while frames naming 77 name an id with no object, so only the session hears them.
	uint32 const cs_characterId = 9;

	// One case. The frames are sent in order, and heard lists every log line expected from them,
	// in firing order. before runs ahead of the frames and after runs once the lines are compared.
	struct Row
	{
		char const * what;
		std::vector<ZoneFrame> frames;
		std::vector<std::string> heard;
		std::function<void()> before = nullptr;
		std::function<void()> after = nullptr;
	};

	// Renders pairs as "[a=b,c=d]". The comma test uses size() > 1 because the text already holds
	// "[", so the first pair gets no comma; no pairs give "[]".
	std::string pairsText(std::vector<ParameterPair> const & pairs)
	{
		std::string text = "[";
		for (ParameterPair const & pair : pairs)
			text += (text.size() > 1 ? "," : "") + pair.name + "=" + pair.value;
		return text + "]";
	}

	// The events of this family heard on one context, as lines of the log.
	class Recorder
	{
	public:
		// Subscribes at once. With object true it hears only the three per-object events,
		// otherwise the ten account and character events. Every recorder appends to the same log,
		// so their lines interleave in the order the events fire.
		Recorder(EventContextOwner & context, std::string const & label, std::vector<std::string> & log, bool const object) :
			m_context(context), m_label(label), m_log(log), m_object(object)
		{
			subscribe(true);
		}

		// Unsubscribes the same handlers, so a recorder must be destroyed while its context still
		// exists; TearDown relies on this.
		~Recorder() { subscribe(false); }

		// Referrals are logged only by their count and the time as seconds since the epoch, while
		// values are listed in full, e.g. "[5,1]" in the first row.
		void onAccountData(uint32 total, uint32 used, bool flag, int16 a, int16 b, uint32 c, int16 d, int16 e, Timestamp const & time, std::vector<AccountReferralEntry> const & referrals, std::vector<uint32> const & values)
		{
			std::string text = "AccountDataEvent(" + std::to_string(total) + "," + std::to_string(used) + "," + (flag ? "true" : "false") + "," + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d) + "," + std::to_string(e) + "," + std::to_string(time.getSecondsSinceEpoch()) + "," + std::to_string(referrals.size()) + ",[";
			for (size_t i = 0; i < values.size(); ++i)
				text += (i ? "," : "") + std::to_string(values[i]);
			add(text + "])");
		}
		void onCreateFailure(CrcString const & notice, std::vector<ParameterPair> const & pairs) { add("CharacterCreateFailureEvent(" + notice.getStdString() + "," + pairsText(pairs) + ")"); }
		void onNameReceived(std::string const & name) { add("CharacterNameReceivedEvent(" + name + ")"); }
		void onCustomize(CrcString const & notice, std::vector<ParameterPair> const & pairs) { add("CustomizeCharacterResponseEvent(" + notice.getStdString() + "," + pairsText(pairs) + ")"); }
		// The id is shown through idText; the delete row expects makeId(0x30) to appear as "id30".
		void onDelete(UniqueId const & id) { add("DeleteCharacterResponseEvent(" + idText(id) + ")"); }
		void onRename(CrcString const & notice, std::vector<ParameterPair> const & pairs) { add("RenameCharacterResponseEvent(" + notice.getStdString() + "," + pairsText(pairs) + ")"); }
		void onNameChanged(std::string const & oldName, std::string const & newName) { add("CharacterNameChangedEvent(" + oldName + "," + newName + ")"); }
		void onEquipmentChanged(uint32 const id) { add("EquipmentChangedEvent(" + std::to_string(id) + ")"); }
		// success prints as true or false, so refusals and successes of the same notice stay
		// distinct in the log.
		void onModify(bool const success, CrcString const & notice, std::vector<ParameterPair> const & pairs) { add(std::string("AccountModifyResponseEvent(") + (success ? "true" : "false") + "," + notice.getStdString() + "," + pairsText(pairs) + ")"); }
		void onRegister(bool const success, CrcString const & notice, std::vector<ParameterPair> const & pairs, int32 const kind) { add(std::string("AccountRegisterResponseEvent(") + (success ? "true" : "false") + "," + notice.getStdString() + "," + pairsText(pairs) + "," + std::to_string(kind) + ")"); }
		void onSetName(std::string const & name) { add("SetNameEvent(" + name + ")"); }
		// Both flags are logged as received; the option row expects false,false for option
		// 0x80000001, which prints unsigned as 2147483649.
		void onSetOption(uint32 const option, uint32 const value, bool const a, bool const b) { add("SetCharacterOptionEvent(" + std::to_string(option) + "," + std::to_string(value) + "," + (a ? "true" : "false") + "," + (b ? "true" : "false") + ")"); }
		void onAvatarPage(uint32 const key, uint32 const value) { add("SetAvatarPageCustomizationEvent(" + std::to_string(key) + "," + std::to_string(value) + ")"); }

	private:
		// The label prefix yields lines such as "session:SetNameEvent(x)", the form Row::heard is
		// written in.
		void add(std::string const & line) { m_log.push_back(m_label + ":" + line); }

		// One switch serves both directions, so the constructor and destructor pass an identical
		// context, receiver and handler for each event.
		template <typename Type, typename Handler>
		void subscribe(bool const on, Type const & type, Handler const handler)
		{
			if (on)
				type.subscribe(m_context, this, handler);
			else
				type.unsubscribe(m_context, this, handler);
		}

		// The early return keeps a character's recorder from hearing any session-level event, and
		// a session or notifications recorder from hearing per-object events.
		void subscribe(bool const on)
		{
			if (m_object)
			{
				subscribe(on, SetNameEvent::get(), &Recorder::onSetName);
				subscribe(on, SetCharacterOptionEvent::get(), &Recorder::onSetOption);
				subscribe(on, SetAvatarPageCustomizationEvent::get(), &Recorder::onAvatarPage);
				return;
			}
			subscribe(on, AccountDataEvent::get(), &Recorder::onAccountData);
			subscribe(on, CharacterCreateFailureEvent::get(), &Recorder::onCreateFailure);
			subscribe(on, CharacterNameReceivedEvent::get(), &Recorder::onNameReceived);
			subscribe(on, CustomizeCharacterResponseEvent::get(), &Recorder::onCustomize);
			subscribe(on, DeleteCharacterResponseEvent::get(), &Recorder::onDelete);
			subscribe(on, RenameCharacterResponseEvent::get(), &Recorder::onRename);
			subscribe(on, CharacterNameChangedEvent::get(), &Recorder::onNameChanged);
			subscribe(on, EquipmentChangedEvent::get(), &Recorder::onEquipmentChanged);
			subscribe(on, AccountModifyResponseEvent::get(), &Recorder::onModify);
			subscribe(on, AccountRegisterResponseEvent::get(), &Recorder::onRegister);
		}

		EventContextOwner & m_context;
		std::string const m_label;
		// Held by reference, so the vector must outlive the recorder; the test passes the
		// fixture's m_log.
		std::vector<std::string> & m_log;
		bool const m_object;
	};

	// Result code, the pairs, then what follows.
	std::string response(uint32 const code, std::vector<std::pair<std::string, std::string>> const & pairs, std::string const & tail = std::string())
	{
		// Layout: u32 result code, u16 pair count, each pair as two strings, then the raw tail.
		// For example, response(0, {}, "\2") is code 0, no pairs and one byte 2, which the
		// register rows expect as kind 2. The count is cast to 16 bits.
		WireBuilder bytes;
		bytes.u32(code).u16(static_cast<uint16>(pairs.size()));
		for (auto const & pair : pairs)
			bytes.str(pair.first).str(pair.second);
		return bytes.raw(tail).bytes();
	}

	// A notify table holding "name_taken"; its default entry has no name when asked.
	void writeNotices(TestDataKit & data, char const * const defaultName)
	{
		// The DFLT chunk is the entry for codes the table does not know: code 12345 logs
		// "default", or "unnamed_result" when defaultName is empty. The DATA chunk's name_taken is
		// the entry matched by Crc::calculate("name_taken").
		DataFileBuilder table;
		table.form("NOTT").form("0002").chunk("DFLT").str(defaultName).str("Notice").str("Something happened.").end();
		table.chunk("DATA").str("name_taken").str("Title").str("Taken.").end();
		table.end().end();
		data.writeFile("system/notify_table.xml", table.toIff());
		// The chain runs after the write, so a row that rewrites the table with an empty default
		// name sees the new table.
		runProjectInitializeChain();
	}

	class AccountCharacterHandlersTest : public ZoneHandlersFixture
	{
	protected:
		// Recorders are reset before the base tear down so each unsubscribes while the session,
		// the character and the notifications context still exist.
		void TearDown() override
		{
			m_sessionRecorder.reset();
			m_objectRecorder.reset();
			m_notificationsRecorder.reset();
			ZoneHandlersFixture::TearDown();
		}

		std::unique_ptr<Recorder> m_sessionRecorder;
		std::unique_ptr<Recorder> m_objectRecorder;
		// Created only by the second row's before step and kept for every later row, so rows after
		// it expect notifications lines wherever that context hears an event.
		std::unique_ptr<Recorder> m_notificationsRecorder;
	};
}

using namespace AccountCharacterHandlersTestNamespace;

TEST_F(AccountCharacterHandlersTest, everyAnswerReachesItsSubscribersWithItsArguments)
{
	connectModel();
	writeNotices(m_data, "default");
	// Subscribed before the character is created, so any session event fired by the creation would
	// also reach the log.
	m_sessionRecorder = std::make_unique<Recorder>(*m_session, "session", m_log, false);
	std::shared_ptr<Object> const character = fireCreate(cs_characterId, "object/avatar.obt");
	ASSERT_TRUE(character);
	m_objectRecorder = std::make_unique<Recorder>(*character, "object", m_log, true);
	// The result code the refusal rows send; the handlers turn it back into the notice name
	// "name_taken".
	uint32 const taken = Crc::calculate("name_taken");
	// The type id given to both entries of the character list in the delete row.
	uint32 const avatar = wireTypeId("object/avatar.obt");
	// A row's before step. Its effect lasts for all later rows, which is why the later
	// registration rows expect lines on both contexts without a before of their own.
	auto const withNotifications = [&] {
		makeNotificationContext();
		m_notificationsRecorder = std::make_unique<Recorder>(*m_notifications, "notifications", m_log, false);
	};

	// Order matters: the notifications context from the second row and the empty-named default
	// from the last refusals row stay in effect for every row after them.
	std::vector<Row> const rows = {
		{"account data, to the session alone", {{"AccountData", WireBuilder().u32(100).u32(40).u8(1).u16(3).u16(50).u32(700).u16(2).u16(4).u64(1234).u16(2).u32(5).u32(1).u16(0).bytes()}},
			{"session:AccountDataEvent(100,40,true,3,50,700,2,4,1234,0,[5,1])"}},
		{"account data, also to the notifications", {{"AccountData", WireBuilder().u32(1).u32(0).u8(0).u16(0).u16(0).u32(0).u16(0).u16(0).u64(0).u16(0).u16(0).bytes()}},
			{"session:AccountDataEvent(1,0,false,0,0,0,0,0,0,0,[])", "notifications:AccountDataEvent(1,0,false,0,0,0,0,0,0,0,[])"}, withNotifications},
		{"a creation refused", {{"CharacterCreateFailure", response(taken, {{"NAME", "Ann"}})}}, {"session:CharacterCreateFailureEvent(name_taken,[NAME=Ann])"}},
		{"an unknown code names the default notice", {{"CharacterCreateFailure", response(12345, {})}}, {"session:CharacterCreateFailureEvent(default,[])"}},
		{"a generated name", {{"CharacterNameResponse", WireBuilder().str("Borin").bytes()}}, {"session:CharacterNameReceivedEvent(Borin)"}},
		{"a customisation and a rename succeed with an empty name", {{"CustomizeCharacterResponse", response(0, {})}, {"RenameCharacterResponse", response(0, {{"a", "b"}})}},
			{"session:CustomizeCharacterResponseEvent(,[])", "session:RenameCharacterResponseEvent(,[a=b])"}},
		{"a customisation and a rename refused", {{"CustomizeCharacterResponse", response(taken, {})}, {"RenameCharacterResponse", response(taken, {})}},
			{"session:CustomizeCharacterResponseEvent(name_taken,[])", "session:RenameCharacterResponseEvent(name_taken,[])"}},
		{"a new name: to the character, then the old name first", {{"SetCharacterName", WireBuilder().u32(cs_characterId).str("Newname").str("Oldname").bytes()}},
			{"object:SetNameEvent(Newname)", "session:CharacterNameChangedEvent(Oldname,Newname)"}},
		{"an unknown object's new name", {{"SetCharacterName", WireBuilder().u32(77).str("Newname").str("Oldname").bytes()}},
			{"session:CharacterNameChangedEvent(Oldname,Newname)"}},
		{"a character option", {{"SetCharacterOption", WireBuilder().u32(cs_characterId).u32(0x80000001u).u32(2).bytes()}},
			{"object:SetCharacterOptionEvent(2147483649,2,false,false)", "session:EquipmentChangedEvent(9)"}},
		{"an unknown object's option still changes the equipment", {{"SetCharacterOption", WireBuilder().u32(77).u32(1).u32(2).bytes()}}, {"session:EquipmentChangedEvent(77)"}},
		{"avatar pairs in key order, the later value of a key kept", {{"SetAvatarPageCustomization", WireBuilder().u32(cs_characterId).u16(3).u32(5).u32(1).u32(2).u32(7).u32(5).u32(3).bytes()}},
			{"object:SetAvatarPageCustomizationEvent(2,7)", "object:SetAvatarPageCustomizationEvent(5,3)"}},
		{"an unknown object's avatar pairs", {{"SetAvatarPageCustomization", WireBuilder().u32(77).u16(1).u32(5).u32(1).bytes()}}, {}},
		{"an account change", {{"ZoneAccountModifyResponse", response(0, {{"x", "y"}})}, {"ZoneAccountModifyResponse", response(taken, {})}},
			{"session:AccountModifyResponseEvent(true,accountmodify_success,[x=y])", "session:AccountModifyResponseEvent(false,name_taken,[])"}},
		{"a Google registration, on both contexts", {{"ZoneAccountRegisterResponse", response(0, {}, std::string(1, '\2'))}},
			{"session:AccountRegisterResponseEvent(true,accountcreate_success_google,[],2)", "notifications:AccountRegisterResponseEvent(true,accountcreate_success_google,[],2)"}},
		{"kinds 1 and 3", {{"ZoneAccountRegisterResponse", response(0, {}, std::string(1, '\1'))}, {"ZoneAccountRegisterResponse", response(0, {}, std::string(1, '\3'))}},
			{"session:AccountRegisterResponseEvent(true,accountcreate_success_facebook,[],1)", "notifications:AccountRegisterResponseEvent(true,accountcreate_success_facebook,[],1)",
				"session:AccountRegisterResponseEvent(true,accountcreate_success,[],3)", "notifications:AccountRegisterResponseEvent(true,accountcreate_success,[],3)"}},
		{"a refused registration never reaches the notifications", {{"ZoneAccountRegisterResponse", response(taken, {}, std::string(1, '\2'))}},
			{"session:AccountRegisterResponseEvent(false,name_taken,[],2)"}},
		// A default entry without a name must not turn refusals into successes.
		{"refusals whose entry has no name keep a name", {{"CustomizeCharacterResponse", response(12345, {})}, {"RenameCharacterResponse", response(12345, {})}, {"CharacterCreateFailure", response(12345, {})}},
			{"session:CustomizeCharacterResponseEvent(unnamed_result,[])", "session:RenameCharacterResponseEvent(unnamed_result,[])", "session:CharacterCreateFailureEvent(unnamed_result,[])"},
			[&] { writeNotices(m_data, ""); }},
		{"a deleted character leaves the session's list", {ZoneFrames::characterList(7, ZoneFrames::makeId(0x20), {{ZoneFrames::makeId(0x30), avatar, "Ann", 12, 5}, {ZoneFrames::makeId(0x31), avatar, "Bo", 3, 0}}), {"DeleteCharacter", ZoneFrames::makeId(0x30)}},
			{"session:DeleteCharacterResponseEvent(id30)"}, nullptr, [&] {
				// An ASSERT here leaves only the lambda; the list of two loses Ann, whose id 0x30
				// was deleted, and keeps Bo.
				ASSERT_EQ(m_model->getCharacters().size(), 1u);
				EXPECT_EQ(m_model->getCharacters()[0].getName(), "Bo");
			}},
	};

	for (Row const & row : rows)
	{
		// Tags any failure in this iteration with the row's description.
		SCOPED_TRACE(row.what);
		if (row.before)
			row.before();
		// Sends the row's frames through the test zone server and returns the log lines heard for
		// them.
		std::vector<std::string> heard = exchange(row.frames);
		// The character list's own event is the session test's.
		heard.erase(std::remove_if(heard.begin(), heard.end(), [](std::string const & line) { return line.find("ReceivedCharacterListEvent") != std::string::npos; }), heard.end());
		// Compares the whole vector, so a missing, extra or reordered event fails the row.
		EXPECT_EQ(heard, row.heard);
		// Runs even when the comparison failed, because EXPECT_EQ does not stop the test.
		if (row.after)
			row.after();
	}
}
}
