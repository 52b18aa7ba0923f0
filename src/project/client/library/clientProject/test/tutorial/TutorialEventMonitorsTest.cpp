// The client's three tutorial event monitor kinds: their templates read from blocks written
// by hand in IFF and XML and written back the same, their defaults, editing fields and
// warnings; their monitors' reports on the session's events.
#include "TutorialTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/XmlDataFileWriter.h"

#include "testSupport/DataFileBuilderWriter.h"

using namespace TutorialTestKit;

namespace TutorialEventMonitorsTestNamespace
{
	// One row per monitor kind: the form tag, the name its template reports, and the amount and
	// context written into its hand-made block.
	struct KindBlock
	{
		char const * tag;
		char const * displayName;
		float amount;
		char const * context;
	};

	// Only the game event kind carries a context; the two camera kinds leave it empty, and the
	// game event kind's amount is 0.
	std::vector<KindBlock> const cs_kindBlocks{{"CRBS", "Camera Rotated By Swipe", 90.0f, ""}, {"CMZM", "Camera Zoomed", 2.5f, ""}, {"TGME", "Tutorial Game Event Occurred", 0.0f, "opened_map"}};

	// What the template writes, as the hand-written tree reads it back.
	std::string writtenAsTree(TutorialEventMonitorTemplate const & monitorTemplate, DataFileBuilder const & tree)
	{
		// The template writes into a builder tree, that tree becomes IFF bytes, and the
		// hand-written tree reads those bytes back in its own layout, so the result can be
		// compared with tree.describe().
		DataFileBuilderWriter writer;
		monitorTemplate.write(writer);
		std::string const bytes = writer.getTree().toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("written", bytes.data(), static_cast<int32>(bytes.size()));
		return tree.readBack(*reader);
	}

	// What the template writes through the engine's XML writer, read back by the factory.
	std::shared_ptr<TutorialEventMonitorTemplate const> throughXml(TutorialEventMonitorTemplate const & monitorTemplate)
	{
		// The writer is given a file path, but print puts the text into a string; the "has not
		// been written" warnings the first test accepts come from this.
		XmlDataFileWriter writer("system/tutorial_table.xml");
		monitorTemplate.write(writer);
		std::string text;
		writer.print(text);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("system/tutorial_table.xml", text.data(), static_cast<int32>(text.size()));
		return TutorialEventMonitorTemplateFactory::create(*reader);
	}

	std::string describeEncoded(TutorialEventMonitorTemplate const & monitorTemplate)
	{
		DataEncoder encoder;
		monitorTemplate.encodeData(encoder);
		// These starting values show which fields the encoder left untouched: the swipe kind's
		// default gives "0.000000 -" (no Context field), and the game event kind gives "-1.000000
		// " (no amount field, an empty context).
		float amount = -1.0f;
		std::string context = "-";
		// Only the Camera Zoomed template names its amount "Required Zoom"; every other template
		// is asked for the rotation field.
		encoder.getFloat(monitorTemplate.getName() == std::string("Camera Zoomed") ? "Required Zoom" : "Required Rotation (Degrees)", amount);
		encoder.getString("Context", context);
		return std::to_string(amount) + " " + context;
	}

	class TutorialEventMonitorsTest : public TutorialFixture
	{
	protected:
		// Builds the block, reads it as IFF and makes a monitor on the fixture's context; the
		// returned pointer is the one the test keeps, so dropping it drops the monitor.
		std::shared_ptr<TutorialEventMonitor> monitorFor(std::string const & tag, float const amount, std::string const & context)
		{
			return read(monitorBlock(tag, amount, context).toIff())->createMonitor(m_context);
		}

		int reportsOf(std::shared_ptr<TutorialEventMonitor> const & monitor)
		{
			// Counts only this monitor's entries among the reports taken since the last take, so
			// each call sees just what the latest events caused.
			std::vector<TutorialEventMonitor const *> const reports = m_side->takeReports();
			return static_cast<int>(std::count(reports.begin(), reports.end(), monitor.get()));
		}
	};
}

using namespace TutorialEventMonitorsTestNamespace;

// Both the template read from IFF or XML and its copy made through the XML writer must write back
// exactly the hand-written tree.
TEST_F(TutorialEventMonitorsTest, eachKindReadsItsBlockInIffAndXmlAndWritesItBackTheSame)
{
	for (KindBlock const & kind : cs_kindBlocks)
	{
		SCOPED_TRACE(kind.tag);
		DataFileBuilder const tree = monitorBlock(kind.tag, kind.amount, kind.context);
		for (std::string const & bytes : {tree.toIff(), tree.toXml()})
		{
			std::shared_ptr<TutorialEventMonitorTemplate const> const monitorTemplate = read(bytes);
			ASSERT_TRUE(monitorTemplate);
			EXPECT_STREQ(monitorTemplate->getName(), kind.displayName);
			EXPECT_EQ(writtenAsTree(*monitorTemplate, tree), tree.describe());
			std::shared_ptr<TutorialEventMonitorTemplate const> const again = throughXml(*monitorTemplate);
			ASSERT_TRUE(again);
			EXPECT_EQ(writtenAsTree(*again, tree), tree.describe());
		}
	}
	// Nothing but the XML writer's notice that its text went to no file.
	for (std::string const & warning : takeWarnings())
		EXPECT_NE(warning.find("has not been written"), std::string::npos) << warning;
}

TEST_F(TutorialEventMonitorsTest, theKindsAreRegisteredWithTheirDefaultsAndEditingFields)
{
	std::map<std::string, Tag> const & names = TutorialEventMonitorTemplateFactory::getNameToTag();
	EXPECT_EQ(names.at("Camera Rotated By Swipe"), makeTag("CRBS"));
	EXPECT_EQ(names.at("Camera Zoomed"), makeTag("CMZM"));
	EXPECT_EQ(names.at("Tutorial Game Event Occurred"), makeTag("TGME"));

	// Defaults made by tag: the swipe kind starts at 0 and the zoom kind at 5.
	EXPECT_EQ(describeEncoded(*TutorialEventMonitorTemplateFactory::createByTag(makeTag("CRBS"))), "0.000000 -");
	EXPECT_EQ(describeEncoded(*TutorialEventMonitorTemplateFactory::createByTag(makeTag("CMZM"))), "5.000000 -");
	EXPECT_EQ(describeEncoded(*TutorialEventMonitorTemplateFactory::createByTag(makeTag("TGME"))), "-1.000000 ");

	CameraZoomedTutorialEventMonitorTemplate zoom;
	DataEncoder encoder;
	encoder.setFloat("Required Zoom", 7.5f);
	zoom.decodeData(encoder);
	EXPECT_EQ(zoom.getValue(), 7.5f);
	// Decoding an encoder with no Required Zoom field keeps the value already set, here 7.5.
	zoom.decodeData(DataEncoder());
	EXPECT_EQ(zoom.getValue(), 7.5f);
	TutorialGameEventTutorialEventMonitorTemplate event;
	encoder.setString("Context", std::string("opened_map"));
	event.decodeData(encoder);
	EXPECT_EQ(event.getContext(), CrcString("opened_map"));
}

TEST_F(TutorialEventMonitorsTest, validationWarnsOfANegativeValueAndAnEmptyContext)
{
	struct Case
	{
		char const * tag;
		float amount;
		char const * context;
		std::vector<std::string> warnings;
	};
	// A negative amount warns and names the step and the field; an amount of 0 does not warn; the
	// game event kind warns only when its context is empty.
	std::vector<Case> const cases{
		{"CRBS", -1.0f, "", {"step: Camera Rotated By Swipe event monitor has a negative value for Required Rotation (Degrees)"}},
		{"CMZM", -0.5f, "", {"step: Camera Zoomed event monitor has a negative value for Required Zoom"}},
		{"TGME", 0.0f, "", {"step: Tutorial Game Event Occurred event monitor has empty Context"}},
		{"CRBS", 0.0f, "", {}},
		{"CMZM", 0.0f, "", {}},
		{"TGME", 0.0f, "x", {}}};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.tag);
		// Drops warnings left by earlier cases so each case compares only its own.
		takeWarnings();
		read(monitorBlock(test.tag, test.amount, test.context).toIff())->validate(CrcString("step"));
		EXPECT_EQ(takeWarnings(), test.warnings);
	}
}

TEST_F(TutorialEventMonitorsTest, anUnknownVersionOfAKindIsFatal)
{
	DataFileBuilder tree;
	// A CRBS form whose only chunk has the version "0001" is refused with a fatal report.
	tree.form("CRBS").chunk("0001").f32(1.0f).end().end();
	EXPECT_THROW(read(tree.toIff()), FatalReport);
}

TEST_F(TutorialEventMonitorsTest, theCameraKindsSumTheMovementAndReportEachTimeItPassesTheirAmount)
{
	// 90 degrees in radians: swipe movements arrive in radians while the amount is in degrees.
	float const right = 90.0f * 0.017453292f;
	struct Case
	{
		char const * name;
		char const * tag;
		float amount;
		std::vector<float> moves;
		std::vector<int> reports;
	};
	// First case traced: 1.0 rad is about 57.3 degrees, and the size of -0.6 added gives 1.6 rad,
	// about 91.7 degrees, past 90, so one report and the total restarts; 1.0 then 0.6 passes it
	// again.
	std::vector<Case> const cases{
		{"swipes of +1.0 and -0.6 pass 90 degrees once, and the total starts again", "CRBS", 90.0f, {1.0f, -0.6f, 1.0f, 0.6f}, {0, 1, 0, 1}},
		{"a swipe of exactly the amount is not past it", "CRBS", 90.0f, {right, 0.0001f}, {0, 1}},
		{"the default 0 is passed by the first movement", "CRBS", 0.0f, {0.0f, -0.01f}, {0, 1}},
		{"zooms of 3 and 2 reach 5 and do not pass it", "CMZM", 5.0f, {3.0f, 2.0f, 0.1f}, {0, 0, 1}},
		{"a zoom in counts as much as a zoom out", "CMZM", 1.0f, {-0.6f, 0.6f}, {0, 1}}};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.name);
		std::shared_ptr<TutorialEventMonitor> const monitor = monitorFor(test.tag, test.amount, "");
		for (size_t index = 0; index < test.moves.size(); ++index)
		{
			if (std::string(test.tag) == "CRBS")
			{
				CameraRotatedBySwipeEvent::get().fire(*m_context, test.moves[index]);
				// The other camera event is fired with a large value to show that this monitor
				// ignores it.
				CameraZoomedEvent::get().fire(*m_context, 100.0f);
			}
			else
			{
				CameraZoomedEvent::get().fire(*m_context, test.moves[index]);
				CameraRotatedBySwipeEvent::get().fire(*m_context, 100.0f);
			}
			EXPECT_EQ(reportsOf(monitor), test.reports[index]) << index;
		}
	}
}

TEST_F(TutorialEventMonitorsTest, theGameEventKindReportsItsExactNameOnlyAndEveryTime)
{
	std::shared_ptr<TutorialEventMonitor> const monitor = monitorFor("TGME", 0.0f, "opened_map");
	// Near misses by one letter, by case and by a trailing space must not match.
	for (char const * const other : {"opened_mab", "Opened_Map", "OPENED_MAP", "opened_map "})
		TutorialGameEvent::fire(*m_context, CrcString(other));
	EXPECT_EQ(reportsOf(monitor), 0);
	TutorialGameEvent::fire(*m_context, CrcString("opened_map"));
	TutorialGameEvent::fire(*m_context, CrcString("opened_map"));
	EXPECT_EQ(reportsOf(monitor), 2);
}

TEST_F(TutorialEventMonitorsTest, aMonitorStopsListeningWhenItIsDropped)
{
	std::weak_ptr<TutorialEventMonitor> swipe = monitorFor("CRBS", 0.0f, "");
	std::weak_ptr<TutorialEventMonitor> event = monitorFor("TGME", 0.0f, "opened_map");
	// Only the weak pointers remain, so both monitors are already gone and the events fired next
	// reach no one.
	EXPECT_TRUE(swipe.expired() && event.expired());
	CameraRotatedBySwipeEvent::get().fire(*m_context, 1.0f);
	CameraZoomedEvent::get().fire(*m_context, 10.0f);
	TutorialGameEvent::fire(*m_context, CrcString("opened_map"));
	EXPECT_TRUE(m_side->takeReports().empty());
}
