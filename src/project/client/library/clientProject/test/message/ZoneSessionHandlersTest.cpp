// The zone's session, world-object, notice and user-interface handlers end to end: frames
// written by hand by the test zone server reach a live session model through its zone
// connection, and each row names everything the test's subscribers then hear.
#include "ZoneHandlersTestKit.h"

#include "shared/message/AccountMessages.h"
#include "shared/player/serverTrackedEvent/ServerTrackedEventTable.h"
#include "shared/userInterface/UiParameterTable.h"

#include "testSupport/BaselinesBuilder.h"
#include "testSupport/PlayerBaselines.h"

#include <functional>

using namespace ZoneHandlersTestKitNamespace;
using namespace SessionTestKitNamespace;

namespace ZoneSessionHandlersTestNamespace
{
	// One case of the session table. The rows share one model and run in order, so what a row
	// creates or switches on is still there for the rows after it.
	struct Row
	{
		char const * what;
		std::vector<ZoneFrame> frames;
		std::vector<std::string> heard;
		// Run before the frames are sent, and after the lines are compared.
		std::function<void()> before = nullptr;
		std::function<void()> after = nullptr;
		// Passed to exchange together with the frames. Only the row about the login connection's
		// addresses sets it, and it expects the same event line the zone-connection row gives.
		bool viaLogin = false;
	};

	// The server-tracked-event table of two events, read as the loading window reads it.
	void loadTrackedEvents(TestDataKit const & kit)
	{
		DataFileBuilder table;
		// One form holding one chunk of two strings. The rows look up first_kill and the second
		// test looks up used_potion, while last_kill is deliberately left out of the table.
		table.form("STET").chunk("0000").str("first_kill").str("used_potion").end().end();
		kit.writeFile(ServerTrackedEventTable::cms_fileName, table.toIff());
		ServerTrackedEventTable::install();
		// Runs only the chain's last entry rather than every entry, so the file written above is
		// read now, before any tracked-event frame arrives.
		ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
	}

	std::string twoValues(uint32_t const a, uint32_t const b)
	{
		// Two 32-bit words back to back as a baselines payload. The creature row reads them as
		// AiProperty 11 and ValueProperty 12, and the unknown-template row leaves them unread.
		return WireBuilder().u32(a).u32(b).bytes();
	}
}

using namespace ZoneSessionHandlersTestNamespace;

TEST_F(ZoneHandlersFixture, everyMessageOfTheSessionReachesItsSubscribersWithItsArguments)
{
	using namespace ZoneFrames;
	connectModel();
	// Both connections are needed: the zone connection carries nearly every row, and the login
	// connection carries the viaLogin row.
	connectLogin();
	// The client logs in; the server reads the login with its private key and answers.
	UniqueId const loginId = UniqueId::create();
	m_model->getZoneConnection()->send(ZoneServiceLoginMessage(7, "iid:7", loginId, m_model->getAccountId()));
	TestZoneServer::ZoneLogin login;
	// The server calls the lambda while it waits, so the client's connection is pumped with zero
	// elapsed time until the queued login goes out.
	ASSERT_TRUE(m_zoneServer.receiveZoneLogin(login, [&] { m_model->getZoneConnection()->update(0.0f); }));
	EXPECT_EQ(login.installId, 7u);
	EXPECT_EQ(login.deviceId, "iid:7");
	// The first identifier travels as the raw UniqueId::cms_size bytes of the id, not as text.
	EXPECT_EQ(login.firstIdentifier, std::string(reinterpret_cast<char const *>(loginId.getBytes()), UniqueId::cms_size));
	loadTrackedEvents(m_data);
	// The notice lines carry this value as their time. Local notifications add their delay to it,
	// so a delay of 60 is expected as this value plus 60.
	std::string const now = std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch);
	uint32 const avatar = wireTypeId("object/avatar.obt");
	PlayerBaselines levelSeven;
	levelSeven.level = 7;
	// Twelve bytes set on the zone connection by one row. That row expects each four-byte IPv4
	// address appended after them, giving the sixteen-byte addresses in its line.
	std::vector<uint8> const nat64Prefix = {0x00, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0};
	std::vector<Address> const zones = {{0x0A010203u, 4050}, {cg_loopbackIpv4, 80}};

	// Order matters: fencing goes on before the player's baselines and off before the creature's.
	// Objects 9 and 10 are created here and destroyed further down. Notification id 5 is
	// scheduled, replaced, then cancelled, and quest_panel's later row builds on its earlier one.
	std::vector<Row> const rows = {
		{"a login success turns fencing on", {loginSuccess(true, true)}, {"session:LoginSuccessEvent(true)"}},
		{"a zone setup without a mission", {zoneSetup(0, 9, makeId(0x40), true, 0, {3, 1}, 0, false)},
			{"session:ZoneSetupEvent(,9,id40,true,0,[3,1],,false)"}},
		{"the player's baselines are read fenced",
			{createObject(9, avatar, 1.0f, 2.0f, 3.0f, 3, BaselinesBuilder(true).property("PlayerProperty", levelSeven.bytes()).property("MotionProperty", WireBuilder().u32(8).bytes()).property("IntendedForPlayerProperty", WireBuilder().u32(9).bytes()).bytes())},
			{"session:CreateObjectEvent(9,object/avatar.obt,(1 2 3),unread 0)"}, nullptr, [&] {
				ASSERT_TRUE(m_model->getPlayer());
				EXPECT_EQ(GetLevelQuery::query(*m_model->getPlayer(), 0), 7);
				EXPECT_EQ(propertyValue(*m_model->getPlayer(), "IntendedForPlayerProperty"), 9u);
			}},
		{"a login success turns fencing off", {loginSuccess(false, false)}, {"session:LoginSuccessEvent(false)"}},
		{"a creature's baselines are read plain", {createObject(10, wireTypeId("object/creature.obt"), 0.0f, 0.0f, -4.5f, 3, twoValues(11, 12))},
			{"session:CreateObjectEvent(10,object/creature.obt,(0 0 -4.5),unread 0)"}, nullptr, [&] {
				ASSERT_TRUE(m_model->getObjectById(10));
				EXPECT_EQ(propertyValue(*m_model->getObjectById(10), "AiProperty"), 11u);
				EXPECT_EQ(propertyValue(*m_model->getObjectById(10), "ValueProperty"), 12u);
			}},
		{"an unknown template makes nothing and leaves the baselines unread", {createObject(11, wireTypeId("object/none.obt"), 0.0f, 0.0f, 0.0f, 3, twoValues(1, 2))},
			{"warning:CreateObjectMessageHandler: Did not read all of message"}, nullptr, [&] { EXPECT_FALSE(m_model->getObjectById(11)); }},
		{"a destroy without the notifications' context fires once", {destroyObject(10, 0)}, {"session:DestroyObjectEvent(10,0)"},
			nullptr, [&] { EXPECT_FALSE(m_model->getObjectById(10)); }},
		{"a destroy with the notifications' context fires twice", {destroyObject(9, 1)}, {"session:DestroyObjectEvent(9,1)", "notifications:DestroyObjectEvent(9,1)"},
			[&] { makeNotificationContext(); }, [&] { EXPECT_FALSE(m_model->getPlayer()); }},
		{"a zone setup with an unknown mission warns and names none", {zoneSetup(0, 9, makeId(0x41), false, 0, {}, wireTypeId("mission/none.mis"), true)},
			{"session:ZoneSetupEvent(,9,id41,false,0,[],,true)", "warning:Unable to determine asset name for asset crc 0xd21fcc53 (mission template, ZoneSetupMessageHandler)"}},
		{"a zone setup with a known mission and an unknown dungeon", {zoneSetup(wireTypeId("dungeon/none.dng"), 9, makeId(0x42), false, 7, {5}, wireTypeId("mission/first.mis"), false)},
			{"session:ZoneSetupEvent(,9,id42,false,7,[5],mission/first.mis,false)", "warning:Unable to determine asset name for asset crc 0x279b7f92 (dungeon template, ZoneSetupMessage)"}},
		{"the zone's standings", {zoneStatus(25, {{"Red", 3}, {"Blue", -1}}, {{4, 1, "Ann", "Red"}})},
			{"session:ZoneStatusEvent(25,{Blue:-1,Red:3},[Ann/Red/4/1])"}},
		{"the zone completed, with no fields", {zoneCompleted()}, {"session:ZoneCompletedEvent()"}, nullptr, [&] { EXPECT_TRUE(m_model->isZoneCompleted()); }},
		{"the character list", {characterList(7, makeId(0x20), {{makeId(0x30), avatar, "Ann", 12, 5}})},
			{"session:ReceivedCharacterListEvent(7,id20,[id30 object/avatar.obt Ann 12 5])"}},
		{"a zone login failure names its notice", {zoneLoginFailure(wireTypeId("zone_full"), {{"name", "Ann"}})}, {"session:LoginFailureEvent(zone_full,[name=Ann])"}},
		{"an unknown code names the default notice", {zoneLoginFailure(12345, {})}, {"session:LoginFailureEvent(default,[])"}},
		{"zone addresses without a prefix stay", {connectToZoneService(zones)}, {"session:ConnectToZoneServiceEvent([10.1.2.3:4050,127.0.0.1:80])"}},
		{"zone addresses with a 12-byte prefix become IPv6", {connectToZoneService(zones)},
			{"session:ConnectToZoneServiceEvent([0064:ff9b:0000:0000:0000:0000:0a01:0203:4050,0064:ff9b:0000:0000:0000:0000:7f00:0001:80])"},
			[&] { m_model->getZoneConnection()->setNat64Prefix(nat64Prefix); }},
		{"the login connection's addresses reach the same subscriber", {connectToZoneService(zones)}, {"session:ConnectToZoneServiceEvent([10.1.2.3:4050,127.0.0.1:80])"},
			nullptr, nullptr, true},
		{"system messages of each kind", {systemMessage("zero", 0), systemMessage("one", 1), systemMessage("two", 2), systemMessage("three", 3), systemMessage("minus", -1)},
			{"session:SystemMessageEvent(zero,true,false)", "session:SystemMessageEvent(one,false,true)", "session:SystemMessageEvent(two,true,true)",
				"session:SystemMessageEvent(three,false,false)", "session:SystemMessageEvent(minus,false,false)", "notice:zero@" + now, "notice:two@" + now, "chat:one", "chat:two"}},
		{"a server warning", {serverWarning("rebooting soon")}, {"on screen:[server] rebooting soon"}},
		{"a tracked event the table lacks has no name", {serverTrackedEvent(wireTypeId("last_kill"), 0)}, {"session:ServerTrackingRequestEvent()"}},
		{"a tracked event the table knows, whatever the spare word", {serverTrackedEvent(wireTypeId("first_kill"), 99)}, {"session:ServerTrackingRequestEvent(first_kill)"}},
		{"a local notification", {scheduleLocalNotification(5, "first", 60)}, {"local notifications: 5=first@" + std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch + 60)}},
		{"the same id replaces it", {scheduleLocalNotification(5, "second", 120)}, {"local notifications: 5=second@" + std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch + 120)}},
		{"an empty text cancels it", {scheduleLocalNotification(5, "", 60)}, {"local notifications:"}},
		{"-1 pulses a state at 0", {setUiState("quest_panel", -1)}, {"ui:quest_panel=1", "ui:quest_panel=0"}},
		{"3, then 0 removes it", {setUiState("quest_panel", 3), setUiState("quest_panel", 0)}, {"ui:quest_panel=3", "ui:quest_panel=0"},
			nullptr, [&] { EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("quest_panel")), 0); }},
		{"the same value twice notifies once", {setUiState("map_tab", 2), setUiState("map_tab", 2)}, {"ui:map_tab=2"}},
	};

	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		if (row.before)
			row.before();
		// The heard lines are compared as an ordered vector, so an extra, missing or reordered
		// subscriber line fails the row.
		EXPECT_EQ(exchange(row.frames, row.viaLogin), row.heard);
		if (row.after)
			row.after();
	}
}

TEST_F(ZoneHandlersFixture, aTrackedEventTheServerAskedForIsReportedBackOnceItHappens)
{
	// A fresh fixture with only the model connected; no login is sent first.
	connectModel();
	loadTrackedEvents(m_data);
	// The server's request must be handled first. Firing the event before this point gives the
	// client nothing to report back.
	EXPECT_EQ(exchange({ZoneFrames::serverTrackedEvent(wireTypeId("used_potion"), 0)}), (std::vector<std::string>{"session:ServerTrackingRequestEvent(used_potion)"}));
	// Firing the event on the local event context is what makes the client send the tracked event
	// back to the server.
	HandleServerTrackedEvent::get().fire(UiParameterTable::getLocalEventContext(), CrcString("used_potion"));
	WireFrame frame;
	// As with the login, the lambda pumps the zone connection until the frame reaches the server.
	ASSERT_TRUE(m_zoneServer.receiveFrame(frame, [&] { m_model->getZoneConnection()->update(0.0f); }));
	EXPECT_EQ(frame.type, wireTypeId("ServerTrackedEvent"));
	WireParser fields(frame.payload);
	EXPECT_EQ(fields.u32(), wireTypeId("used_potion"));
	EXPECT_EQ(fields.u32(), 0u);
	// The reply is exactly two words, the event's id and a zero, with nothing after them.
	EXPECT_EQ(fields.remaining(), 0u);
}
