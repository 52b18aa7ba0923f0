/*
 * Writes page and control forms into a data-file builder, installs the user interface a page
 * needs, and loads the pages it writes. The open helpers leave their forms open for nested
 * content, and each close helper ends the same number, so opens and closes must pair in nesting
 * order. The parameter interface answers from maps a test fills and records the events pages
 * report. The fixture installs the engine, renderer, shaders, user interface and derived kinds,
 * then runs the InitializeChain and opens a scene and a full-screen viewport that TearDown closes
 * again.
 */
#include "clientTestSupport/UiPageTestKit.h"

#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/FontList.h"
#include "shared/graphics/Graphics.h"
#include "shared/math/IntRectangle.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "clientTestSupport/GraphicsInstalls.h"

DataFileBuilder & UiPageTestKit::openCommon(DataFileBuilder & tree, Common const & common)
{
	// The fields are written in this fixed order, and the final end closes only the chunk, leaving
	// "BDAT" and "0006" open for the visibility form and children.
	tree.form("BDAT").form("0006").chunk("DATA");
	tree.str(common.name, "Name").i32(common.offsetX, "Offset X").i32(common.offsetY, "Offset Y").i32(common.width, "Width").i32(common.height, "Height");
	tree.str(common.renderEvent, "Render Event");
	tree.u8(common.parentAnchorX, "Parent Anchor X").u8(common.parentAnchorY, "Parent Anchor Y").u8(common.selfAnchorX, "Self Anchor X").u8(common.selfAnchorY, "Self Anchor Y");
	tree.u8(common.scaleMode, "Scale Mode").i8(common.startNewRenderPass ? 1 : 0, "Start New Render Pass");
	return tree.end();
}

DataFileBuilder & UiPageTestKit::closeCommon(DataFileBuilder & tree)
{
	// Ends the "0006" and "BDAT" forms that openCommon left open.
	return tree.end().end();
}

DataFileBuilder & UiPageTestKit::emptyKindForm(DataFileBuilder & tree, char const * const tag)
{
	// Closes the version chunk and the form itself, so nothing is left open.
	return tree.form(tag).chunk("0000").end().end();
}

DataFileBuilder & UiPageTestKit::textureImageForm(DataFileBuilder & tree, std::string const & textureName, uint32 const color, char const * const blendMode, float const u1)
{
	tree.form("IMAG").form("0009").chunk("LOTX");
	// After the name come the UV corners (0, 0, u1, 1), a zero byte, the colour, the CRC of the
	// blend mode's name and a trailing zero float.
	tree.str(textureName).f32(0.0f).f32(0.0f).f32(u1).f32(1.0f).u8(0).u32(color).u32(CrcString(blendMode).getCrc()).f32(0.0f);
	// Closes "LOTX", "0009" and "IMAG".
	return tree.end().end().end();
}

DataFileBuilder & UiPageTestKit::imageKindForm(DataFileBuilder & tree, std::string const & textureName, uint32 const color, float const rotationDegrees, char const * const blendMode)
{
	tree.form("IMGC").form("0004").chunk("DATA").f32(rotationDegrees, "Rotation").end();
	textureImageForm(tree, textureName, color, blendMode);
	// The image form sits inside "0004"; these ends close "0004" and "IMGC".
	return tree.end().end();
}

DataFileBuilder & UiPageTestKit::openPage(DataFileBuilder & tree, int32 const width, int32 const height, std::string const & domain, uint32 const backgroundColor, uint32 const clearColor)
{
	tree.form("PAGE").form("0002").chunk("DATA");
	tree.i32(width).i32(height).u32(backgroundColor).u32(clearColor).str(domain);
	// Only the chunk is closed; "PAGE" and "0002" stay open until closePage.
	return tree.end();
}

DataFileBuilder & UiPageTestKit::closePage(DataFileBuilder & tree)
{
	return tree.end().end();
}

void UiPageTestKit::installUserInterface()
{
	ClientEngineConfig::install();
	// The fonts and sounds that the text, button and checkbox styles name.
	FontList::install();
	SampleList::install();
	SoundTemplateList::install();
	SoundTemplate::install();
	SetupClientEngine::installUserInterface();
}

std::shared_ptr<UiPage> UiPageTestKit::loadPage(TestDataKit const & kit, std::string const & fileName, std::string const & bytes)
{
	// The file must be in the kit before the fetch, which asks for it by this name.
	kit.writeFile(fileName, bytes);
	return UiPageList::fetch(CrcString(fileName));
}

bool UiPageTestKit::RecordingParameterInterface::getBoolean(CrcString const & label)
{
	auto const found = booleans.find(label.getStdString());
	// A label the test put in the map wins; any other goes to the base interface.
	return found != booleans.end() ? found->second : UiParameterInterface::getBoolean(label);
}

float UiPageTestKit::RecordingParameterInterface::getFloat(CrcString const & label)
{
	auto const found = floats.find(label.getStdString());
	return found != floats.end() ? found->second : UiParameterInterface::getFloat(label);
}

int32 UiPageTestKit::RecordingParameterInterface::getInteger(CrcString const & label)
{
	auto const found = integers.find(label.getStdString());
	return found != integers.end() ? found->second : UiParameterInterface::getInteger(label);
}

std::string const & UiPageTestKit::RecordingParameterInterface::getString(CrcString const & label)
{
	auto const found = strings.find(label.getStdString());
	// For a found label the reference points into the map entry, which stays valid as long as that
	// entry is not erased.
	return found != strings.end() ? found->second : UiParameterInterface::getString(label);
}

std::vector<std::string> UiPageTestKit::RecordingParameterInterface::getUiEventLabels() const
{
	std::vector<std::string> labels;
	for (auto const & event : uiEvents)
		labels.push_back(event.first);
	return labels;
}

void UiPageTestKit::RecordingParameterInterface::processUiEvent(CrcString const & label, float const value)
{
	// Kept with its value in arrival order, the order getUiEventLabels reads back.
	uiEvents.emplace_back(label.getString(), value);
}

void UiPageTestKit::RecordingParameterInterface::processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle)
{
	renderEvents.push_back(RenderEvent{label.getString(), rectangle.getX0(), rectangle.getY0(), rectangle.getX1(), rectangle.getY1()});
}

void UiPageTestKit::UiPageFixture::SetUp()
{
	kit.installEngine();
	// Screen size and dpi are set before the renderer, made to the same size, and before any page
	// is loaded.
	Os::setScreenSize(cms_screenWidth, cms_screenHeight);
	Os::setScreenDpi(96.0f);
	renderer = std::make_unique<RecordingRenderer>(cms_screenWidth, cms_screenHeight);
	GraphicsInstalls::installShaders(renderer.get());
	DiscardableVertexBuffer::install();
	installUserInterface();
	installKinds();
	// Runs once, after every install above, derived kinds included.
	InitializeChain::run();
	// Every test draws inside this scene and viewport; TearDown pops and ends them in reverse
	// order.
	Graphics::beginScene(nullptr);
	Graphics::pushViewport(Viewport(0, 0, cms_screenWidth, cms_screenHeight));
}

void UiPageTestKit::UiPageFixture::TearDown()
{
	Graphics::popViewport();
	Graphics::endScene();
	// A test may already have taken the engine down, so it is removed only if still installed.
	if (SetupSharedEngine::isInstalled())
		SetupSharedEngine::remove();
}

void UiPageTestKit::UiPageFixture::installKinds()
{
}

std::shared_ptr<UiPage> UiPageTestKit::UiPageFixture::load(std::string const & fileName, DataFileBuilder const & tree, bool const xml)
{
	// XML by default; passing false loads the same tree as IFF bytes.
	return loadPage(kit, fileName, xml ? tree.toXml() : tree.toIff());
}
