#include "shared/setup/SetupClientProject.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/utility/VendorCategoryTable.h"
#include "shared/utility/WearableImageAtlasTable.h"
#include "shared/validation/PlatinumVendorValidator.h"
#include "shared/validation/TextDisplayWidthValidator.h"
#include "shared/validation/VendorCategoryValidator.h"
#include "shared/validation/WearableImageAtlasValidator.h"

#include "shared/objectAction/BarkObjectAction.h"
#include "shared/objectAction/CutsceneObjectAction.h"
#include "shared/objectAction/ItemPurchaseConfirmationWindowObjectAction.h"
#include "shared/objectAction/ShowPlatinumVendorWindowObjectAction.h"
#include "shared/validation/ClientFileResourceExistsValidator.h"

#include "../core/ProjectChainTestKit.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/objectAction/ObjectActionFactory.h"

#include "clientTestSupport/ClientSetUpInstalls.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiTextInstalls.h"
#include "starterDataKit/StoreKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace ClientValidatorsTestNamespace
{
	// "itemName" is checked in the kit's "body" style at one pixel, so that every text of
	// two or more characters needs more lines than one; "itemDescription" has a style but no
	// width, and "missionName" nothing at all.
	char const * const cs_configuration =
		"[ClientProject/ClientTextDisplayWidthValidator]\n"
		"itemName_largestTextStyle=body\n"
		"itemName_maximumWidth=1\n"
		"itemDescription_largestTextStyle=body\n"
		"itemDescription_maximumWidth=0\n";

	// The game library's checks through their forwarders, with the client's implementations
	// installed by the set-up over a kit with a vendor category, an offer and a wearable atlas.
	class ClientValidatorsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine(SetupSharedEngine::Data(), cs_configuration);
			// The textures first, as the client engine's set-up installs them: the kit's button
			// style shows one.
			GraphicsInstalls::installTextures(nullptr);
			UiTextInstalls::installTextAndStyles();
			InitializeChain::run();
			ImageAtlasList::install();
			ProjectInitializeChain::install();
			m_kit.writeFile(VendorCategoryTable::cms_fileName, DataFileBuilder().form("VCTT").form("0001").chunk("DATA").str("a").str("A").str("").str("").end().end().end().toIff());
			m_kit.writeFile(PlatinumVendorTable::cms_fileName, DataFileBuilder().form("PLVT").form("0000").chunk("DATA").str("gems").str("").str("").str("").str("").str("").end().end().end().toIff());
			// The action points' vendor is read through a vendor list these checks do without.
			m_kit.removeFile(StoreKitFiles::cms_actionPointVendorName);
			m_kit.writeFile(WearableImageAtlasTable::cms_fileName, DataFileBuilder().form("WIAT").chunk("0000").str("ui/atlas/wear.iat").end().end().toIff());
			// The game library's kinds that the set-up replaces.
			ClientSetUpInstalls::installReplacedGameKinds();
			SetupClientProject::install();
			runProjectInitializeChain();
			m_errors.clear();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace ClientValidatorsTestNamespace;

TEST_F(ClientValidatorsTest, eachPartOfACategoryPathIsCheckedAndAnUnknownPartWarnsOnce)
{
	std::string const path = "a/b";
	for (char const * const part : {"a", "b"})
		VendorCategoryValidator::validate(CrcString(part), CrcString("vendor/smith.vnd"), path);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("vendor/smith.vnd: Invalid vendor category 'b' for a/b"), 1u);
}

TEST_F(ClientValidatorsTest, anUnknownPlatinumVendorKeyWarns)
{
	PlatinumVendorValidator::validate(CrcString("gems"), CrcString("object/chest.obt"));
	EXPECT_TRUE(m_errors.warnings().empty());
	PlatinumVendorValidator::validate(CrcString("boots"), CrcString("object/chest.obt"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("'object/chest.obt' specifies unknown key: 'boots'"), 1u);
}

TEST_F(ClientValidatorsTest, theInterfaceActionsCheckTheirFilesAndVendorKeysThroughTheClientsChecks)
{
	ClientFileResourceExistsValidator::install();
	BarkObjectAction::install();
	CutsceneObjectAction::install();
	ItemPurchaseConfirmationWindowObjectAction::install();
	ShowPlatinumVendorWindowObjectAction::install();
	m_kit.writeFile("bark/hello.brk", "any bytes");
	CrcString const owner("object/chest.obt");

	// Each empty file name of the editor's new actions is a missing file, once.
	for (auto const & [kind, count] : {std::make_pair("BarkObjectAction", 1u), std::make_pair("CutsceneObjectAction", 1u),
			 std::make_pair("ItemPurchaseConfirmationWindowObjectAction", 2u)})
	{
		SCOPED_TRACE(kind);
		m_errors.clear();
		ObjectActionFactory::createByName(kind)->validate(owner, nullptr);
		EXPECT_EQ(m_errors.warnings().size(), count);
		EXPECT_EQ(m_errors.countWarningsContaining("object/chest.obt references missing file resource ''"), count);
	}
	// A bark whose file exists passes; the vendor window's key goes to the platinum vendor table.
	DataFileBuilder forms;
	forms.form("ACTL").form("BAOA").chunk("0000").str("bark/hello.brk").end().end()
		.form("SPVW").chunk("0000").str("gems").str("").end().end()
		.form("SPVW").chunk("0000").str("boots").str("").end().end().end();
	std::string const bytes = forms.toIff();
	ObjectAction::List actions;
	ObjectActionFactory::readObjectActions(actions, *DataFileReadInterface::openFromMemory("object/chest.obt", bytes.data(), static_cast<int32>(bytes.size())));
	ASSERT_EQ(actions.size(), 3u);
	m_errors.clear();
	for (std::shared_ptr<ObjectAction const> const & action : actions)
		action->validate(owner, nullptr);
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("'object/chest.obt' specifies unknown key: 'boots'"), 1u);
}

TEST_F(ClientValidatorsTest, onlyAFieldWithAStyleAndAWidthIsCheckedForItsLines)
{
	TextDisplayWidthValidator::validate("Long sword", CrcString("item/sword.itm"), "itemDescription");
	TextDisplayWidthValidator::validate("Long sword", CrcString("item/sword.itm"), "missionName");
	EXPECT_TRUE(m_errors.warnings().empty());

	TextDisplayWidthValidator::validate("{#ff0000}Long sword", CrcString("item/sword.itm"), "itemName");
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("item/sword.itm: itemName text(Long sword) requires too many lines ("), std::string::npos) << m_errors.warnings()[0];
	EXPECT_NE(m_errors.warnings()[0].find("/1) at max width 1"), std::string::npos) << m_errors.warnings()[0];
}

TEST_F(ClientValidatorsTest, aWearableFetchingAnAtlasMissingFromTheTableWarns)
{
	// A template that fetches no atlas.
	WearableImageAtlasValidator::begin();
	WearableImageAtlasValidator::end(CrcString("object/plain.obt"));
	EXPECT_TRUE(m_errors.warnings().empty());

	// One that fetches a listed atlas and one that is not listed (both missing files, so the
	// list warns for each; only the unlisted one is the check's).
	WearableImageAtlasValidator::begin();
	ImageAtlasList::fetch(CrcString("ui/atlas/wear.iat"));
	ImageAtlasList::fetch(CrcString("ui/atlas/other.iat"));
	m_errors.clear();
	WearableImageAtlasValidator::end(CrcString("object/hat.obt"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("(object/hat.obt) uses image atlas (ui/atlas/other.iat) not in WearableImageAtlasTable."), 1u);

	// Tracking stopped: a later fetch is not checked.
	ImageAtlasList::fetch(CrcString("ui/atlas/third.iat"));
	EXPECT_TRUE(ImageAtlasList::getFetchedFileNames().empty());
}

TEST_F(ClientValidatorsTest, afterTheExitChainEveryForwarderDoesNothing)
{
	ExitChain::run();
	m_errors.clear();
	VendorCategoryValidator::validate(CrcString("b"), CrcString("vendor/smith.vnd"), "b");
	PlatinumVendorValidator::validate(CrcString("boots"), CrcString("object/chest.obt"));
	TextDisplayWidthValidator::validate("Long sword", CrcString("item/sword.itm"), "itemName");
	WearableImageAtlasValidator::begin();
	WearableImageAtlasValidator::end(CrcString("object/hat.obt"));
	EXPECT_TRUE(m_errors.warnings().empty());
}
