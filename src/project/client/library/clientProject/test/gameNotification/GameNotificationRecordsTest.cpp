// The notice and its template: the text filled in one pass, the expiry, the remaining-time
// texts, and the template read from hand-made files of both versions.
#include "GameNotificationTestKit.h"
#include "GameNotificationFixture.h"

#include "shared/gameNotification/GameNotification.h"
#include "shared/gameNotification/GameNotificationTemplate.h"
#include "shared/gameNotification/action/GameNotificationAction.h"

#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"

#include "shared/data/DataFileReadInterface.h"

#include "testSupport/InjectedClock.h"

#include <string>
#include <vector>

namespace GameNotificationRecordsTestNamespace
{
	using namespace GameNotificationTestKit;

	// The action counts its runs, so the test can see that executeAction reaches it exactly once.
	class CountingAction : public GameNotificationAction
	{
	public:
		void execute() override { ++executions; }
		int executions = 0;
	};

	class GameNotificationRecordsTest : public GameNotificationFixture
	{
	protected:
		// The same tree is written as XML or as IFF and read back, so both forms go through
		// GameNotificationTemplate::read. The file name is only a label for the reader.
		std::shared_ptr<GameNotificationTemplate const> readTemplate(DataFileBuilder const & tree, bool const xml)
		{
			std::string const bytes = xml ? tree.toXml() : tree.toIff();
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/template.xml", bytes.data(), static_cast<int32>(bytes.size()));
			return GameNotificationTemplate::read(*reader);
		}

		// The template has button text "Open", does not dismiss on activation, uses the default
		// icon and has no sound.
		static std::shared_ptr<GameNotificationTemplate const> makeTemplate(std::string const & text)
		{
			return std::make_shared<GameNotificationTemplate const>(text, "Open", false, IconList::fetch(IconList::getDefaultFileName()), nullptr);
		}

		InjectedClock m_clock;
	};
}

using namespace GameNotificationRecordsTestNamespace;

TEST_F(GameNotificationRecordsTest, theTextIsFilledInOnePassAndTheNoticeEndsOnlyWithAnExpirationTime)
{
	m_clock.setSecondsSinceEpoch(1500000000);
	std::shared_ptr<GameNotificationTemplate const> const look = makeTemplate("%PLAYER% met %PLAYER% at %PLACE%; %MISSING% stays, 100% sure");
	// A value holding its own key or another key is inserted as it is.
	GameNotification::Placeholders const values{{CrcString("%PLAYER%"), CrcString("Ann %PLAYER%")}, {CrcString("%PLACE%"), CrcString("the %PLAYER% gate")}, {CrcString("%UNUSED%"), CrcString("x")}};
	std::shared_ptr<CountingAction> const action = std::make_shared<CountingAction>();
	// Traced: each key is replaced in a single pass, so the inserted "Ann %PLAYER%" is not scanned
	// again. %MISSING% has no value and the lone "%" in "100%" matches no key, so both stay as
	// written. %UNUSED% has nowhere to go and changes nothing.
	GameNotification notice(look, action, values, Timestamp());
	EXPECT_EQ(notice.getText(), "Ann %PLAYER% met Ann %PLAYER% at the %PLAYER% gate; %MISSING% stays, 100% sure");
	EXPECT_EQ(notice.getTemplate(), look);
	EXPECT_EQ(notice.getButtonText(), "Open");
	EXPECT_FALSE(notice.getDismissOnActivate());
	EXPECT_EQ(notice.getIcon(), look->getIcon());
	EXPECT_FALSE(notice.getSoundTemplate());
	EXPECT_EQ(notice.getCreationTime(), Timestamp(1500000000));
	// Expiration 0 has none.
	EXPECT_FALSE(notice.hasExpirationTime());
	// The new set replaces the whole old one, so %PLACE% loses its value and stays as written.
	notice.setPlaceholders({{CrcString("%PLAYER%"), CrcString("Bo")}});
	EXPECT_EQ(notice.getText(), "Bo met Bo at %PLACE%; %MISSING% stays, 100% sure");
	ASSERT_TRUE(notice.hasAction());
	notice.executeAction();
	EXPECT_EQ(action->executions, 1);

	// An expiration time of the creation's second counts; one before it does not.
	EXPECT_TRUE(GameNotification(look, nullptr, {}, Timestamp(1500000000)).hasExpirationTime());
	EXPECT_FALSE(GameNotification(look, nullptr, {}, Timestamp(1499999999)).hasExpirationTime());
	GameNotification const without(look, nullptr, {}, Timestamp());
	EXPECT_FALSE(without.hasAction());
	// With no action, executeAction is still called, to show that it may be called without one.
	without.executeAction();
}

TEST_F(GameNotificationRecordsTest, theRemainingTimeReadsInDaysHoursMinutesAndSeconds)
{
	struct Case
	{
		int64 remaining;
		bool hasDays;
		bool hasHours;
		char const * days;
		char const * hours;
		char const * minutes;
		char const * seconds;
	};
	// Worked: 3907 s is 1 h 5 min 7 s, and with the hours shown the minutes are padded to "05".
	// 307 s has no hours, so its minutes read "5". -65 s shows its magnitude, "1" and "05".
	Case const cases[] = {
		{3600 + 5 * 60 + 7, false, true, "0", "1", "05", "07"},
		{5 * 60 + 7, false, false, "0", "0", "5", "07"},
		{7, false, false, "0", "0", "0", "07"},
		// Days do not make the minutes two digits; the hours do.
		{2 * 86400 + 4 * 60 + 5, true, false, "2", "0", "4", "05"},
		{3 * 86400 + 23 * 3600 + 59 * 60 + 59, true, true, "3", "23", "59", "59"},
		// Passed: the magnitude.
		{-(65), false, false, "0", "0", "1", "05"},
	};
	m_clock.setSecondsSinceEpoch(1500000000);
	std::shared_ptr<GameNotificationTemplate const> const look = makeTemplate("Soon");
	for (Case const & c : cases)
	{
		// The expiration is the clock's second plus the remaining time, so getTimeRemaining equals
		// c.remaining while the clock stands still; a negative value puts the expiration in the
		// past.
		GameNotification const notice(look, nullptr, {}, Timestamp(static_cast<uint64>(1500000000 + c.remaining)));
		EXPECT_EQ(notice.getTimeRemaining().getTotalSeconds(), c.remaining);
		EXPECT_EQ(notice.hasDaysRemaining(), c.hasDays) << c.remaining;
		EXPECT_EQ(notice.hasHoursRemaining(), c.hasHours) << c.remaining;
		EXPECT_EQ(notice.getDaysRemainingText(), c.days) << c.remaining;
		EXPECT_EQ(notice.getHoursRemainingText(), c.hours) << c.remaining;
		EXPECT_EQ(notice.getMinutesRemainingText(), c.minutes) << c.remaining;
		EXPECT_EQ(notice.getSecondsRemainingText(), c.seconds) << c.remaining;
	}
	// The texts follow the clock.
	GameNotification const notice(look, nullptr, {}, Timestamp(1500000000 + 3600 + 5 * 60 + 7));
	EXPECT_EQ(notice.getMinutesRemainingText(), "05");
	// 3907 - 3602 leaves 305 s: hours "0" and unpadded minutes "5", with seconds "05".
	m_clock.advanceCalendarSeconds(3600 + 2);
	EXPECT_EQ(notice.getHoursRemainingText(), "0");
	EXPECT_EQ(notice.getMinutesRemainingText(), "5");
	EXPECT_EQ(notice.getSecondsRemainingText(), "05");
}

TEST_F(GameNotificationRecordsTest, templatesOfBothVersionsFromHandMadeFiles)
{
	// Every check runs once for the IFF form and once for the XML form.
	for (bool const xml : {false, true})
	{
		SCOPED_TRACE(xml ? "xml" : "iff");
		TableEntry entry;
		entry.text = "Hello %PLAYER%";
		entry.buttonText = "Wave";
		entry.dismissOnActivate = 0;
		// The default icon and sound names are used so that the fetch on reading finds both.
		entry.icon = IconList::getDefaultFileName().getStdString();
		entry.sound = SoundTemplateList::cms_defaultFileName;
		DataFileBuilder full;
		appendTemplate(full, entry);
		std::shared_ptr<GameNotificationTemplate const> const read = readTemplate(full, xml);
		EXPECT_EQ(read->getText(), "Hello %PLAYER%");
		EXPECT_EQ(read->getButtonText(), "Wave");
		EXPECT_FALSE(read->getDismissOnActivate());
		ASSERT_TRUE(read->getIcon());
		EXPECT_EQ(read->getIcon()->getName(), IconList::getDefaultFileName());
		ASSERT_TRUE(read->getSoundTemplate());
		EXPECT_EQ(read->getSoundTemplate()->getFileName().getStdString(), SoundTemplateList::cms_defaultFileName);

		// Version "0001" leaves empty names without icon and sound; a non-zero byte is true.
		entry.icon.clear();
		entry.sound.clear();
		// -2 is non-zero, so it reads back as true.
		entry.dismissOnActivate = -2;
		DataFileBuilder empty;
		appendTemplate(empty, entry);
		std::shared_ptr<GameNotificationTemplate const> const bare = readTemplate(empty, xml);
		EXPECT_TRUE(bare->getDismissOnActivate());
		EXPECT_FALSE(bare->getIcon());
		EXPECT_FALSE(bare->getSoundTemplate());

		// Version "0000" has no sound and fetches its icon even when the name is empty.
		entry.templateVersion = "0000";
		DataFileBuilder old;
		appendTemplate(old, entry);
		std::shared_ptr<GameNotificationTemplate const> const older = readTemplate(old, xml);
		EXPECT_EQ(older->getText(), "Hello %PLAYER%");
		EXPECT_TRUE(older->getIcon());
		EXPECT_FALSE(older->getSoundTemplate());

		// An unknown version is refused with a fatal error that names the tag.
		entry.templateVersion = "0002";
		DataFileBuilder unknown;
		appendTemplate(unknown, entry);
		EXPECT_FATAL(readTemplate(unknown, xml), "unknown version tag 0002");
	}
}
