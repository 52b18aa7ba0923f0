/*
 * Tests how TextureTemplateList turns a file name into a template and a Texture, using the
 * TextureTest fixture from TextureTestKit. Files are written into the kit's store, most tests call
 * the fixture's install first, and fetches go through fetchTexture or TextureTemplateList::fetch.
 * The tests fix how an extension selects a template kind and how a missing file is read from its
 * kind's default file under its own name. They also check that fetches share one template while
 * making a new Texture each time, and what the null renderer reports for size and memory.
 */
#include "TextureTestKit.h"

#include "shared/graphics/GraphicsData.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplate.h"

#include "shared/data/Tag.h"
#include "shared/resource/ResourceListManager.h"
#include "shared/setup/SetupClientEngine.h"

#include "starterDataKit/TextureKitFiles.h"

#include <string>

namespace TextureTemplateListTestNamespace
{
	typedef TextureKitFiles::DdsFile DdsFile;

	// The factory passed to registerExtension, building a DdsTextureTemplate for the given file
	// name.
	std::shared_ptr<TextureTemplate> makeDdsTemplate(CrcString const & fileName)
	{
		return std::make_shared<DdsTextureTemplate>(fileName);
	}

	// A 32-bit DDS file of the size, its pixels all one byte.
	std::string makeDds(uint32 const width, uint32 const height)
	{
		DdsFile file;
		file.width = width;
		file.height = height;
		// The size is computed in size_t so width * height * 4 does not wrap in 32 bits.
		file.data.assign(static_cast<size_t>(width) * height * 4, '\x55');
		return file.write();
	}

	// The tail of the warning given when a missing file is read from the DDS default.
	char const * const cms_readsTheDefault = "fetching default file resource texture/defaulttexture.dds";
}

using namespace TextureTemplateListTestNamespace;

TEST_F(TextureTest, theExtensionIsTheTextAfterTheLastFullStopComparedExactly)
{
	install();
	kit.writeFile("texture/stone.DDS", makeDds(4, 4));
	// The comparison is exact, so "DDS" is not the registered "dds". "texture/stone" has no full
	// stop and so is its own extension, which is not registered.
	EXPECT_FALSE(fetchTexture("texture/stone.DDS"));
	EXPECT_FALSE(fetchTexture("texture/stone"));
	// A name without a full stop is its own extension: "dds" is a name of the DDS kind.
	EXPECT_TRUE(fetchTexture("dds"));
	// No file named dds exists, so it is read from the default with a warning.
	EXPECT_EQ(errors.countWarningsContaining("file resource dds which does not exist, " + std::string(cms_readsTheDefault)), 1u);

	// The full stop of a directory counts when the file's own name has none.
	TextureTemplateList::registerExtension("v2/stone", makeDdsTemplate, CrcString("texture/black.dds"));
	kit.writeFile("texture.v2/stone", makeDds(2, 2));
	std::shared_ptr<Texture> const texture = fetchTexture("texture.v2/stone");
	ASSERT_TRUE(texture);
	EXPECT_EQ(texture->getWidth(), 2);
	// Only the warning from fetching "dds"; the v2/stone fetch added none.
	EXPECT_EQ(errors.warnings().size(), 1u);
}

TEST_F(TextureTest, aMissingFileIsReadFromTheDefaultUnderItsOwnNameAndWarnsAtEveryFetch)
{
	install();
	std::shared_ptr<TextureTemplate const> const first = TextureTemplateList::fetch(CrcString("texture/missing.dds"));
	ASSERT_TRUE(first);
	EXPECT_EQ(first->getName(), CrcString("texture/missing.dds"));
	EXPECT_EQ(first->getFileName(), CrcString("texture/defaulttexture.dds"));
	EXPECT_EQ(errors.countWarningsContaining("dds::fetch: file resource <null> specifies file resource texture/missing.dds which does not exist, " + std::string(cms_readsTheDefault)), 1u);

	std::shared_ptr<TextureTemplate const> const second = TextureTemplateList::fetch(CrcString("texture/missing.dds"));
	EXPECT_EQ(second, first);
	// The same template is returned, yet the default warning is given again, two in all.
	EXPECT_EQ(errors.countWarningsContaining(cms_readsTheDefault), 2u);
	EXPECT_EQ(first->createTexture()->getName(), CrcString("texture/missing.dds"));
}

TEST_F(TextureTest, eachFetchOfATextureMakesANewTextureOfTheOneTemplate)
{
	install();
	std::shared_ptr<Texture> const first = fetchTexture("texture/black.dds");
	std::shared_ptr<Texture> const second = fetchTexture("texture/black.dds");
	ASSERT_TRUE(first && second);
	// Two Texture objects sharing one template.
	EXPECT_NE(first, second);
	EXPECT_EQ(first->getTemplate(), second->getTemplate());
	EXPECT_FALSE(first->isRenderTarget());
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(TextureTest, aSecondRegistrationOfAnExtensionKeepsTheFirst)
{
	install();
	TextureTemplateList::registerExtension("dds", makeDdsTemplate, CrcString("texture/black.dds"));
	// The second registration's black.dds default is ignored, so the missing file is still read
	// from defaulttexture.dds.
	EXPECT_TRUE(TextureTemplateList::fetch(CrcString("texture/missing.dds")));
	EXPECT_EQ(errors.countWarningsContaining(cms_readsTheDefault), 1u);
}

TEST_F(TextureTest, fetchingBeforeAnyKindIsRegisteredIsFatal)
{
	kit.installEngine();
	TextureTemplateList::install();
	// The list is installed, but no kind is registered, so a fetch is fatal.
	EXPECT_FATAL(TextureTemplateList::fetch(CrcString("texture/black.dds")), "not installed");
}

TEST_F(TextureTest, aKindsDefaultFileMustExistWhenItIsInstalled)
{
	kit.removeFile("texture/defaulttexture.pvr");
	kit.installEngine();
	TextureTemplateList::install();
	// DDS installs without trouble; only the PVR kind lacks its default file.
	DdsTextureTemplate::install();
	EXPECT_FATAL(PvrTextureTemplate::install(), "pvr: texture/defaulttexture.pvr must exist as a fallback resource, but could not be found");
}

TEST_F(TextureTest, withoutARendererAStaticTextureIsNotLoadedAndHasNoSize)
{
	// With R_none the texture is created but never loaded, so every size reads 0.
	install(R_none);
	std::shared_ptr<Texture> const texture = fetchTexture("texture/black.dds");
	ASSERT_TRUE(texture);
	EXPECT_FALSE(texture->isLoaded());
	EXPECT_EQ(texture->getWidth(), 0);
	EXPECT_EQ(texture->getHeight(), 0);
	EXPECT_EQ(texture->getMemorySize(), 0);
}

TEST_F(TextureTest, anEmptyDdsFileIsFatal)
{
	install();
	kit.writeFile("texture/empty.dds", "");
	EXPECT_FATAL(fetchTexture("texture/empty.dds"), "texture/empty.dds is 0 bytes");
}

// The null renderer reads the size where a DDS header keeps it, whatever the file is, and the
// data count the file's length.
TEST_F(TextureTest, onTheNullRendererATextureAnswersTheSizeAtTheDdsOffsets)
{
	install();
	// Counts are taken first, so only this test's additions are measured.
	int const countBefore = Graphics::InstanceCollector<Graphics::StaticTextureData>::getNumberOfInstances();
	int const bytesBefore = Graphics::InstanceCollector<Graphics::StaticTextureData>::getTotalSize();

	std::string dds = makeDds(16, 8);
	// Padded to 4096 bytes, so the memory size is the file length, not the 16 * 8 * 4 = 512 pixel
	// bytes.
	dds.resize(4096, '\0');
	kit.writeFile("texture/sized.dds", dds);
	TextureKitFiles::PvrFile pvr;
	pvr.width = 64;
	pvr.height = 32;
	pvr.mipmapCount = 5;
	pvr.data.assign(2048, '\0');
	kit.writeFile("texture/sized.pvr", pvr.write());
	// Only 12 bytes, too short to reach the width and height fields, so both read 0.
	kit.writeFile("texture/short.dds", std::string("DDS \x7c\0\0\0\x07\x10\0\0", 12));

	std::shared_ptr<Texture> const ddsTexture = fetchTexture("texture/sized.dds");
	EXPECT_FALSE(ddsTexture->isLoaded());
	EXPECT_EQ(ddsTexture->getWidth(), 16);
	EXPECT_EQ(ddsTexture->getHeight(), 8);
	EXPECT_EQ(ddsTexture->getMemorySize(), 4096);
	EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticTextureData>::getNumberOfInstances(), countBefore + 1);
	EXPECT_EQ(Graphics::InstanceCollector<Graphics::StaticTextureData>::getTotalSize(), bytesBefore + 4096);

	// A PVR header keeps the mipmap count at 12 and the pixel type at 16.
	std::shared_ptr<Texture> const pvrTexture = fetchTexture("texture/sized.pvr");
	EXPECT_EQ(pvrTexture->getHeight(), 5);
	EXPECT_EQ(pvrTexture->getWidth(), 0x8019);

	std::shared_ptr<Texture> const shortTexture = fetchTexture("texture/short.dds");
	EXPECT_EQ(shortTexture->getWidth(), 0);
	EXPECT_EQ(shortTexture->getHeight(), 0);
}

// A reset reads every live template again; textures already made answer the new data.
TEST_F(TextureTest, aResetReloadsTheTemplatesUnderTheTexturesMadeBefore)
{
	install();
	kit.writeFile("texture/changing.dds", makeDds(4, 4));
	std::shared_ptr<Texture> const texture = fetchTexture("texture/changing.dds");
	EXPECT_EQ(texture->getWidth(), 4);
	kit.writeFile("texture/changing.dds", makeDds(8, 2));
	// The file was rewritten as 8 x 2 before the reload.
	ResourceListManager::reloadAll();
	EXPECT_EQ(texture->getWidth(), 8);
	EXPECT_EQ(texture->getHeight(), 2);
}

// A PVR template read from the default file in place of a missing one reloads from the
// default: reading the missing name alone would end the program at every reset.
TEST_F(TextureTest, aPvrTemplateReadInPlaceOfAMissingFileSurvivesAReset)
{
	install();
	std::shared_ptr<Texture> const texture = fetchTexture("texture/missing.pvr");
	ASSERT_TRUE(texture);
	EXPECT_EQ(texture->getHeight(), 0);   // the default file's mipmap count
	// The reload must read the default again rather than the missing name.
	ResourceListManager::reloadAll();
	EXPECT_EQ(texture->getName(), CrcString("texture/missing.pvr"));
	EXPECT_TRUE(errors->fatals.empty());
}

TEST_F(TextureTest, theSetUpsInitializeChainSetsTheBlackTextureForDiffuseEmissiveAndMain)
{
	kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	// No default texture before the initialize chain runs.
	EXPECT_FALSE(Graphics::getDefaultTexture(makeTag("DIFF")));

	SetupSharedEngine::runInitializeChainAndCall(nullptr);
	std::shared_ptr<Texture> const diffuse = Graphics::getDefaultTexture(makeTag("DIFF"));
	ASSERT_TRUE(diffuse);
	EXPECT_EQ(diffuse->getName(), CrcString("texture/black.dds"));
	EXPECT_EQ(diffuse->getWidth(), 1);
	// DIFF, EMIS and MAIN share one texture object; SPEC stays unset.
	EXPECT_EQ(Graphics::getDefaultTexture(makeTag("EMIS")), diffuse);
	EXPECT_EQ(Graphics::getDefaultTexture(makeTag("MAIN")), diffuse);
	EXPECT_FALSE(Graphics::getDefaultTexture(makeTag("SPEC")));
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(TextureTest, bytesPerTexelOfTheFourFormats)
{
	// Formats 0 to 3 take 1, 4, 8 and 16 bytes; any other value is fatal.
	EXPECT_EQ(Texture::getBytesPerTexel(0), 1);
	EXPECT_EQ(Texture::getBytesPerTexel(1), 4);
	EXPECT_EQ(Texture::getBytesPerTexel(2), 8);
	EXPECT_EQ(Texture::getBytesPerTexel(3), 16);
	EXPECT_FATAL(Texture::getBytesPerTexel(4), "unknown texture format");
	EXPECT_FATAL(Texture::getBytesPerTexel(-1), "unknown texture format");
}
