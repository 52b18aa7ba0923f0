#ifndef INCLUDED_UiPageTestKit_H
#define INCLUDED_UiPageTestKit_H

#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterface.h"

#include "clientTestSupport/RecordingRenderer.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class UiPage;

// Pages written by tests, laid out by hand, and the user interface a page needs over the
// test data kit. A page with a folder holding one boundary control:
//
//   DataFileBuilder tree;
//   UiPageTestKit::openPage(tree, 480, 320, "inventory");
//   UiPageTestKit::emptyKindForm(tree, "FLDC");
//   UiPageTestKit::openCommon(tree, Common("Bag").size(100, 50));
//   UiPageTestKit::emptyKindForm(tree, "BNDC");
//   UiPageTestKit::openCommon(tree, Common("Slot"));
//   UiPageTestKit::closeCommon(tree);       // Slot
//   UiPageTestKit::closeCommon(tree);       // Bag
//   UiPageTestKit::closePage(tree);
//   std::shared_ptr<UiPage> page = UiPageTestKit::loadPage(kit, "ui/test.uip", tree.toXml());
namespace UiPageTestKit
{
	// The common block "BDAT" of a control, version "0006": Common("Bag").at(5, 6).size(100, 50).
	struct Common
	{
		explicit Common(std::string const & controlName) : name(controlName) {}
		Common & at(int32 x, int32 y) { offsetX = x; offsetY = y; return *this; }
		Common & size(int32 w, int32 h) { width = w; height = h; return *this; }
		Common & anchors(uint8 parentX, uint8 parentY, uint8 selfX, uint8 selfY) { parentAnchorX = parentX; parentAnchorY = parentY; selfAnchorX = selfX; selfAnchorY = selfY; return *this; }
		Common & mode(uint8 value) { scaleMode = value; return *this; }
		Common & event(std::string const & value) { renderEvent = value; return *this; }
		Common & newPass(bool value) { startNewRenderPass = value; return *this; }

		std::string name;
		int32 offsetX = 0;
		int32 offsetY = 0;
		int32 width = 10;
		int32 height = 10;
		std::string renderEvent;
		uint8 parentAnchorX = 0;
		uint8 parentAnchorY = 0;
		uint8 selfAnchorX = 0;
		uint8 selfAnchorY = 0;
		uint8 scaleMode = 0;
		bool startNewRenderPass = false;
	};

	// Opens FORM "BDAT", FORM "0006" and writes the chunk "DATA"; add a visibility form
	// "VEXP" and children, then closeCommon.
	DataFileBuilder & openCommon(DataFileBuilder & tree, Common const & common);
	DataFileBuilder & closeCommon(DataFileBuilder & tree);
	// The whole form of a kind whose version is an empty chunk "0000" ("BNDC", "FLDC").
	DataFileBuilder & emptyKindForm(DataFileBuilder & tree, char const * tag);
	// The form "IMAG" (version "0009") of a texture image: the UV rectangle (0, 0)-(u1, 1) of
	// the texture in one colour, in the named blend mode.
	DataFileBuilder & textureImageForm(DataFileBuilder & tree, std::string const & textureName, uint32 color, char const * blendMode = "alpha", float u1 = 1.0f);
	// FORM "IMGC" version "0004": the rotation in degrees, then textureImageForm.
	DataFileBuilder & imageKindForm(DataFileBuilder & tree, std::string const & textureName, uint32 color, float rotationDegrees = 0.0f, char const * blendMode = "alpha");
	// Opens FORM "PAGE", FORM "0002" and writes its chunk; add the top-level controls, then closePage.
	DataFileBuilder & openPage(DataFileBuilder & tree, int32 width, int32 height, std::string const & domain = std::string(), uint32 backgroundColor = 0xffa1a1a1u, uint32 clearColor = 0xff000000u);
	DataFileBuilder & closePage(DataFileBuilder & tree);

	// Over an installed shared engine: the client engine configuration, the font list and the
	// sound templates (which the styles name) and the set-up's user interface
	// (SetupClientEngine::installUserInterface: tables, the control factory and every kind the
	// set-up registers, the key map, the page list, the UI renderer, the text, button and
	// checkbox styles). Then run the InitializeChain.
	void installUserInterface();

	// Writes the bytes into the kit under the name and fetches the page from UiPageList.
	std::shared_ptr<UiPage> loadPage(TestDataKit const & kit, std::string const & fileName, std::string const & bytes);

	// Records the UI events and render events it is handed, and answers the labels a test puts
	// in its maps; every other request goes on to the helpers and the built-in labels.
	class RecordingParameterInterface : public UiParameterInterface
	{
	public:
		struct RenderEvent
		{
			std::string label;
			int32 x0;
			int32 y0;
			int32 x1;
			int32 y1;
		};

		bool getBoolean(CrcString const & label) override;
		float getFloat(CrcString const & label) override;
		int32 getInteger(CrcString const & label) override;
		std::string const & getString(CrcString const & label) override;
		void processUiEvent(CrcString const & label, float value) override;
		void processUiRenderEvent(CrcString const & label, IntRectangle const & rectangle) override;

		// The labels of the UI events, in the order they came.
		std::vector<std::string> getUiEventLabels() const;

		std::vector<std::pair<std::string, float>> uiEvents;
		std::vector<RenderEvent> renderEvents;
		std::map<std::string, bool> booleans;
		std::map<std::string, float> floats;
		std::map<std::string, int32> integers;
		std::map<std::string, std::string> strings;
	};

	// The kit with the engine, a recording renderer of the screen's size inside one scene,
	// the shaders and installUserInterface; the screen (Os) is 480 × 320 at 96 dots per inch
	// unless a test changes it before loading. Derived fixtures install more kinds in
	// installKinds, which runs before the InitializeChain.
	class UiPageFixture : public ::testing::Test
	{
	protected:
		static constexpr int cms_screenWidth = 480;
		static constexpr int cms_screenHeight = 320;

		void SetUp() override;
		void TearDown() override;
		virtual void installKinds();

		// Loads the page through the page list; the file is written into the kit first.
		std::shared_ptr<UiPage> load(std::string const & fileName, DataFileBuilder const & tree, bool xml = true);

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		std::unique_ptr<RecordingRenderer> renderer;
		RecordingParameterInterface parameters;
	};
}

#endif
