/*
 * Tests the camera table that the project initialize chain reads from system/camera_table.xml. The
 * file holds a free entry and a locked entry for each zone type. Angles are turned from degrees to
 * radians, and the screen field of view is adapted to the screen's shape. Zone types outside the
 * table draw warnings, and entries keep their defaults until a load names them and go back to them
 * on the exit chain. The tests also cover fatal versions and missing files, and the zoom helpers
 * that map fractions and pinches within an entry's bounds.
 */
#include "shared/core/CameraTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "CameraTableTestKit.h"
#include "ProjectChainTestKit.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace CameraTableTestNamespace
{
	using namespace CameraTableTestKitNamespace;

	char const * const cs_fileName = "system/camera_table.xml";
	// Degrees to radians, the factor the table's angle fields are checked against.
	float const cs_degree = 3.14159265f / 180.0f;

	// The values every entry holds before any load; unknown zone types are answered with these
	// too.
	void expectInitial(CameraTableEntry const & entry)
	{
		EXPECT_EQ(entry.initialPitch, 0.0f);
		EXPECT_EQ(entry.maximumZoom, 0.0f);
		EXPECT_FALSE(entry.pitchLocked);
		EXPECT_EQ(entry.nearPlane, 1.0f);
		EXPECT_EQ(entry.farPlane, 2.0f);
		EXPECT_EQ(entry.screenFieldOfView, 60.0f);
	}

	class CameraTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The screen size is set before the table is installed; TearDown zeroes it after the
			// exit chain.
			Os::setScreenSize(1136, 640);
			m_kit.installEngine();
			ProjectInitializeChain::install();
			CameraTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
			Os::setScreenSize(0, 0);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace CameraTableTestNamespace;

TEST_F(CameraTableTest, readsTheFreeAndLockedEntryOfEachZoneTypeWithAnglesInRadians)
{
	// Lists of zone type and base number, free entries first, then locked ones. As the checks
	// below show, each field reads as its base plus its place, so base 200 gives initialPitch 201
	// through chaseTurnRate 225.
	m_kit.writeFile(cs_fileName, makeTable({{0, 100.0f}, {2, 200.0f}}, {{3, 300.0f}, {0, 400.0f}}));
	runProjectInitializeChain();

	CameraTableEntry const & entry = CameraTable::getEntry(2, false);
	// Only angle fields are multiplied by the degree factor; per-pixel rates, zooms, planes and
	// the offset are read as written.
	EXPECT_FLOAT_EQ(entry.initialPitch, 201.0f * cs_degree);
	EXPECT_FLOAT_EQ(entry.minimumPitch, 202.0f * cs_degree);
	EXPECT_FLOAT_EQ(entry.maximumPitch, 203.0f * cs_degree);
	EXPECT_FLOAT_EQ(entry.pitchPerPixel, 204.0f);
	EXPECT_TRUE(entry.pitchLocked);
	EXPECT_FLOAT_EQ(entry.reservedAngle, 206.0f * cs_degree);
	EXPECT_FLOAT_EQ(entry.yawPerPixel, 207.0f);
	EXPECT_FALSE(entry.yawLocked);
	EXPECT_FLOAT_EQ(entry.initialZoom, 209.0f);
	EXPECT_FLOAT_EQ(entry.minimumZoom, 210.0f);
	EXPECT_FLOAT_EQ(entry.maximumZoom, 211.0f);
	EXPECT_FLOAT_EQ(entry.zoomRate, 212.0f);
	EXPECT_EQ(entry.targetOffset, Vector(213.0f, 214.0f, 215.0f));
	EXPECT_FLOAT_EQ(entry.nearPlane, 216.0f);
	EXPECT_FLOAT_EQ(entry.farPlane, 217.0f);
	EXPECT_TRUE(entry.reservedFlag);
	EXPECT_EQ(entry.reservedVector, Vector(219.0f, 220.0f, 221.0f));
	EXPECT_FLOAT_EQ(entry.fieldOfView, 222.0f * cs_degree);
	EXPECT_FLOAT_EQ(entry.chaseDeadAngle, 223.0f * cs_degree);
	EXPECT_FLOAT_EQ(entry.chaseFullAngle, 224.0f * cs_degree);
	EXPECT_FLOAT_EQ(entry.chaseTurnRate, 225.0f * cs_degree);

	// Zone type 0 appears in both lists: free base 100 gives zoom 109, locked base 400 gives 409.
	EXPECT_FLOAT_EQ(CameraTable::getEntry(0, false).initialZoom, 109.0f);
	EXPECT_FLOAT_EQ(CameraTable::getEntry(0, true).initialZoom, 409.0f);
	EXPECT_FLOAT_EQ(CameraTable::getEntry(3, true).initialZoom, 309.0f);
	// Zone type 3 is named only for the locked camera: the free one keeps its defaults.
	expectInitial(CameraTable::getEntry(3, false));
	// Zone type 1 is named in neither list.
	expectInitial(CameraTable::getEntry(1, true));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CameraTableTest, theScreenFieldOfViewKeepsTheVerticalExtentOfAThreeByTwoScreen)
{
	struct Case
	{
		int width;
		int height;
		float fieldOfViewDegrees;
	};
	for (Case const c : {Case{1136, 640, 60.0f}, Case{960, 640, 60.0f}, Case{1024, 768, 75.0f}})
	{
		Os::setScreenSize(c.width, c.height);
		// The base is set 22 below the wanted angle, so the fieldOfView field, 22 past its base,
		// reads exactly the case's degrees.
		m_kit.writeFile(cs_fileName, makeTable({{1, c.fieldOfViewDegrees - 22.0f}}, {}));
		runProjectInitializeChain();
		float const horizontal = c.fieldOfViewDegrees * cs_degree;
		// The horizontal angle is scaled by the screen's aspect against 3:2. For 1136x640 that is
		// tan 30° × 1.775 × 2/3, about 0.683, giving a field of view of about 68.7°; at 960x640
		// the factor is 1.
		float const expected = 2.0f * std::atan(std::tan(horizontal / 2.0f) * (2.0f / 3.0f) * static_cast<float>(c.width) / static_cast<float>(c.height));
		EXPECT_NEAR(CameraTable::getEntry(1, false).screenFieldOfView, expected, 1.0e-5f) << c.width << "x" << c.height;
	}
	// On a 3:2 screen the field of view is the file's own.
	Os::setScreenSize(960, 640);
	// Rereads the last case's file, 75°, on a 3:2 screen.
	runProjectInitializeChain();
	EXPECT_NEAR(CameraTable::getEntry(1, false).screenFieldOfView, 75.0f * cs_degree, 1.0e-5f);
}

TEST_F(CameraTableTest, zoneTypesOutsideTheTableAreIgnoredWithAWarningAndAskedForAnswerTheInitialEntry)
{
	// Types 7 and -1 in the free list and 5 in the locked list lie outside 0 to 4, hence three
	// warnings; 4 and 0 still load.
	m_kit.writeFile(cs_fileName, makeTable({{7, 700.0f}, {4, 40.0f}, {-1, 900.0f}}, {{5, 500.0f}, {0, 0.0f}}));
	runProjectInitializeChain();

	EXPECT_EQ(m_errors.countWarningsContaining("CameraTable: [system/camera_table.xml] names zone type"), 3u);
	EXPECT_TRUE(m_errors.hasWarningContaining("names zone type 7, outside 0 to 4"));
	EXPECT_TRUE(m_errors.hasWarningContaining("names zone type -1, outside 0 to 4"));
	// The pairs after an ignored one are read as they come.
	EXPECT_FLOAT_EQ(CameraTable::getEntry(4, false).initialZoom, 49.0f);
	EXPECT_FLOAT_EQ(CameraTable::getEntry(0, true).initialZoom, 9.0f);
	// Out-of-range lookups, up to the largest uint32, fall back to the initial entry for both
	// cameras.
	for (uint32 const zoneType : {5u, 7u, 255u, 4294967295u})
		for (bool const locked : {false, true})
			expectInitial(CameraTable::getEntry(zoneType, locked));
}

TEST_F(CameraTableTest, entriesHoldTheirInitialValuesUntilLoadedALoadReplacesOnlyWhatItNamesAndTheExitChainResetsThem)
{
	expectInitial(CameraTable::getEntry(2, false));
	expectInitial(CameraTable::getEntry(2, true));

	m_kit.writeFile(cs_fileName, makeTable({{2, 200.0f}}, {}));
	runProjectInitializeChain();
	m_kit.writeFile(cs_fileName, makeTable({{1, 100.0f}}, {}));
	runProjectInitializeChain();
	// The second load names only type 1, so type 2 keeps what the first load gave it.
	EXPECT_FLOAT_EQ(CameraTable::getEntry(2, false).initialZoom, 209.0f);
	EXPECT_FLOAT_EQ(CameraTable::getEntry(1, false).initialZoom, 109.0f);

	// The exit chain puts both loaded entries back to their initial values.
	ExitChain::run();
	expectInitial(CameraTable::getEntry(2, false));
	expectInitial(CameraTable::getEntry(1, false));
}

TEST_F(CameraTableTest, unknownVersionsAndMissingFilesAreFatal)
{
	m_kit.writeFile(cs_fileName, makeTable({}, {}, "0001"));
	// The version error carries the file name; once the file is removed the same chain fails with
	// not found.
	EXPECT_FATAL(runProjectInitializeChain(), "[system/camera_table.xml] unknown version tag 0001, path=[");
	m_kit.removeFile(cs_fileName);
	EXPECT_FATAL(runProjectInitializeChain(), "[system/camera_table.xml] not found");
}

TEST(CameraTableZoom, fractionsAndPinchesStayWithinTheZoomBounds)
{
	// An entry filled by hand: zoom from 4 to 12, rate 2, with no file read.
	CameraTableEntry entry;
	entry.minimumZoom = 4.0f;
	entry.maximumZoom = 12.0f;
	entry.zoomRate = 2.0f;

	EXPECT_FLOAT_EQ(CameraTable::getZoomForFraction(entry, 0.0f), 4.0f);
	// A fraction maps linearly onto the bounds: 4 + 0.25 × 8 = 6.
	EXPECT_FLOAT_EQ(CameraTable::getZoomForFraction(entry, 0.25f), 6.0f);
	EXPECT_FLOAT_EQ(CameraTable::getZoomForFraction(entry, 1.0f), 12.0f);

	EXPECT_FLOAT_EQ(CameraTable::getFractionForZoom(entry, 6.0f), 0.25f);
	EXPECT_FLOAT_EQ(CameraTable::getFractionForZoom(entry, 1.0f), 0.0f);
	// Zooms outside the bounds clamp the fraction to 0 or 1.
	EXPECT_FLOAT_EQ(CameraTable::getFractionForZoom(entry, 30.0f), 1.0f);

	// The delta is scaled by the rate: 8 + 1.5 × 2 = 11, while 8 + 6 = 14 clamps to 12 and 8 − 6 =
	// 2 clamps to 4.
	EXPECT_FLOAT_EQ(CameraTable::applyZoomDelta(entry, 8.0f, 1.5f), 11.0f);
	EXPECT_FLOAT_EQ(CameraTable::applyZoomDelta(entry, 8.0f, 3.0f), 12.0f);
	EXPECT_FLOAT_EQ(CameraTable::applyZoomDelta(entry, 8.0f, -3.0f), 4.0f);

	// Bounds that leave no room answer the middle of the slider.
	entry.maximumZoom = 4.0f;
	// With equal or inverted bounds the fraction is 0.5 whatever the zoom.
	EXPECT_EQ(CameraTable::getFractionForZoom(entry, 4.0f), 0.5f);
	EXPECT_EQ(CameraTable::getFractionForZoom(entry, 9.0f), 0.5f);
	entry.maximumZoom = 2.0f;
	EXPECT_EQ(CameraTable::getFractionForZoom(entry, 3.0f), 0.5f);

	// Bounds a file gives the wrong way round are no precondition broken: the lower bound is
	// tested first, then the upper.
	entry.minimumZoom = 12.0f;
	entry.maximumZoom = 4.0f;
	// 8, and 8 + 1 × 2 = 10, both fall under the lower bound and end at 12, with no upper clamp
	// after; 20 passes the lower test and drops to 4.
	EXPECT_FLOAT_EQ(CameraTable::applyZoomDelta(entry, 8.0f, 0.0f), 12.0f);
	EXPECT_FLOAT_EQ(CameraTable::applyZoomDelta(entry, 8.0f, 1.0f), 12.0f);
	EXPECT_FLOAT_EQ(CameraTable::applyZoomDelta(entry, 20.0f, 0.0f), 4.0f);
	EXPECT_EQ(CameraTable::getFractionForZoom(entry, 8.0f), 0.5f);
}
