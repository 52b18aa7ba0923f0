/*
 * Checks CameraFlags, four switches for hiding the HUD and disabling user camera adjustment,
 * motion and interaction. Flags are raised with setters and read through the inverted is...Visible
 * and is...Enabled getters. Merging gives their union, != compares all four, and clear lowers them
 * all. The form is FORM "CFLG" with a version chunk of four one-byte values. It reads hand-made
 * bytes, writes named fields, and survives a round trip through both IFF and XML. An unknown
 * version is fatal, and a DataEncoder carries the same four names for the editor.
 */
#include "shared/clientEffect/CameraFlags.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace CameraFlagsTestNamespace
{
	// Ordered as hide HUD, disable camera adjustment, disable motion, disable interaction. True
	// means the flag is raised.
	typedef std::array<bool, 4> Flags;

	// Only raises flags, so a false entry keeps the default.
	CameraFlags make(Flags const & flags)
	{
		CameraFlags result;
		if (flags[0])
			result.setHideHud();
		if (flags[1])
			result.setDisableUserCameraAdjustment();
		if (flags[2])
			result.setDisableUserMotion();
		if (flags[3])
			result.setDisableUserInteraction();
		return result;
	}

	Flags read(CameraFlags const & flags)
	{
		// Each getter is negated so that true means raised, matching the order used by make.
		return Flags{!flags.isHudVisible(), !flags.isUserCameraAdjustmentEnabled(), !flags.isUserMotionEnabled(), !flags.isUserInteractionEnabled()};
	}

	// The form laid out by hand: FORM "CFLG", CHUNK <version>, four one-byte bools.
	std::string handMade(char const * const version, int8 const hud, int8 const camera, int8 const motion, int8 const interaction)
	{
		// The fields are written without names, so the reader must not depend on them.
		DataFileBuilder tree;
		tree.form("CFLG").chunk(version).i8(hud).i8(camera).i8(motion).i8(interaction).end().end();
		return tree.toIff();
	}

	CameraFlags readBytes(std::string const & bytes)
	{
		// The same reader takes the tree both as IFF and as XML (see the round trip below).
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/flags.dat", bytes.data(), static_cast<int32>(bytes.size()));
		CameraFlags flags;
		flags.read(*reader);
		return flags;
	}

	class CameraFlagsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestEngine::installWithoutObjectSystems();
		}

		void TearDown() override
		{
			// Undoes the engine install done in SetUp.
			SetupSharedEngine::remove();
		}

		ScopedThrowingErrorHandler m_errors;
	};
}

using namespace CameraFlagsTestNamespace;

// A plain TEST: merging and comparing need no engine and no error handler.
TEST(CameraFlags, mergingGivesTheUnionFlagByFlagAndAnyDifferenceIsAChange)
{
	struct Case
	{
		Flags first;
		Flags second;
		Flags merged;
	};
	Case const cases[] = {
		{{false, false, false, false}, {false, false, false, false}, {false, false, false, false}},
		{{true, false, false, false}, {false, false, false, false}, {true, false, false, false}},
		{{true, false, true, false}, {false, true, false, true}, {true, true, true, true}},
		{{false, true, false, false}, {false, true, false, true}, {false, true, false, true}},
	};
	for (Case const & c : cases)
	{
		CameraFlags flags = make(c.first);
		flags.merge(make(c.second));
		EXPECT_EQ(read(flags), c.merged);
		// != is true only when the merge changed something. In the last case, interaction is added
		// and camera adjustment was already raised, so it counts as a change.
		EXPECT_EQ(flags != make(c.first), c.merged != c.first);
	}

	for (int index = 0; index < 4; ++index)
	{
		Flags one{false, false, false, false};
		one[static_cast<size_t>(index)] = true;
		EXPECT_TRUE(make(one) != CameraFlags()) << index;
		CameraFlags cleared = make(one);
		// Clearing any single raised flag brings the value back to the default.
		cleared.clear();
		EXPECT_FALSE(cleared != CameraFlags()) << index;
	}
}

TEST_F(CameraFlagsTest, theFormReadsHandMadeBytesAndWritesThemBackUnderTheirNames)
{
	// The motion byte is 7. Any nonzero byte reads as raised, and writing it back gives 1.
	CameraFlags const flags = readBytes(handMade("0000", 1, 0, 7, 0));
	// Any byte but 0 is set.
	EXPECT_EQ(read(flags), (Flags{true, false, true, false}));

	DataFileBuilderWriter writer;
	flags.write(writer);
	DataFileBuilder expected;
	// Written fields carry these names; hand-made input does not need them.
	expected.form("CFLG").chunk("0000").i8(1, "hide hud").i8(0, "disable user camera adjustment").i8(1, "disable user motion").i8(0, "disable user interaction").end().end();
	EXPECT_EQ(writer.getTree().describe(), expected.describe());
	for (Flags const & value : {Flags{false, true, false, true}, Flags{true, true, true, true}})
	{
		DataFileBuilderWriter again;
		make(value).write(again);
		EXPECT_EQ(read(readBytes(again.getTree().toIff())), value);
		// Both encodings read back to the same flags.
		EXPECT_EQ(read(readBytes(again.getTree().toXml())), value);
	}
}

TEST_F(CameraFlagsTest, anotherVersionIsFatal)
{
	// The fatal report comes from reading the version chunk.
	EXPECT_FATAL(readBytes(handMade("0001", 1, 1, 1, 1)), "unknown version tag 0001");
}

TEST_F(CameraFlagsTest, theEditorsEntriesCarryTheFourFlagsByName)
{
	DataEncoder encoder;
	// The encoder's entries use the same names as the written form.
	make(Flags{false, true, true, false}).encode(encoder);
	bool value = true;
	EXPECT_TRUE(encoder.getBoolean("hide hud", value));
	EXPECT_FALSE(value);
	EXPECT_TRUE(encoder.getBoolean("disable user camera adjustment", value));
	EXPECT_TRUE(value);

	// Starting from {false, true, true, false}, raising the HUD flag and lowering motion should
	// give {true, true, false, false}.
	encoder.setBoolean("hide hud", true);
	encoder.setBoolean("disable user motion", false);
	CameraFlags decoded;
	decoded.decode(encoder);
	EXPECT_EQ(read(decoded), (Flags{true, true, false, false}));
}
