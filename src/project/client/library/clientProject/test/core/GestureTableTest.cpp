/*
 * Checks the gesture table against a GEST tree built in memory. makeTable writes one SHAK chunk
 * for the shake action and one DATA chunk per swipe. The fixture writes that tree under the
 * table's name before it installs the engine, the initialize chain and the table, and the first
 * test reads answers without running the chain. describe turns a swipe lookup into "kind name" for
 * comparison. Rerunning the chain rereads the file, and the exit chain in TearDown empties the
 * table between tests.
 */
#include "shared/core/GestureTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "ProjectChainTestKit.h"

#include "shared/core/CallChain.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GestureTableTestNamespace
{
	char const * const cs_gestureFileName = "system/gesture_table.xml";

	struct Swipe
	{
		int32 touchCount;
		int32 direction;
		int32 kind;
		char const * name;
	};

	// Each chunk is closed by its own end(); the two final end() calls close the version form and
	// then the GEST form. The default version "0001" is the one the table accepts.
	std::string makeTable(int32 const shakeKind, char const * const shakeName, std::vector<Swipe> const & swipes, std::string const & version = "0001")
	{
		DataFileBuilder tree;
		tree.form("GEST").form(version).chunk("SHAK").i32(shakeKind).str(shakeName).end();
		for (Swipe const & swipe : swipes)
			tree.chunk("DATA").i32(swipe.touchCount).i32(swipe.direction).i32(swipe.kind).str(swipe.name).end();
		tree.end().end();
		return tree.toIff();
	}

	// "kind name" of a swipe's action, "none" without one.
	std::string describe(int32 const touchCount, int32 const direction)
	{
		GestureTable::Action const * const action = GestureTable::getGestureAction(touchCount, direction);
		return action ? std::to_string(action->kind) + " " + action->name.getStdString() : "none";
	}

	class GestureTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Key (2, 0) appears twice, so the later "point" must replace "wave". Kinds 7 and -3
			// are there to be clamped.
			m_kit.writeFile(cs_gestureFileName, makeTable(7, "shrug", {
				{2, 0, 0, "wave"},
				{3, 6, 7, "cheer"},
				{2, 4, -3, "bow"},
				{2, 0, 0, "point"},
			}));
			m_kit.installEngine();
			ProjectInitializeChain::install();
			GestureTable::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace GestureTableTestNamespace;

TEST_F(GestureTableTest, loadsAtInstallWithKindsClampedAndTheLaterSwipeOfAKeyWinning)
{
	// Shake kind 7 reads back as K_emote, while the swipe kinds 7 and -3 below read back as 0.
	EXPECT_EQ(GestureTable::getShakeAction().kind, GestureTable::K_emote);
	EXPECT_EQ(GestureTable::getShakeAction().name.getStdString(), "shrug");
	EXPECT_EQ(describe(2, 0), "0 point");
	EXPECT_EQ(describe(3, 6), "0 cheer");
	EXPECT_EQ(describe(2, 4), "0 bow");
	// Keys compare on both halves: neither a swapped pair nor another direction matches.
	EXPECT_EQ(describe(6, 3), "none");
	EXPECT_EQ(describe(2, 6), "none");
	EXPECT_EQ(describe(1, 0), "none");
	// Neither the duplicate key nor the clamped kinds raise a warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(GestureTableTest, eachRunStartsFromAnEmptyTableAndTheExitChainEmptiesIt)
{
	// Nothing of SetUp's table survives the rerun: key (2, 0) is gone, and the shake name written
	// empty reads back empty.
	m_kit.writeFile(cs_gestureFileName, makeTable(0, "", {{1, 2, 0, "dance"}}));
	runProjectInitializeChain();
	EXPECT_EQ(describe(2, 0), "none");
	EXPECT_EQ(describe(1, 2), "0 dance");
	EXPECT_TRUE(GestureTable::getShakeAction().name.isEmpty());

	ExitChain::run();
	EXPECT_EQ(describe(1, 2), "none");
}

TEST_F(GestureTableTest, anUnknownVersionOrAMissingShakeIsRefused)
{
	m_kit.writeFile(cs_gestureFileName, makeTable(0, "", {}, "0000"));
	EXPECT_FATAL(runProjectInitializeChain(), "[system/gesture_table.xml] unknown version tag 0000, path=[");

	// A GEST tree without a SHAK chunk throws, and the DATA entry that follows it is not kept.
	m_kit.writeFile(cs_gestureFileName, DataFileBuilder().form("GEST").form("0001").chunk("DATA").i32(1).i32(0).i32(0).str("wave").end().end().end().toIff());
	EXPECT_ANY_THROW(runProjectInitializeChain());
	EXPECT_EQ(describe(1, 0), "none");
}
