// What every zone handler shares: the connection drops what no table knows, a message cut
// short is dropped after the reader's one report, bytes left over are reported, a message
// about an object the session does not know changes nothing and says nothing, and the firing
// and asking rules hold for the handlers' events and the queries that find objects.
#include "ZoneHandlersTestKit.h"


using namespace ZoneHandlersTestKitNamespace;
using namespace SessionTestKitNamespace;

namespace HandlerFrameTestNamespace
{
	// Changes the subscriptions of the system-message event while it is fired.
	class Rearranger
	{
	public:
		Rearranger(EventContextOwner & session, std::vector<std::string> & log) : m_session(session), m_log(log) {}

		void first(std::string const & text, bool, bool)
		{
			m_log.push_back("first " + text);
			SystemMessageEvent::get().unsubscribe(m_session, this, &Rearranger::first);
			SystemMessageEvent::get().subscribe(m_session, this, &Rearranger::added);
		}

		void second(std::string const & text, bool, bool) { m_log.push_back("second " + text); }
		void added(std::string const & text, bool, bool) { m_log.push_back("added " + text); }

	private:
		EventContextOwner & m_session;
		std::vector<std::string> & m_log;
	};
}

using namespace HandlerFrameTestNamespace;

TEST_F(ZoneHandlersFixture, aTypeInNeitherTableIsReportedAndDroppedAndTheNextFrameStillArrives)
{
	connectModel();
	uint32 const unknown = wireTypeId("NoSuchMessage");
	std::vector<std::string> const heard = exchange({ZoneFrame{"NoSuchMessage", "abc"}, ZoneFrames::zoneCompleted()});
	char expected[160];
	snprintf(expected, sizeof(expected), "warning:NetworkConnection: received unknown message type 0x%08x from address 127.0.0.1:%d.", unknown, m_zoneServer.getPort());
	EXPECT_EQ(heard, (std::vector<std::string>{"session:ZoneCompletedEvent()", expected}));
}

TEST_F(ZoneHandlersFixture, aMessageCutShortIsDroppedAfterTheReadersOneReportAndBytesLeftOverAreReported)
{
	connectModel();
	// A text said to be 10 bytes long with 3 there: the reader reports once, nothing fires.
	EXPECT_EQ(exchange({ZoneFrame{"SystemMessage", WireBuilder().u16(10).raw("abc").bytes()}}),
		(std::vector<std::string>{"warning:SystemMessageMessageHandler: read past end of message (dataLength=5 readOffset=2 byteCount=10)"}));
	// A whole message and one byte more: it is handled, and the byte left over is reported.
	EXPECT_EQ(exchange({ZoneFrame{"SystemMessage", ZoneFrames::systemMessage("hello", 1).payload + "!"}}),
		(std::vector<std::string>{"session:SystemMessageEvent(hello,false,true)", "warning:SystemMessageMessageHandler: Did not read all of message", "chat:hello"}));
	// A list count beyond the bytes there makes no entry: the list's end is reported once and
	// the message is dropped.
	EXPECT_EQ(exchange({ZoneFrame{"ZoneLoginFailure", WireBuilder().u32(1).u16(0xFFFF).bytes()}}),
		(std::vector<std::string>{"warning:ZoneLoginFailureMessageHandler: list count 65535 ends with the payload after 0 entries"}));
}

TEST_F(ZoneHandlersFixture, aMessageAboutAnObjectTheSessionDoesNotKnowChangesNothingAndSaysNothing)
{
	connectModel();
	ZoneFrame const data{"DailyRewardDataMessage", WireBuilder().u8(1).u32(3).u64(1500000100u).bytes()};
	ZoneFrame const granted{"DailyRewardGrantedMessage", WireBuilder().u8(0).u32(50).bytes()};
	// No player yet: the daily reward's messages name it and are dropped.
	EXPECT_EQ(exchange({data, granted}), std::vector<std::string>());
	// Nobody the session knows: the model looks the id up and finds nothing.
	EXPECT_EQ(exchange({ZoneFrames::destroyObject(77, 0)}), (std::vector<std::string>{"session:DestroyObjectEvent(77,0)"}));
	EXPECT_TRUE(m_model->getObjectsById().empty());
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ZoneHandlersFixture, aFiringCallsTheSubscribersItStartedWithWhateverTheyChange)
{
	connectModel();
	std::vector<std::string> calls;
	Rearranger rearranger(*m_session, calls);
	SystemMessageEvent::get().subscribe(*m_session, &rearranger, &Rearranger::first);
	SystemMessageEvent::get().subscribe(*m_session, &rearranger, &Rearranger::second);
	exchange({ZoneFrames::systemMessage("one", 3)});
	EXPECT_EQ(calls, (std::vector<std::string>{"first one", "second one"}));
	exchange({ZoneFrames::systemMessage("two", 3)});
	EXPECT_EQ(calls, (std::vector<std::string>{"first one", "second one", "second two", "added two"}));
	SystemMessageEvent::get().unsubscribe(*m_session, &rearranger, &Rearranger::second);
	SystemMessageEvent::get().unsubscribe(*m_session, &rearranger, &Rearranger::added);
}

TEST(HandlerFrame, aContextNobodySubscribedToCallsNothingAndAQueryWithoutAnAnswererGivesTheDefault)
{
	LocalEventContext untouched;
	SystemMessageEvent::fire(untouched, "nobody hears this", true, true);
	DestroyObjectEvent::fire(untouched, DestroyObjectMessage(1, 0));
	EXPECT_EQ(untouched.getEventContext(), nullptr);

	std::shared_ptr<Object> const fallback = std::make_shared<Object>();
	EXPECT_FALSE(GetObjectByIdQuery::ask(untouched, 5));
	EXPECT_EQ(GetPlayerQuery::ask(untouched, fallback), fallback);
}
