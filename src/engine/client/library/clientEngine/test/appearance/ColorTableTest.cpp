/*
 * Tests the colour table, which is empty until the initialize chain runs and is refilled from the
 * file at ColorTable::cms_fileName on each run, IFF or XML alike. Rows keep file order, a lookup
 * returns the first row of a name, and an unknown name returns an empty row with ARGB 0. Only
 * verifyColor warns about an unknown name; an unknown version tag or a missing file is fatal.
 */
#include "AppearanceTestKit.h"

#include "shared/appearance/ColorTable.h"

#include "shared/core/CallChain.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ColorTableTestNamespace
{
	class ColorTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			kit.installEngine();
			// Installing only hooks the table up; nothing is read until InitializeChain::run.
			ColorTable::install();
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// ARGB of the row found, 0 when the name is unknown.
		uint32 find(char const * const name) const
		{
			return ColorTable::findColor(CrcString(name)).color.getArgb();
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

using namespace AppearanceTestKit;
using namespace ColorTableTestNamespace;

// Before any chain run the table is empty, so every lookup finds nothing and verifying warns.
TEST_F(ColorTableTest, lookupsBeforeTheChainRunsFindNothing)
{
	EXPECT_TRUE(ColorTable::getColors().empty());
	EXPECT_EQ(find("white"), 0u);
	ColorTable::verifyColor(CrcString("white"), CrcString("theme/a.thm"));
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_TRUE(errors.hasWarningContaining("WARNING theme/a.thm references unknown color 'white'"));
}

TEST_F(ColorTableTest, rowsKeepFileOrderAndTheFirstOfANameIsFoundInEveryEncoding)
{
	DataFileBuilder const table = colorTable({{"gold", 0xffd4af37u}, {"sky", 0x8087ceebu}, {"gold", 0xff000001u}});
	// The same three rows written as IFF and then XML must load identically.
	for (std::string const & bytes : {table.toIff(), table.toXml()})
	{
		kit.writeFile(ColorTable::cms_fileName, bytes);
		InitializeChain::run();
		ASSERT_EQ(ColorTable::getColors().size(), 3u);
		EXPECT_EQ(ColorTable::getColors()[1].name.getStdString(), "sky");
		EXPECT_EQ(ColorTable::getColors()[2].color.getArgb(), 0xff000001u);
		// "gold" appears twice; the first row's 0xffd4af37 wins over the later 0xff000001.
		EXPECT_EQ(find("gold"), 0xffd4af37u);
		EXPECT_EQ(find("sky"), 0x8087ceebu);
		// A missing name is the empty row: transparent black, and only verifying warns.
		EXPECT_EQ(find("mauve"), 0u);
		EXPECT_TRUE(ColorTable::findColor(CrcString("mauve")).name.isEmpty());
	}
	// Failed lookups by findColor raise no warnings.
	EXPECT_TRUE(errors.warnings().empty());
	ColorTable::verifyColor(CrcString("gold"), CrcString("appearance/a.cmsh"));
	EXPECT_TRUE(errors.warnings().empty());
	ColorTable::verifyColor(CrcString("mauve"), CrcString("appearance/a.cmsh"));
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_TRUE(errors.hasWarningContaining("WARNING appearance/a.cmsh references unknown color 'mauve'"));
}

TEST_F(ColorTableTest, everyRunReadsAfreshAndAnEmptyVersionIsAnEmptyTable)
{
	kit.writeFile(ColorTable::cms_fileName, colorTable({{"gold", 0xffd4af37u}}).toIff());
	InitializeChain::run();
	ASSERT_EQ(ColorTable::getColors().size(), 1u);

	kit.writeFile(ColorTable::cms_fileName, colorTable({}).toXml());
	// The second run replaces the rows instead of adding to them, so the earlier "gold" is gone.
	InitializeChain::run();
	EXPECT_TRUE(ColorTable::getColors().empty());
	EXPECT_EQ(find("gold"), 0u);
}

TEST_F(ColorTableTest, anUnknownVersionOrAMissingFileIsFatal)
{
	kit.writeFile(ColorTable::cms_fileName, colorTable({{"gold", 0xffd4af37u}}, "0001").toIff());
	EXPECT_FATAL(InitializeChain::run(), "unknown version tag 0001");

	kit.removeFile(ColorTable::cms_fileName);
	// Without the file, running the chain throws the fatal report.
	EXPECT_THROW(InitializeChain::run(), FatalReport);
}

TEST_F(ColorTableTest, theKitsTableLoads)
{
	InitializeChain::run();
	EXPECT_FALSE(ColorTable::getColors().empty());
	// The kit's own table has "magenta" as 0xffff00ff.
	EXPECT_EQ(find("magenta"), 0xffff00ffu);
	EXPECT_TRUE(errors.warnings().empty());
}
