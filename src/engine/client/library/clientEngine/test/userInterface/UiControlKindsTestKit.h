#ifndef INCLUDED_UiControlKindsTestKit_H
#define INCLUDED_UiControlKindsTestKit_H

#include "UiImageTestKit.h"
#include "UiTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/Texture.h"
#include "shared/userInterface/BoundaryUiControl.h"
#include "shared/userInterface/FolderUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/window/WindowEvent.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Controls of one kind read from forms the tests write by hand, drawn into the UI renderer's
// queue and fed window events, with the recording parameter interface of the page kit.
namespace UiControlKindsTestKit
{
	typedef UiRenderer::UiDrawCommand::ImageItem ImageItem;

	// The common block of a control at (x, y) of its parent, of the size; children go between
	// this and closeCommon.
	inline DataFileBuilder & openCommon(DataFileBuilder & tree, std::string const & name, int32 const x, int32 const y, int32 const width, int32 const height)
	{
		return UiPageTestKit::openCommon(tree, UiPageTestKit::Common(name).at(x, y).size(width, height));
	}

	using UiPageTestKit::closeCommon;

	inline DataFileBuilder & emptyImage(DataFileBuilder & tree)
	{
		return tree.form("IMAG").form("0009").chunk("EMPT").end().end().end();
	}

	// An image of the whole of a kit texture, in one colour.
	inline DataFileBuilder & textureImage(DataFileBuilder & tree, char const * const textureName, uint32 const color = 0xffffffffu)
	{
		return UiPageTestKit::textureImageForm(tree, textureName, color);
	}

	// "fill@10,20 33x10 " for each queued image, named by the colour of its top-left corner
	// (the names are given by colour; others show as "?"); sizes rounded to whole pixels.
	inline std::string describe(std::vector<ImageItem> const & items, std::vector<std::pair<uint32, char const *>> const & names)
	{
		std::string text;
		for (ImageItem const & item : items)
		{
			uint32 const color = item.image->getColor(UiImage::CI_topLeft).getArgb();
			char const * name = "?";
			for (auto const & entry : names)
				if (entry.first == color)
					name = entry.second;
			text += std::string(name) + "@" + std::to_string(static_cast<int>(item.position.x)) + "," + std::to_string(static_cast<int>(item.position.y));
			text += " " + std::to_string(std::lround(item.size.x)) + "x" + std::to_string(std::lround(item.size.y)) + " ";
		}
		return text;
	}

	inline WindowEvent makeEvent(int32 const kind)
	{
		WindowEvent event;
		event.kind = kind;
		return event;
	}

	inline WindowEvent update(float const seconds)
	{
		WindowEvent event = makeEvent(WindowEvent::K_update);
		event.elapsedSeconds = seconds;
		return event;
	}

	inline WindowEvent touch(int32 const kind, int32 const touchId, int32 const x, int32 const y)
	{
		WindowEvent event = makeEvent(kind);
		event.touchId = touchId;
		event.x = x;
		event.y = y;
		return event;
	}

	// A child that notes what reaches it: "name:kind " for events and "name@x,y " for drawings,
	// each with the suffix it was handed in brackets when there is one. It takes the events
	// of the kinds listed in takes, a touch's beginning only inside itself.
	class RecordingUiControl : public BoundaryUiControl
	{
	public:
		RecordingUiControl(char const * const name, std::string & log) :
			m_log(log)
		{
			setName(CrcString(name));
		}

		bool processInput(WindowEvent const & event, UiParameterInterface &, std::string const & suffix) override
		{
			m_log += getName().getStdString() + ":" + std::to_string(event.kind) + bracketed(suffix) + " ";
			bool const listed = std::find(takes.begin(), takes.end(), event.kind) != takes.end();
			return listed && (event.kind != WindowEvent::K_touchBegan || containsPagePoint(event.x, event.y));
		}

		void render(UiRenderer &, UiParameterInterface &, std::string const & suffix, Vector2d const & origin) override
		{
			IntRectangle const local = getLocalRectangle();
			m_log += getName().getStdString() + "@" + std::to_string(static_cast<int>(origin.x) + local.getX0()) + "," + std::to_string(static_cast<int>(origin.y) + local.getY0()) + bracketed(suffix) + " ";
		}

		std::vector<int32> takes;

	private:
		static std::string bracketed(std::string const & suffix)
		{
			return suffix.empty() ? suffix : "[" + suffix + "]";
		}

		std::string & m_log;
	};

	class Fixture : public UiImageTestKit::UiImageFixture
	{
	protected:
		void SetUp() override
		{
			UiImageFixture::SetUp();
			UiTestKit::ParameterLabels labels;
			labels.floats = {"hud|health", "prefs|volume"};
			labels.events = {"hud|toggled"};
			kit.writeFile(UiParameterTable::cms_fileName, UiTestKit::parameterTable(labels).toXml());
			kit.writeFile(UiDomainTable::cms_fileName, UiTestKit::domainTable({{"hud", "hud|"}}).toXml());
			UiParameterTable::install();
			UiDomainTable::install();
			UiParameterTable::load();
			UiDomainTable::load();
			UiControlFactory::install();
			UiControl::install();
			BoundaryUiControl::install();
			FolderUiControl::install();
		}

		template <typename Kind>
		std::shared_ptr<Kind> create(DataFileBuilder const & tree)
		{
			std::string const bytes = tree.toIff();
			std::shared_ptr<DataFileReadInterface> const reader = UiImageTestKit::openBytes(bytes);
			std::shared_ptr<Kind> const control = std::dynamic_pointer_cast<Kind>(UiControlFactory::create(*reader));
			EXPECT_NE(control, nullptr);
			return control;
		}

		// The control written by its own save and read back, with its common block.
		template <typename Kind>
		std::shared_ptr<Kind> roundTrip(UiControl const & control)
		{
			DataFileBuilderWriter writer;
			control.saveData(writer);
			return create<Kind>(writer.getTree());
		}

		// The own form of a fresh control of the kind that decoded what the control encoded,
		// beside the control's own form: the two match when editing loses nothing.
		template <typename Kind>
		std::pair<std::string, std::string> editedForm(Kind const & control, char const * const domain = "hud")
		{
			DataEncoder encoder;
			control.encodeData(encoder, CrcString(domain));
			Kind edited;
			edited.decodeData(encoder);
			DataFileBuilderWriter before;
			control.save(before);
			DataFileBuilderWriter after;
			edited.save(after);
			return {after.getTree().describe(), before.getTree().describe()};
		}

		bool dispatch(UiControl & control, WindowEvent const & event, std::string const & suffix = std::string())
		{
			return control.dispatchInput(event, parameterInterface, suffix);
		}

		// What one drawing of the control queues, at the origin (0, 0).
		std::vector<ImageItem> draw(UiControl & control, std::string const & suffix = std::string())
		{
			submit();
			control.renderTree(uiRenderer, parameterInterface, suffix, Vector2d());
			return queuedImages();
		}

		// The UI events sent so far, "label=value " each, the value to two decimals.
		std::string events() const
		{
			std::string text;
			for (auto const & event : parameterInterface.uiEvents)
				text += event.first + "=" + std::to_string(event.second).substr(0, 4) + " ";
			return text;
		}

		UiPageTestKit::RecordingParameterInterface parameterInterface;
	};
}

#endif
