/*
 * Tests SetupClientEngine::install on top of a shared engine installed from a TestDataKit, whose
 * configuration text sets the renderer and audio keys. Each test runs installEngine, then install,
 * often InitializeChain::run to load the kit's data, and then checks the state. ExitChain::run or
 * SetupSharedEngine::remove takes it down again, and the tests check that lists, factories and
 * tables report "not installed" or empty afterwards. ScopedThrowingErrorHandler collects warnings
 * and informations for counting, and EXPECT_FATAL catches fatals. The audio device opener is a
 * process-wide setting, so the tests that change it set it back to openNone.
 */
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/ClientStateAppearanceTemplate.h"
#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/clientEffect/ClientEffectLooping.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/ClientEffectTemplatePreload.h"
#include "shared/clientEffect/SubEffectCompatibilityTable.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/subEffectTemplate/CameraSubEffectModifierKinds.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"
#include "shared/clientEffect/property/OverheadTextTable.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/core/ClientEngineMainLoop.h"
#include "shared/cutscene/ClipFactory.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/GeometryList.h"
#include "shared/graphics/MeshGeometry.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/Texture.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/androidAudio3/AndroidAudio3.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/openAl11/OpenAl11.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"
#include "shared/skeletalAnimation/SkeletalBoneMask.h"
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"
#include "shared/skeletalAnimation/SkeletalMesh.h"
#include "shared/skeletalAnimation/SkeletalMeshList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiFrameStyleTable.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiKeyMapTable.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/Os.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/data/IconValidator.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/AlLoopbackDevice.h"
#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/RecordingAudio.h"
#include "starterDataKit/ClientEffectKitFiles.h"
#include "starterDataKit/ClientPropertyKitFiles.h"
#include "starterDataKit/UserInterfaceKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

namespace SetupClientEngineTestNamespace
{
	// renderer and device are configuration values, null meaning the key is left out; capability
	// is the shader capability expected after install.
	struct RendererCase
	{
		char const * name;
		char const * renderer;
		char const * device;
		ShaderCapability capability;
		// A name that is neither renderer's is warned about.
		bool unknownName;
	};

	void PrintTo(RendererCase const & entry, std::ostream * const stream)
	{
		*stream << entry.name;
	}

	// The client engine over a data kit; each test in a process of its own, since what the
	// set-up puts on the InitializeChain stays there.
	class SetupClientEngineTest : public ::testing::Test
	{
	protected:
		// Removes the shared engine after every test of this fixture, including those that already
		// ran the exit chain.
		void TearDown() override
		{
			SetupSharedEngine::remove();
		}

		// Members are destroyed in reverse order, so m_kit goes before the error handler that
		// would receive its reports.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};

	// No TearDown here; the test removes the engine itself and checks what the removal leaves.
	class SetupClientEngineRendererTest : public ::testing::TestWithParam<RendererCase>
	{
	protected:
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};

	// Null device and renderer values leave the keys out.
	RendererCase const cms_rendererCases[] =
	{
		{"noKeys", nullptr, nullptr, ShaderCapability(0, 2), false},
		{"openGlOnIphone", "OpenGL_FF", "iPhone", ShaderCapability(0, 2), false},
		{"nullOnNoDevice", "null", nullptr, ShaderCapability(0, 2), false},
		{"anythingElseOnIpad", "anything else", "ipad", ShaderCapability(0, 2), true},
		{"nullOnNacl", "null", "NaCl", ShaderCapability(3, 0), false},
		{"openGlOnFlash", "opengl_ff", "flash", ShaderCapability(3, 0), false},
		{"nullOnFlashInCapitals", "NULL", "FLASH", ShaderCapability(3, 0), false},
		{"nullOnNacl2", "null", "nacl2", ShaderCapability(0, 2), false},
		{"unknownOnFlash", "vulkan9000", "flash", ShaderCapability(3, 0), true}
	};
}

using namespace SetupClientEngineTestNamespace;

// The device decides the capability, matched without regard to case: "nacl" and "flash" give
// (3,0), while others, including "nacl2" and no device, give (0,2). Renderer names match without
// case too, and any other name is warned about and still draws with the null renderer.
TEST_P(SetupClientEngineRendererTest, everyRendererValueGivesTheNullRendererWhichIsFixedFunctionExceptOnNaclAndFlash)
{
	RendererCase const & entry = GetParam();
	// Set before install, which sizes the window and viewport from the screen: 800 by 480.
	Os::setScreenSize(800, 480);
	std::string configuration;
	// Only the keys a case gives go into the configuration, each under its own section.
	if (entry.renderer)
		configuration += std::string("[ClientEngine/SetupClientEngine]\nrenderer=") + entry.renderer + "\n";
	if (entry.device)
		configuration += std::string("[Config]\ndevice=") + entry.device + "\n";
	SetupSharedEngine::Data data;
	// The object systems are not needed for the renderer checks.
	data.installObjectSystems = false;
	m_kit.installEngine(data, configuration);
	// (-1,-1) is the capability while no client renderer is installed, and again after removal.
	EXPECT_EQ(Graphics::getShaderCapability(), ShaderCapability(-1, -1));

	SetupClientEngine::install(SetupClientEngine::Data());
	EXPECT_EQ(Graphics::getShaderCapability(), entry.capability) << configuration;
	// A case without an unknown name searches for the bare "unknown renderer" text, which must
	// then appear zero times.
	std::string const unknown = entry.unknownName ? std::string("SetupClientEngine: unknown renderer \"") + entry.renderer + "\": the null renderer draws (the renderers are \"opengl_ff\" and \"null\")" : "unknown renderer";
	EXPECT_EQ(m_errors.countWarningsContaining(unknown), entry.unknownName ? 1u : 0u) << configuration;
	EXPECT_EQ(Graphics::getWindowWidth(), 800);
	EXPECT_EQ(Graphics::getWindowHeight(), 480);
	EXPECT_EQ(Graphics::getViewport(), Viewport(0, 0, 800, 480));
	// The command pools are there.
	Graphics::getRenderInterface().setFillMode(0);

	// The exit chain forgets the renderer before the set-up deletes it.
	SetupSharedEngine::remove();
	EXPECT_EQ(Graphics::getShaderCapability(), ShaderCapability(-1, -1));
	EXPECT_TRUE(m_errors->fatals.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SetupClientEngineRendererTest, ::testing::ValuesIn(cms_rendererCases),
	[](::testing::TestParamInfo<RendererCase> const & testCase) { return std::string(testCase.param.name); });

TEST_F(SetupClientEngineTest, readsTheKitsConfigurationAndPutsTheLabelTablesAndTheCutsceneListInPlace)
{
	// A 1136 by 640 screen, which becomes the UI reference size at install.
	Os::setScreenSize(1136, 640);
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	// The engine configuration is read at install, laid out for the default window.
	EXPECT_EQ(ClientEngineConfig::getUiReferenceWidth(), 1136);
	EXPECT_EQ(ClientEngineConfig::getUiReferenceHeight(), 640);
	EXPECT_EQ(ClientEngineConfig::getReferenceDpi(), 163.0f);
	EXPECT_EQ(UiParameterTable::getTypeNames().size(), size_t(UiParameterTable::T_count));
	EXPECT_NE(UiDomainTable::getLocalEventContext(), nullptr);

	// The start-up's run reads the kit's tables as they are, then a patch's tables.
	InitializeChain::run();
	EXPECT_TRUE(UiParameterTable::getEvents(CrcString(UiDomainTable::cms_allDomainName)).empty());
	// One domain: the world view's page, taking the player-control commands.
	ASSERT_EQ(UiDomainTable::getDomains().size(), 1u);
	EXPECT_EQ(UiDomainTable::getDomains()[0].name, CrcString(UserInterfaceKitFiles::cms_hudDomainName));
	EXPECT_EQ(UiDomainTable::getDomains()[0].prefixes, std::vector<std::string>{UserInterfaceKitFiles::cms_playerControlPrefix});
	// The kit's blend modes, each with a shader, and its colours.
	EXPECT_EQ(UiBlendModeTable::getDefaultImageBlendMode(), CrcString("alpha").getCrc());
	EXPECT_TRUE(UiBlendModeTable::getImageBlendModeShader(UiBlendModeTable::getDefaultImageBlendMode()));
	EXPECT_TRUE(UiBlendModeTable::getFontBlendModeShader(UiBlendModeTable::getDefaultFontBlendMode()));
	EXPECT_EQ(UiColorTable::findColor(CrcString("white")).color.getArgb(), 0xffffffffu);
	EXPECT_TRUE(m_errors.warnings().empty());
	// The kit's fonts, sized for this screen: the default one and its two larger sizes.
	std::shared_ptr<Font> const defaultFont = FontList::getDefaultFont();
	ASSERT_TRUE(defaultFont);
	EXPECT_EQ(defaultFont->getName(), CrcString("font/defaultfont.fnt"));
	EXPECT_EQ(defaultFont->getGlyphEntries().size(), 95u);
	EXPECT_LT(defaultFont->getLineHeight(), FontList::getFont(CrcString("font/largefont.fnt"))->getLineHeight());

	DataFileBuilder parameters;
	// A replacement parameter table, version 0002, with its six type chunks empty and one event
	// "system|Block".
	parameters.form("UIPT").form("0002");
	for (char const * const chunk : {"BOOL", "FLOA", "IMAG", "NTGR", "NTVL", "STRI"})
		parameters.chunk(chunk).end();
	parameters.chunk("EVEN").str("system|Block").end().end().end();
	DataFileBuilder domains;
	// A replacement domain table with one domain "hud" and prefix "hud|".
	domains.form("UIDT").form("0000").chunk("DATA").str("hud").str("hud|").end().end().end();
	m_kit.writeFile(UiParameterTable::cms_fileName, parameters.toXml());
	m_kit.writeFile(UiDomainTable::cms_fileName, domains.toXml());
	// Running the chain again rereads the files just written, so both replacements take effect.
	InitializeChain::run();
	EXPECT_EQ(UiParameterTable::getEvents(CrcString(UiDomainTable::cms_allDomainName)), UiParameterTable::Labels{CrcString("system|Block")});
	ASSERT_EQ(UiDomainTable::getDomains().size(), 1u);
	EXPECT_EQ(UiDomainTable::getDomains().front().name, CrcString("hud"));

	// A missing cutscene is the kit's default one, with the list's warning; the five clip
	// kinds are bound and the cutscenes' renderer is made.
	std::shared_ptr<Cutscene const> const missing = CutsceneList::fetch(CrcString("cutscene/intro.cut"));
	ASSERT_TRUE(missing);
	EXPECT_EQ(missing->getFileName(), CrcString(CutsceneList::cms_defaultFileName));
	EXPECT_EQ(missing->getDuration(), 1.0f);
	EXPECT_TRUE(m_errors.hasWarningContaining("CutsceneList::fetch: file resource <null> specifies file resource cutscene/intro.cut which does not exist, fetching default file resource cutscene/default.cut"));
	// Each of the five clip tags has a default that the installed factory can make.
	for (Tag const tag : {makeTag("CUTC"), makeTag("FLDC"), makeTag("IMGC"), makeTag("SNDC"), makeTag("TXTC")})
		EXPECT_TRUE(ClipFactory::createDefault(tag)) << TagString(tag).c_str();
	EXPECT_NE(CutsceneHelper::getRenderer(), nullptr);

	// The exit chain resets the renderer, the clip factory, the fonts and the label tables, and
	// the cutscene list then fails as not installed.
	ExitChain::run();
	EXPECT_EQ(CutsceneHelper::getRenderer(), nullptr);
	EXPECT_FALSE(ClipFactory::isInstalled());
	EXPECT_FALSE(FontList::getDefaultFont());
	EXPECT_TRUE(UiParameterTable::getTypeNames().empty());
	EXPECT_EQ(UiDomainTable::getLocalEventContext(), nullptr);
	EXPECT_FATAL(CutsceneList::fetch(CrcString("cutscene/intro.cut")), "not installed");
}

TEST_F(SetupClientEngineTest, theKitsShadersLoadAndTheBuiltInShadersAreMadeByTheInitializeChain)
{
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	// The built-in shaders do not exist between install and the first InitializeChain::run.
	EXPECT_FALSE(ShaderTemplateList::get2dColorShader());
	EXPECT_FALSE(ShaderTemplateList::getGeometryHotspotShader());

	InitializeChain::run();
	// Each built-in shader draws in a single pass.
	for (std::shared_ptr<Shader> const & shader : {ShaderTemplateList::get2dColorShader(), ShaderTemplateList::get3dColorShader(), ShaderTemplateList::get3dColorZShader(), ShaderTemplateList::getGeometryHotspotShader()})
	{
		ASSERT_TRUE(shader);
		EXPECT_EQ(shader->getEffect().getNumberOfPasses(), 1) << shader->getTemplate()->getName().getString();
	}
	EXPECT_EQ(ShaderTemplateList::get3dColorZShader()->getTemplate()->getName(), CrcString("shader/e_3d_color_z.sht"));

	// The shaders later areas fetch by name, each drawn in one pass; the textured ones
	// sample "MAIN".
	for (char const * const name : {"shader/defaultshader.sht", "shader/e_font.sht", "shader/e_2d_color_texture_alpha.sht", "shader/e_2d_color_texture_point.sht"})
	{
		// Fetched by name from the kit: each has one pass and exactly one texture bound to "MAIN",
		// and applying pass 0 must not fail.
		std::shared_ptr<Shader> const shader = ShaderTemplateList::fetchShader(CrcString(name));
		ASSERT_TRUE(shader) << name;
		EXPECT_EQ(shader->getEffect().getNumberOfPasses(), 1) << name;
		EXPECT_TRUE(shader->getEffect().usesTextureTag(makeTag("MAIN"))) << name;
		ASSERT_EQ(shader->getTextures().count(makeTag("MAIN")), 1u) << name;
		shader->applyPass(0);
	}
	std::shared_ptr<MeshGeometry const> const geometry = GeometryList::fetch(CrcString("geometry/defaultappearance.geo"));
	// The kit's default geometry has a single primitive.
	EXPECT_EQ(geometry->getPrimitives().size(), 1u);
	EXPECT_TRUE(m_errors.warnings().empty());

	ExitChain::run();
	EXPECT_FALSE(ShaderTemplateList::get2dColorShader());
}

// The skeletal lists over the kit's defaults: one bone "root", a mesh of no primitive on
// that skeleton, a mask of no bone, and an animation of one keyframe on that skeleton, read
// without a warning.
TEST_F(SetupClientEngineTest, installsTheSkeletalListsOverTheKitsDefaults)
{
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());

	std::shared_ptr<SkeletonTemplate const> const skeleton = SkeletonTemplateList::fetch(CrcString(SkeletonTemplateList::cms_defaultFileName));
	// The default skeleton has one bone, "root", at index 0, with an identity bind transform.
	ASSERT_EQ(skeleton->getNumberOfBones(), 1);
	EXPECT_EQ(skeleton->findBone(CrcString("root")), 0);
	EXPECT_TRUE(skeleton->getBindTransform(0).isApproximately(Transform::identity, 0.0f));
	std::shared_ptr<SkeletalMesh const> const mesh = SkeletalMeshList::fetch(CrcString(SkeletalMeshList::cms_defaultFileName));
	EXPECT_EQ(mesh->getNumberOfPrimitives(), 0);
	// The mesh and the animation share the fetched skeleton object.
	EXPECT_EQ(mesh->getSkeletonTemplate(), skeleton);
	std::shared_ptr<SkeletalBoneMask const> const mask = SkeletalBoneMaskList::fetch(CrcString(SkeletalBoneMaskList::cms_defaultFileName));
	EXPECT_EQ(mask->getNumberOfBones(), 0);
	// fetch returns the base template type, so the cast checks that the default animation is
	// keyframed.
	std::shared_ptr<KeyframeSkeletalAnimationTemplate const> const animation = std::dynamic_pointer_cast<KeyframeSkeletalAnimationTemplate const>(SkeletalAnimationTemplateList::fetch(SkeletalAnimationTemplateList::getDefaultFileName()));
	ASSERT_TRUE(animation);
	EXPECT_EQ(animation->getNumberOfFrames(), 1);
	EXPECT_EQ(animation->getSkeletonTemplate(), skeleton);
	animation->validate();
	EXPECT_TRUE(m_errors.warnings().empty());

	ExitChain::run();
	EXPECT_FATAL(SkeletonTemplateList::fetch(CrcString(SkeletonTemplateList::cms_defaultFileName)), "not installed");
}

TEST_F(SetupClientEngineTest, installsTheFileAndIconValidators)
{
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	// Install alone puts both validators in place; no chain run is needed, and each call gives
	// exactly one of the two warnings.
	FileResourceExistsValidator::validate(CrcString("texture/missing.dds"), CrcString("object/crate.obt"));
	IconValidator::validate("ui/atlas/missing.xml", "sword", CrcString("item/sword.itm"));
	EXPECT_TRUE(m_errors.hasWarningContaining("object/crate.obt references missing file resource 'texture/missing.dds'"));
	EXPECT_TRUE(m_errors.hasWarningContaining("item/sword.itm specifies invalid image atlas ui/atlas/missing.xml"));
	EXPECT_EQ(m_errors.warnings().size(), 2u);
}

TEST_F(SetupClientEngineTest, theKitsDefaultIconShowsTheDefaultAtlasPictureAndTheFrameStylesAreRead)
{
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	InitializeChain::run();

	std::shared_ptr<Icon const> const icon = IconList::fetch(IconList::getDefaultFileName());
	std::shared_ptr<UiImage> const image = icon->getImage();
	ASSERT_TRUE(image);
	// The default icon is an atlas image using the default atlas, the default blend mode and the
	// atlas's texture, covering the whole UV square.
	EXPECT_EQ(UiImage::IT_imageAtlas, image->getImageType());
	EXPECT_EQ(ImageAtlasList::getDefaultFileName(), image->getImageAtlas()->getName());
	EXPECT_EQ(UiBlendModeTable::getDefaultImageBlendMode(), image->getBlendMode());
	ASSERT_TRUE(image->getTexture());
	EXPECT_EQ(CrcString("texture/imageatlas/default.dds"), image->getTexture()->getName());
	EXPECT_EQ(Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), image->getUvRectangle());
	icon->validate();
	image->getImageAtlas()->validate();
	// The kit gives no frame styles.
	EXPECT_TRUE(UiFrameStyleTable::getFrameStyleNames().empty());
	EXPECT_TRUE(m_errors.warnings().empty());

	ExitChain::run();
	EXPECT_FATAL(IconList::fetch(IconList::getDefaultFileName()), "not installed");
	EXPECT_FATAL(ImageAtlasList::fetch(ImageAtlasList::getDefaultFileName()), "not installed");
}

TEST_F(SetupClientEngineTest, theControlKindsAreRegisteredAndTheKitsDefaultPageLoads)
{
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	InitializeChain::run();

	for (char const * const tag : {"BNDC", "FLDC", "IMGC", "PAGC"})
	{
		// Each tag's default control reports the same tag back.
		std::shared_ptr<UiControl> const control = UiControlFactory::createDefault(tagFromText(tag));
		ASSERT_TRUE(control) << tag;
		EXPECT_EQ(tagFromText(tag), control->getTag());
	}
	// The four arrow keys of the world view.
	EXPECT_EQ(4, UiKeyMapTable::getNumberOfKeys());
	ASSERT_TRUE(UiKeyMapTable::getLocalEventContext());

	std::shared_ptr<UiPage> const page = UiPageList::fetch(CrcString(UiPage::cms_defaultFileName));
	EXPECT_TRUE(page->getControls().empty());
	// The default page has no controls and takes the screen's size.
	EXPECT_EQ(Os::getScreenWidth(), page->getWidth());
	EXPECT_EQ(Os::getScreenHeight(), page->getHeight());
	EXPECT_TRUE(m_errors.warnings().empty());

	ExitChain::run();
	EXPECT_FATAL(UiPageList::fetch(CrcString(UiPage::cms_defaultFileName)), "not installed");
	EXPECT_FATAL(UiControlFactory::createDefault(makeTag("BNDC")), "not installed");
}

// Without a sound device (every test's opener gives none) "openal11" says so and the null
// back end plays; "android3" installs the second back end, which keeps only its books here,
// and is not the null one; "null" and the names of no back end install the null one silently;
// a headless run's default is "null".
TEST_F(SetupClientEngineTest, theAudioKeyChoosesTheBackEndInAnyCase)
{
	// audio is the configuration value, null meaning no key; defaultAudio is passed both to
	// getChosenAudioBackEnd and to Data::defaultAudio; information is the text expected, if any.
	struct Case
	{
		char const * audio;
		char const * defaultAudio;
		SetupClientEngine::AudioBackEnd backEnd;
		char const * information;
	};
	char const * const nullPlays = "no sound device: the null audio back end plays";
	Case const cases[] = {
		{nullptr, "openal11", SetupClientEngine::ABE_openAl11, nullPlays},
		{"OpenAL11", "openal11", SetupClientEngine::ABE_openAl11, nullPlays},
		{"ANDROID3", "openal11", SetupClientEngine::ABE_android3, "Using AndroidAudio3"},
		{"null", "openal11", SetupClientEngine::ABE_null, nullptr},
		{"openal", "openal11", SetupClientEngine::ABE_null, nullptr},
		{nullptr, "null", SetupClientEngine::ABE_null, nullptr},
		{"openal11", "null", SetupClientEngine::ABE_openAl11, nullPlays},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.audio ? c.audio : "no key") + " by default " + c.defaultAudio);
		// One handler serves every iteration, so its records are cleared first.
		m_errors.clear();
		// A fresh engine each time, removed again at the end of the loop.
		m_kit.installEngine(SetupSharedEngine::Data(), c.audio ? std::string("[ClientEngine/SetupClientEngine]\naudio=") + c.audio + "\n" : std::string());
		EXPECT_EQ(SetupClientEngine::getChosenAudioBackEnd(c.defaultAudio), c.backEnd);
		SetupClientEngine::Data data;
		data.defaultAudio = c.defaultAudio;
		SetupClientEngine::install(data);
		bool const android = c.backEnd == SetupClientEngine::ABE_android3;
		// Only android3 leaves an AndroidAudio3 implementation; every other case, openal11 with no
		// device included, leaves NullAudio.
		EXPECT_EQ(dynamic_cast<AndroidAudio3 *>(Audio::getImplementation()) != nullptr, android);
		EXPECT_EQ(dynamic_cast<NullAudio *>(Audio::getImplementation()) != nullptr, !android);
		size_t informations = 0;
		for (std::string const & information : m_errors.informations())
			informations += information.find("the null audio back end plays") != std::string::npos ? 1 : 0;
		// A pointer comparison with nullPlays, so only the cases given that exact string expect
		// the "null back end plays" line once.
		EXPECT_EQ(informations, c.information == nullPlays ? 1u : 0u);
		if (c.information)
		{
			EXPECT_TRUE(m_errors.hasInformationContaining(c.information));
		}
		SetupSharedEngine::remove();
		EXPECT_FALSE(Audio::getImplementation());
	}
}

// With a device, "openal11" plays through it, silently; the removal closes it.
TEST_F(SetupClientEngineTest, withASoundDeviceTheOpenAlBackEndPlaysThroughIt)
{
	// The loopback opener gives a working device; it is set back to openNone at the end.
	SetupClientEngine::setAudioDeviceOpener(&AlLoopbackDevice::openForSetUp);
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	OpenAl11 * const openAl = dynamic_cast<OpenAl11 *>(Audio::getImplementation());
	ASSERT_NE(openAl, nullptr);
	// The instance and the installed implementation are the same object.
	EXPECT_EQ(OpenAl11::getInstance(), openAl);
	EXPECT_NE(AlLoopbackDevice::getLastOpened(), nullptr);
	// The device is still open while the back end is installed and is closed by the removal.
	EXPECT_TRUE(AlLoopbackDevice::isOpen(AlLoopbackDevice::getLastOpened()));
	for (std::string const & information : m_errors.informations())
		EXPECT_EQ(information.find("null audio back end"), std::string::npos) << information;
	SetupSharedEngine::remove();
	EXPECT_EQ(OpenAl11::getInstance(), nullptr);
	EXPECT_FALSE(AlLoopbackDevice::isOpen(AlLoopbackDevice::getLastOpened()));
	SetupClientEngine::setAudioDeviceOpener(&AlLoopbackDevice::openNone);
}

// A device that opens but gives no context is no device: it is closed, one line says so and
// the null back end plays.
TEST_F(SetupClientEngineTest, aSoundDeviceThatGivesNoContextIsClosedAndTheNullBackEndPlays)
{
	// The device opens but gives no context.
	SetupClientEngine::setAudioDeviceOpener(&AlLoopbackDevice::openWithoutContext);
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	EXPECT_NE(dynamic_cast<NullAudio *>(Audio::getImplementation()), nullptr);
	EXPECT_EQ(OpenAl11::getInstance(), nullptr);
	ASSERT_NE(AlLoopbackDevice::getLastOpened(), nullptr);
	EXPECT_FALSE(AlLoopbackDevice::isOpen(AlLoopbackDevice::getLastOpened()));
	size_t lines = 0;
	for (std::string const & information : m_errors.informations())
		lines += information.find("the null audio back end plays") != std::string::npos ? 1 : 0;
	// Exactly one "null back end plays" line, and a second line giving the reason.
	EXPECT_EQ(lines, 1u);
	EXPECT_TRUE(m_errors.hasInformationContaining("no sound device: the sound device gives no context"));
	SetupSharedEngine::remove();
	EXPECT_FALSE(Audio::getImplementation());
}

// The one-shots go after the main loop and before the sound templates and samples they play,
// and the facade after those.
TEST_F(SetupClientEngineTest, theOneShotsAreReleasedBeforeTheSoundTemplatesAndSamples)
{
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	EXPECT_TRUE(SampleList::isInstalled());
	EXPECT_TRUE(Audio::isInstalled());

	RecordingAudio audio;
	// One one-shot of the kit's default sound template is left playing across the exit chain.
	Audio::playOneShot(0, SoundTemplateList::fetch(CrcString(SoundTemplateList::cms_defaultFileName)), false);
	ASSERT_EQ(Audio::getNumberOfOneShots(), 1);
	std::vector<std::string> whenReleased;
	// Keeps only calls starting with "release " (rfind at position 0 is a prefix test) and records
	// which systems were still installed when each came.
	audio.setObserver([&whenReleased](std::string const & call) {
		if (call.rfind("release ", 0) != 0)
			return;
		whenReleased.push_back(ClientEngineMainLoop::isInstalled() ? "main loop" : "no main loop");
		whenReleased.push_back(SoundTemplateList::isInstalled() ? "sound templates" : "no sound templates");
		whenReleased.push_back(SampleList::isInstalled() ? "samples" : "no samples");
		whenReleased.push_back(Audio::isInstalled() ? "audio" : "no audio");
	});
	ExitChain::run();
	// The main loop is already gone while the sound templates, the samples and the audio facade
	// remain.
	EXPECT_EQ(whenReleased, (std::vector<std::string>{"no main loop", "sound templates", "samples", "audio"}));
	EXPECT_FALSE(SampleList::isInstalled());
	EXPECT_FALSE(Audio::isInstalled());
	EXPECT_FALSE(Audio::getImplementation());
	EXPECT_TRUE(m_errors.warnings().empty());
}

// The client display properties' kinds are bound, and the kit's overhead-text table shows
// every kind the zone handlers fire, each in its colour.
TEST_F(SetupClientEngineTest, bindsTheClientDisplayPropertiesAndReadsTheKitsOverheadTextTable)
{
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	InitializeChain::run();
	// Each client display property class is bound to its tag.
	std::pair<char const *, char const *> const kinds[] = {
		{"AnimationStateModifierPropertyTemplate", "ASMP"},
		{"AppearanceThemePropertyTemplate", "ATPT"},
		{"BobPropertyTemplate", "BOBP"},
		{"ClientEffectEventPropertyTemplate", "CEFP"},
		{"ImageAtlasTextureOverridePropertyTemplate", "IATO"},
		{"OverheadTextPropertyTemplate", "OVER"},
		{"RotatePropertyTemplate", "ROTP"},
		{"TextureOverridePropertyTemplate", "TOPT"},
	};
	for (auto const & [className, tag] : kinds)
		EXPECT_EQ(PropertyTemplateList::getTagForClassName(className), tagFromText(tag)) << className;
	// The overhead-text and client-effect-event tags each take their external default file from
	// the kit.
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("OVER")), CrcString(ClientPropertyKitFiles::cms_defaultOverheadTextTemplateName));
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("CEFP")), CrcString(ClientPropertyKitFiles::cms_defaultClientEffectEventTemplateName));

	// One table type per kit kind, each enabled in the kit's colour.
	EXPECT_EQ(OverheadTextTable::getTypes().size(), std::size(ClientPropertyKitFiles::cms_overheadTextKinds));
	for (ClientPropertyKitFiles::OverheadTextKind const & kind : ClientPropertyKitFiles::cms_overheadTextKinds)
	{
		OverheadTextTable::OverheadTextType const & type = OverheadTextTable::getType(CrcString(kind.name).getCrc());
		EXPECT_TRUE(type.enabled) << kind.name;
		EXPECT_EQ(type.color.getArgb(), kind.color) << kind.name;
	}
	EXPECT_TRUE(m_errors.warnings().empty());

	ExitChain::run();
	EXPECT_TRUE(OverheadTextTable::getTypes().empty());
	EXPECT_EQ(OverheadTextTable::getEventContextOwner(), nullptr);
}

// The client effects: both factories, the compatibility table, ".cef" bound to the kit's
// default effect (loaded from the initialize chain on), the looping answer and the effect
// object's debug flags, until the exit chain takes them down.
TEST_F(SetupClientEngineTest, putsTheClientEffectsInPlaceWithTheKitsDefaultEffect)
{
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	// Taken after install and before the chain runs: the effect template's initializer is
	// registered exactly once.
	std::vector<std::string> const initializing = InitializeChain::getEntryNames();
	EXPECT_EQ(std::count(initializing.begin(), initializing.end(), "ClientEffectObjectTemplate"), 1);
	InitializeChain::run();

	EXPECT_TRUE(SubEffectTemplateFactory::isInstalled());
	EXPECT_TRUE(SubEffectModifierFactory::isInstalled());
	EXPECT_TRUE(SubEffectCompatibilityTable::isAllowed(CrcString("LightSubEffectTemplate"), CrcString("ActivateSubEffectModifier")));
	// The camera kinds, by their aliases too, and the transform's type names.
	EXPECT_TRUE(SubEffectModifierFactory::isBound(CrcString("SubEffectModifierCameraShake")));
	EXPECT_TRUE(SubEffectModifierFactory::isBound(CrcString("CameraCutsceneSubEffectModifier")));
	EXPECT_EQ(CameraTransformSubEffectModifierNamespace::typeNames.size(), 5u);
	EXPECT_EQ(ObjectTemplateList::getDefaultFileNameForExtension("cef").getStdString(), ClientEffectKitFiles::cms_defaultClientEffectName);
	std::shared_ptr<ClientEffectObjectTemplate const> const missing = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(CrcString("clienteffect/gone.cef")));
	ASSERT_NE(missing, nullptr);
	EXPECT_EQ(missing->getFileName().getStdString(), ClientEffectKitFiles::cms_defaultClientEffectName);
	EXPECT_EQ(ClientEffectLooping::isLooping(CrcString(ClientEffectKitFiles::cms_defaultClientEffectName)), ClientEffectLooping::A_notLooping);
	std::vector<std::string> flags;
	// Collects the debug flags whose names start with the client-effect-object prefix, in
	// registration order.
	for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
		if (DebugFlags::getFlagName(index).rfind("ClientEngine/ClientEffectObject/", 0) == 0)
			flags.push_back(DebugFlags::getFlagName(index));
	EXPECT_EQ(flags, (std::vector<std::string>{"ClientEngine/ClientEffectObject/debugReport", "ClientEngine/ClientEffectObject/disableAllEffects", "ClientEngine/ClientEffectObject/disableLocalEffects"}));

	ExitChain::run();
	EXPECT_FALSE(SubEffectTemplateFactory::isInstalled());
	EXPECT_FALSE(SubEffectModifierFactory::isInstalled());
	// After the exit chain the compatibility table allows nothing, the transform's type names are
	// cleared and looping is unknown again.
	EXPECT_FALSE(SubEffectCompatibilityTable::isAllowed(CrcString("LightSubEffectTemplate"), CrcString("ActivateSubEffectModifier")));
	EXPECT_TRUE(CameraTransformSubEffectModifierNamespace::typeNames.empty());
	EXPECT_EQ(ClientEffectLooping::isLooping(CrcString(ClientEffectKitFiles::cms_defaultClientEffectName)), ClientEffectLooping::A_unknown);
}

TEST_F(SetupClientEngineTest, aStateAppearanceNamingAPresentAndAMissingClientEffectLoadsBoth)
{
	// The state appearance loads the effects it names ahead: the one that is there, and the
	// kit's default for the one that is not; validation names the missing one.
	ClientEffectFiles::Effect present;
	// A looping effect written into the kit as present.cef.
	present.looping = true;
	m_kit.writeFile("clienteffect/present.cef", ClientEffectFiles::makeFile(present).toIff());
	DataFileBuilder file;
	file.form("STAA").form("0002");
	// One state, "idle", giving its appearance and then the two effects it loads ahead: one
	// present, one missing.
	file.chunk("STAT").str("idle").str("appearance/defaultappearance.apt").str("clienteffect/present.cef").str("clienteffect/missing.cef").end();
	file.end().end();
	m_kit.writeFile("appearance/flag.sat", file.toIff());
	m_kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());
	std::shared_ptr<AppearanceTemplate const> const loaded = AppearanceTemplateList::fetch(CrcString("appearance/flag.sat"));
	ASSERT_NE(loaded, nullptr);
	EXPECT_NE(std::dynamic_pointer_cast<ClientStateAppearanceTemplate const>(loaded), nullptr);
	loaded->validate();
	// Validation warns once about the missing effect and never about the present one.
	EXPECT_EQ(m_errors.countWarningsContaining("missing cef 'clienteffect/missing.cef'"), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("clienteffect/present.cef"), 0u);
	EXPECT_TRUE(m_errors->fatals.empty());
	EXPECT_NE(std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ClientEffectTemplatePreload::fetch(CrcString("clienteffect/present.cef"))), nullptr);
	// The missing name was preloaded as the kit's default effect.
	EXPECT_EQ(ClientEffectTemplatePreload::fetch(CrcString("clienteffect/missing.cef"))->getFileName().getStdString(), ClientEffectKitFiles::cms_defaultClientEffectName);
	ExitChain::run();
	// The exit chain empties the preload, so the present effect is no longer found.
	EXPECT_EQ(ClientEffectTemplatePreload::fetch(CrcString("clienteffect/present.cef")), nullptr);
}
