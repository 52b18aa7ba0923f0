#include "shared/validation/ClientFileResourceExistsValidator.h"
#include "shared/validation/ClientIconValidator.h"
#include "shared/validation/ClientObjectTemplateValidator.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/data/IconValidator.h"
#include "shared/data/ObjectTemplateValidator.h"
#include "shared/data/Tag.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "starterDataKit/ImageKitFiles.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ClientValidatorsTestNamespace
{
	std::vector<std::string> ms_appearanceLog;

	// An appearance that notes when its object enters and leaves the world.
	class LoggingAppearance : public Appearance
	{
	public:
		using Appearance::Appearance;

		void addToWorld() override
		{
			Appearance::addToWorld();
			ms_appearanceLog.push_back("added");
		}

		void removeFromWorld() override
		{
			Appearance::removeFromWorld();
			ms_appearanceLog.push_back("removed");
		}
	};

	// Form "TAPP" with an empty chunk "DATA".
	class LoggingAppearanceTemplate : public AppearanceTemplate
	{
	public:
		using AppearanceTemplate::AppearanceTemplate;

		std::shared_ptr<Appearance> createAppearance(Object * const owner) const override
		{
			return std::make_shared<LoggingAppearance>(owner);
		}

		static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			reader.enterForm(makeTag("TAPP"));
			reader.enterChunk(makeTag("DATA"));
			reader.exitChunk();
			reader.exitForm();
			return std::make_shared<LoggingAppearanceTemplate>(fileName);
		}
	};

	std::string makeObjectTemplate(char const * const appearanceName)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		if (appearanceName)
			tree.chunk("APPR").i8(1).str(appearanceName).end();
		tree.end().end();
		return tree.toIff();
	}

	class ClientValidatorsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.writeFile("texture/present.dds", "bytes");
			m_kit.writeFile("texture/ui/atlas/present.dds", TextureKitFiles::makeDefaultDds());
			m_kit.writeFile("ui/atlas/present.iat", ImageKitFiles::makeImageAtlas(0, {{"sword", "", 0, 0, 2, 2}, {"shield", "", 2, 0, 2, 2}}));
			m_kit.writeFile("appearance/logging.tap", DataFileBuilder().form("TAPP").chunk("DATA").end().end().toIff());
			m_kit.writeFile("object/with_appearance.obt", makeObjectTemplate("appearance/logging.tap"));
			m_kit.writeFile("object/without_appearance.obt", makeObjectTemplate(nullptr));
			m_kit.installEngine();
			AppearanceTemplateList::assignBinding(makeTag("TAPP"), LoggingAppearanceTemplate::create);
			ClientFileResourceExistsValidator::install();
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			ClientIconValidator::install();
			ClientObjectTemplateValidator::install();
			ms_appearanceLog.clear();
		}

		void TearDown() override
		{
			SetupSharedEngine::remove();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace ClientValidatorsTestNamespace;

TEST_F(ClientValidatorsTest, aMissingFileResourceWarnsWithTheResourceThatNamesIt)
{
	FileResourceExistsValidator::validate(CrcString("texture/present.dds"), CrcString("object/crate.obt"));
	EXPECT_TRUE(m_errors.warnings().empty());

	FileResourceExistsValidator::validate(CrcString("texture/missing.dds"), CrcString("object/crate.obt"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("object/crate.obt references missing file resource 'texture/missing.dds'"), std::string::npos) << m_errors.warnings()[0];
}

TEST_F(ClientValidatorsTest, anIconIdIsLookedUpInItsAtlasAndAMissingAtlasWarnsOnceAndIsNotFetched)
{
	ImageAtlasList::fetchedFileNamesTrackingBegin();
	IconValidator::validate("ui/atlas/present.iat", "sword", CrcString("item/sword.itm"));
	EXPECT_TRUE(m_errors.warnings().empty());

	IconValidator::validate("ui/atlas/present.iat", "axe", CrcString("item/axe.itm"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("item/axe.itm specifies invalid iconId axe for imageSet ui/atlas/present.iat"), std::string::npos) << m_errors.warnings()[0];

	m_errors.clear();
	IconValidator::validate("ui/atlas/missing.iat", "sword", CrcString("item/sword.itm"));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("item/sword.itm specifies invalid image atlas ui/atlas/missing.iat"), std::string::npos) << m_errors.warnings()[0];
	EXPECT_EQ(ImageAtlasList::FileNames{CrcString("ui/atlas/present.iat")}, ImageAtlasList::getFetchedFileNames());
}

TEST_F(ClientValidatorsTest, anObjectTemplateIsCheckedInTheWorldOnlyWhenItsObjectHasAnAppearance)
{
	ObjectTemplateValidator::validate(*ObjectTemplateList::fetch(CrcString("object/without_appearance.obt")));
	EXPECT_TRUE(ms_appearanceLog.empty());

	ObjectTemplateValidator::validate(*ObjectTemplateList::fetch(CrcString("object/with_appearance.obt")));
	EXPECT_EQ(ms_appearanceLog, (std::vector<std::string>{"added", "removed"}));
	EXPECT_TRUE(m_errors.warnings().empty());
}
