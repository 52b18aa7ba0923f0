#ifndef INCLUDED_ControlTestKit_H
#define INCLUDED_ControlTestKit_H

#include "UiTestKit.h"
#include "UiTextTestKit.h"

#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/userInterface/ButtonUiControl.h"
#include "shared/userInterface/CheckboxUiControl.h"
#include "shared/userInterface/PagedTextUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiButton.h"
#include "shared/userInterface/UiButtonStyleTable.h"
#include "shared/userInterface/UiCheckboxStyleTable.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiText.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/window/Window.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/PlayedSounds.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Pages of button, checkbox, text and paged-text controls as their tests write them, the
// user interface those pages need (the monospaced text style "mono", a checkbox style
// "boxes" whose two boxes differ, a click sound), and a window that hands every event to its page as a game window does.
namespace ControlTestKit
{
	typedef UiPageTestKit::Common Common;
	typedef std::vector<std::pair<std::string, std::string>> Parameters;
	typedef std::vector<std::string> Texts;

	char const * const cms_clickSound = "sound/click.snd";
	// The checkbox style's boxes: the unchecked one shows the kit's default texture, the
	// checked one its black texture.
	char const * const cms_uncheckedTexture = TextureKitFiles::cms_defaultDdsName;
	char const * const cms_checkedTexture = TextureKitFiles::cms_blackName;

	// A text of parameters, each a type name ("T_text" for a literal) and its label or text.
	inline void text(DataFileBuilder & tree, Parameters const & parameters)
	{
		tree.form("TEXT").form("0000");
		for (auto const & parameter : parameters)
			tree.form("PARM").chunk("0000").str(parameter.first).str(parameter.second).end().end();
		tree.end().end();
	}

	inline void literal(DataFileBuilder & tree, std::string const & value)
	{
		text(tree, {{"T_text", value}});
	}

	// A button core of version "0003" in a named style, so it holds no inline style.
	inline void buttonCore(DataFileBuilder & tree, std::string const & styleName = "default", bool const passthrough = false)
	{
		tree.form("BUTT").form("0003").chunk("DATA").str(styleName).i8(passthrough ? 1 : 0).end();
		text(tree, {});
		tree.end().end();
	}

	inline void eventChunk(DataFileBuilder & tree, char const * const tag, Texts const & events)
	{
		tree.chunk(tag);
		for (std::string const & event : events)
			tree.str(event);
		tree.end();
	}

	struct ButtonData
	{
		Texts start;
		Texts cancel;
		Texts release;
		std::vector<std::pair<std::string, int32>> affectedStates;
		bool passthrough = false;
	};

	// Version "0008" writes each list's chunk only when it has events; "0007" keeps the
	// release events in "EVNT" and has no others.
	inline void buttonForm(DataFileBuilder & tree, ButtonData const & data, std::string const & version = "0008")
	{
		tree.form("BUTC").form(version);
		buttonCore(tree, "default", data.passthrough);
		if (version == "0007")
		{
			if (!data.release.empty())
				eventChunk(tree, "EVNT", data.release);
		}
		else
		{
			if (!data.start.empty())
				eventChunk(tree, "SEVT", data.start);
			if (!data.cancel.empty())
				eventChunk(tree, "CEVT", data.cancel);
			if (!data.release.empty())
				eventChunk(tree, "REVT", data.release);
		}
		if (!data.affectedStates.empty())
		{
			tree.chunk("AFST");
			for (auto const & state : data.affectedStates)
				tree.str(state.first).i32(state.second);
			tree.end();
		}
		tree.end().end();
	}

	// Version "0004" or "0003" in the named style "boxes", captioned.
	inline void checkboxForm(DataFileBuilder & tree, std::string const & label, std::string const & caption, std::string const & version = "0004", std::string const & styleName = "boxes")
	{
		tree.form("CBXC").form(version).chunk("DATA").str(label).str(styleName).end();
		if (version == "0003" || styleName.empty())
			UiTextTestKit::checkboxStyle(UiTextTestKit::emptyImage(), UiTextTestKit::emptyImage(), "mono", "")(tree);
		literal(tree, caption);
		tree.end().end();
	}

	struct TextData
	{
		Parameters text;
		int xAlignment = 0;
		int yAlignment = 0;
		bool multiline = false;
		std::string style = "mono";
		int32 maximumLines = 0;
		int32 adjustLineSpacing = 0;
		bool bottomAnchor = false;
		// Points of the opacity curve ("0007" only); none for no curve.
		std::vector<std::pair<float, float>> opacity;
	};

	// "0005" has no alignments; "0006" no opacity curve.
	inline void textForm(DataFileBuilder & tree, TextData const & data, std::string const & version = "0007")
	{
		tree.form("TXTC").form(version);
		text(tree, data.text);
		tree.chunk("DATA");
		if (version != "0005")
			tree.u8(static_cast<uint8>(data.xAlignment)).u8(static_cast<uint8>(data.yAlignment));
		tree.i8(data.multiline ? 1 : 0).str(data.style).i32(data.maximumLines).i32(data.adjustLineSpacing).i8(data.bottomAnchor ? 1 : 0);
		tree.end();
		if (version == "0007" && !data.opacity.empty())
		{
			tree.form("ALPH").form("PLCF").chunk("0001").i8(0).i8(0).f32(0.0f).f32(0.0f).f32(0.0f).f32(0.0f);
			tree.i32(static_cast<int32>(data.opacity.size()));
			for (auto const & point : data.opacity)
				tree.f32(point.first).f32(point.second);
			tree.end().end().end();
		}
		tree.end().end();
	}

	struct PagedTextData
	{
		Parameters text;
		int xAlignment = 0;
		int yAlignment = 0;
		std::string style = "mono";
		int32 buttonWidth = 20;
		int32 buttonHeight = 20;
		int32 adjustLineSpacing = 0;
		bool isVolatile = false;
	};

	// "0001" has no alignments.
	inline void pagedTextForm(DataFileBuilder & tree, PagedTextData const & data, std::string const & version = "0002")
	{
		tree.form("PTXT").form(version);
		buttonCore(tree);
		buttonCore(tree);
		text(tree, data.text);
		tree.chunk("DATA");
		if (version != "0001")
			tree.u8(static_cast<uint8>(data.xAlignment)).u8(static_cast<uint8>(data.yAlignment));
		tree.str(data.style).i32(data.buttonWidth).i32(data.buttonHeight).i32(data.adjustLineSpacing).i8(data.isVolatile ? 1 : 0);
		tree.end();
		tree.end().end();
	}

	// One control at the top of a page of the screen's size.
	inline DataFileBuilder onePage(std::function<void(DataFileBuilder &)> const & kindForm, Common const & common)
	{
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, 480, 320, "test");
		kindForm(tree);
		UiPageTestKit::openCommon(tree, common);
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closePage(tree);
		return tree;
	}

	// A window that shows one page: every event it is offered goes to the page first, with
	// an empty suffix, and a page that answers 1 consumes it.
	class PageWindow : public Window
	{
	public:
		PageWindow(std::shared_ptr<UiPage> const & page, UiParameterInterface & parameterInterface) :
			Window("PageWindow", 0),
			m_page(page),
			m_parameterInterface(parameterInterface)
		{
		}

		int handleEvent(WindowEvent & event) override
		{
			return m_page->processInputEvent(event, m_parameterInterface, std::string()) == 1 ? A_consumed : A_pass;
		}

	private:
		std::shared_ptr<UiPage> const m_page;
		UiParameterInterface & m_parameterInterface;
	};

	class ControlFixture : public UiPageTestKit::UiPageFixture
	{
	protected:
		void SetUp() override
		{
			ClientEngineConfigFiles::Platform platform;
			platform.uiReferenceWidth = cms_screenWidth;
			platform.uiReferenceHeight = cms_screenHeight;
			kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared().toXml());
			kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(platform).toXml());
			kit.writeFile(UiTextTestKit::cms_monoFaceName, UiTextTestKit::readMonoFace());
			kit.writeFile("system/font_table.xml", UiTextTestKit::monoFontTable(16).toXml());
			kit.writeFile(UiTextStyleTable::cms_fileName, UiTextTestKit::textStyleTable({{"mono"}}).toXml());
			kit.writeFile(UiButtonStyleTable::cms_fileName, UiTextTestKit::styleTable("UBST", {}).toXml());
			UiTextTestKit::Blocks const boxes = UiTextTestKit::checkboxStyle(UiTextTestKit::textureImage(cms_uncheckedTexture), UiTextTestKit::textureImage(cms_checkedTexture), "mono", cms_clickSound);
			kit.writeFile(UiCheckboxStyleTable::cms_fileName, UiTextTestKit::styleTable("UCST", {{"boxes", boxes}}).toXml());
			kit.writeFile(SoundTemplateList::cms_defaultFileName, UiTextTestKit::soundTemplate(false, false).toXml());
			kit.writeFile(cms_clickSound, UiTextTestKit::soundTemplate(false, false).toXml());

			UiTestKit::ParameterLabels labels;
			labels.booleans = {"options|sound", "options|row_"};
			labels.strings = {"chat|log", "hud|name"};
			labels.events = {"inventory|Equip", "inventory|Start", "inventory|Cancel", "inventory|Row_", "options|sound"};
			kit.writeFile(UiParameterTable::cms_fileName, UiTestKit::parameterTable(labels).toXml());
			kit.writeFile(UiDomainTable::cms_fileName, UiTestKit::domainTable({{"test", "inventory|", "options|", "chat|", "hud|"}}).toXml());

			UiPageFixture::SetUp();
			mono = FontList::getFont(CrcString(UiTextTestKit::cms_monoFontName));
			ASSERT_TRUE(mono);
			advance = mono->getTextWidth("m");
			lineHeight = mono->getLineHeight();
			ASSERT_GT(advance, 0);
			ASSERT_GT(lineHeight, 0);
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			page.reset();
			UiPageFixture::TearDown();
		}

		// Loads the page under a name of its own (the page list keeps what it loaded) and
		// puts it on the window stack in place of the page shown before.
		void show(DataFileBuilder const & tree)
		{
			WindowManager::removeAllWindows();
			page = load("ui/controls" + std::to_string(m_pagesShown++) + ".uip", tree, false);
			WindowManager::addWindow(new PageWindow(page, parameterInterface));
		}

		template <typename Kind>
		std::shared_ptr<Kind> find(char const * const name) const
		{
			std::shared_ptr<Kind> const control = std::dynamic_pointer_cast<Kind>(page->findControl(CrcString(name)));
			EXPECT_TRUE(control) << name;
			return control;
		}

		// A touch as the window manager hands it on, its id given.
		static WindowEvent touchEvent(int32 const kind, int32 const x, int32 const y, int32 const touchId = 3)
		{
			WindowEvent event;
			event.kind = kind;
			event.touchId = touchId;
			event.x = x;
			event.y = y;
			return event;
		}

		// Through the window manager, which gives touches their ids.
		static void send(int32 const kind, int32 const x, int32 const y)
		{
			WindowEvent event;
			event.kind = kind;
			event.x = x;
			event.y = y;
			WindowManager::handleEvent(event);
		}

		static void tap(int32 const x, int32 const y)
		{
			send(WindowEvent::K_touchBegan, x, y);
			send(WindowEvent::K_touchEnded, x, y);
		}

		// Draws the page into a fresh UI renderer and keeps what it queued.
		void draw()
		{
			uiRenderer = std::make_unique<UiRenderer>();
			page->render(*uiRenderer, parameterInterface, Vector2d(0.0f, 0.0f), true, std::string());
		}

		std::vector<UiRenderer::UiDrawCommand::TextItem> drawnTexts() const
		{
			std::vector<UiRenderer::UiDrawCommand::TextItem> texts;
			for (auto const & pass : uiRenderer->getDrawCommand().getPasses())
				texts.insert(texts.end(), pass->texts.begin(), pass->texts.end());
			return texts;
		}

		std::vector<std::string> drawnStrings() const
		{
			std::vector<std::string> strings;
			for (auto const & item : drawnTexts())
				strings.push_back(item.text);
			return strings;
		}

		std::vector<UiRenderer::UiDrawCommand::ImageItem> drawnImages() const
		{
			std::vector<UiRenderer::UiDrawCommand::ImageItem> images;
			for (auto const & pass : uiRenderer->getDrawCommand().getPasses())
				images.insert(images.end(), pass->images.begin(), pass->images.end());
			return images;
		}

		// Saves the control's own form and its common block, and reads both back.
		template <typename Kind>
		std::shared_ptr<Kind> roundTrip(Kind const & control)
		{
			DataFileBuilderWriter writer;
			control.saveData(writer);
			std::string const bytes = writer.getTree().toIff();
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("roundTrip", bytes.data(), static_cast<int32>(bytes.size()));
			std::shared_ptr<Kind> const copy = std::dynamic_pointer_cast<Kind>(UiControlFactory::create(*reader));
			EXPECT_TRUE(copy);
			return copy;
		}

		// The window's interface: answers the labels of its maps and records the UI events.
		UiPageTestKit::RecordingParameterInterface & parameterInterface = parameters;
		PlayedSounds sounds;
		std::shared_ptr<UiPage> page;
		std::unique_ptr<UiRenderer> uiRenderer;
		std::shared_ptr<Font> mono;
		int32 advance = 0;
		int32 lineHeight = 0;

	private:
		int m_pagesShown = 0;
	};
}

#endif
