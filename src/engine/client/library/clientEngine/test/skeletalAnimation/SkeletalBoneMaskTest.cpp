/*
 * Tests that a bone mask fetched through SkeletalBoneMaskList holds each name its file lists once,
 * matched by exact case. It also checks that an unknown version tag is fatal and that a version
 * form without data throws a format error. A missing file gives an empty mask that keeps the
 * requested name, reads the default file and warns. Fetching with no fixture, before any install,
 * is fatal.
 */
#include "SkeletalTestKit.h"

#include "shared/skeletalAnimation/SkeletalBoneMask.h"
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"

#include "shared/core/Exception.h"

#include <memory>

using namespace SkeletalTestKit;

TEST_F(SkeletalTest, MasksHoldTheirNamesAsWritten)
{
	write("skeletalmask/empty.msk", maskFile({}));
	// "spine" is listed twice but counts once, so four names give three bones, and "Arm" keeps its
	// capital.
	write("skeletalmask/upper.msk", maskFile({"spine", "head", "spine", "Arm"}));

	std::shared_ptr<SkeletalBoneMask const> const empty = SkeletalBoneMaskList::fetch(CrcString("skeletalmask/empty.msk"));
	EXPECT_EQ(empty->getNumberOfBones(), 0);
	EXPECT_FALSE(empty->containsBone(CrcString("root")));
	EXPECT_FALSE(empty->containsBone(CrcString()));

	std::shared_ptr<SkeletalBoneMask const> const upper = SkeletalBoneMaskList::fetch(CrcString("skeletalmask/upper.msk"));
	EXPECT_EQ(upper->getNumberOfBones(), 3);
	EXPECT_TRUE(upper->containsBone(CrcString("spine")));
	EXPECT_TRUE(upper->containsBone(CrcString("head")));
	EXPECT_TRUE(upper->containsBone(CrcString("Arm")));
	// Lookups compare names exactly: "arm" and "Spine" differ from the stored "Arm" and "spine".
	EXPECT_FALSE(upper->containsBone(CrcString("arm")));
	EXPECT_FALSE(upper->containsBone(CrcString("Spine")));
	// The repeated "spine" draws no warning.
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(SkeletalTest, MaskFilesOfAnotherVersionOrWithoutDataFail)
{
	write("skeletalmask/v1.msk", maskFile({"spine"}, "0001"));
	EXPECT_FATAL(SkeletalBoneMaskList::fetch(CrcString("skeletalmask/v1.msk")), "unknown version tag 0001");
	// The version form holds no chunk at all, so reading it throws a FormatErrorException rather
	// than raising a fatal.
	write("skeletalmask/nodata.msk", DataFileBuilder().form("SKMK").form("0000").end().end());
	EXPECT_THROW(SkeletalBoneMaskList::fetch(CrcString("skeletalmask/nodata.msk")), FormatErrorException);
}

TEST_F(SkeletalTest, AMissingMaskIsTheEmptyDefault)
{
	std::shared_ptr<SkeletalBoneMask const> const missing = SkeletalBoneMaskList::fetch(CrcString("skeletalmask/missing.msk"));
	EXPECT_STREQ(missing->getName().getString(), "skeletalmask/missing.msk");
	// The mask answers to the name asked for, while its file name is the list's default.
	EXPECT_STREQ(missing->getFileName().getString(), SkeletalBoneMaskList::cms_defaultFileName);
	EXPECT_TRUE(errors.hasWarningContaining("skeletalmask/missing.msk which does not exist, fetching default file resource skeletalmask/defaultskeletalbonemask.msk"));
	EXPECT_EQ(missing->getNumberOfBones(), 0);
}

TEST(SkeletalBoneMaskListTest, FetchBeforeInstallIsFatal)
{
	// This test uses no fixture, so the fetch runs before the list is installed.
	ScopedThrowingErrorHandler const errors;
	EXPECT_FATAL(SkeletalBoneMaskList::fetch(CrcString("skeletalmask/a.msk")), "not installed");
}
