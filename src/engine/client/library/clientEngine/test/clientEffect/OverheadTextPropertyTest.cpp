/*
 * Tests for the overhead-text property, run over the null-renderer client engine. SetUp writes a
 * text-kind table into the data kit, installs the engine and puts a camera and a plain object into
 * a graphics world. Each test writes an overhead template through addProperty and fires
 * AddOverheadTextEvent with kinds. It advances time with alter, which moves waiting texts into the
 * active list, ages them and changes the pace. It then fires DrawOverheadTextEvent into a fresh
 * UiRenderer and compares the described text items with ones queued by hand in the same way.
 */
#include "shared/clientEffect/property/OverheadTextProperty.h"
#include "shared/clientEffect/property/OverheadTextPropertyTemplate.h"
#include "shared/clientEffect/property/OverheadTextTable.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/property/AddOverheadTextEvent.h"
#include "shared/property/DrawOverheadTextEvent.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace OverheadTextPropertyTestNamespace
{
	// The colour the table gives "_shown". Pending texts must carry it, and drawn texts use it
	// until they fade.
	uint32 const cms_shownColor = 0xff20c040u;

	// Field values for templateFile. The defaults are the ones the kit's default file is expected
	// to hold: height 2, default style, lifetime 1, rise speed 10.
	struct TemplateValues
	{
		float heightOffset = 2.0f;
		std::string textStyle = "<Default>";
		int32 pixelOffset = 0;
		int32 lineSpacing = 0;
		float lifetime = 1.0f;
		float fadeTime = 1.0f;
		float riseSpeed = 10.0f;
	};

	// FORM "OVER" > CHUNK version; "0001" has no height offset.
	DataFileBuilder templateFile(TemplateValues const & values, char const * const version = "0002")
	{
		DataFileBuilder file;
		file.form("OVER").chunk(version);
		// A "0001" file has no height offset; reading it then gives 2.0 whatever was asked for.
		if (std::string(version) != "0001")
			file.f32(values.heightOffset);
		// The fields are written in a fixed order after the height offset, so that order is what
		// the reader is tested against.
		file.str(values.textStyle).i32(values.pixelOffset).i32(values.lineSpacing).f32(values.lifetime).f32(values.fadeTime).f32(values.riseSpeed);
		return file.end().end();
	}

	// "_shown" enabled, "_hidden" not.
	DataFileBuilder tableFile()
	{
		DataFileBuilder file;
		file.form("OVET").form("0000");
		// "_hidden" is written with its enabled byte at 0, so its texts are dropped even though it
		// has a colour.
		file.chunk("DATA").str("_hidden").i8(0).u32(0xffffffffu).end();
		file.chunk("DATA").str("_shown").i8(1).u32(cms_shownColor).end();
		return file.end().end();
	}

	// The client engine on the null renderer over the kit, a graphics world with a camera at
	// the origin looking along +z, and an object ten units in front of it.
	class OverheadTextPropertyTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// 320 by 240 matches the aspect ratio that setFieldOfView is given below.
			Os::setScreenSize(320, 240);
			// The table is written before the engine is installed and the initialize chain runs,
			// so it is in the kit from the start.
			m_kit.writeFile(OverheadTextTable::cms_fileName, tableFile().toXml());
			m_kit.installEngine();
			SetupClientEngine::install(SetupClientEngine::Data());
			InitializeChain::run();
			m_world = std::make_shared<GraphicsWorld>("overhead");
			m_camera = std::shared_ptr<GraphicsWorldCamera>(new GraphicsWorldCamera(*m_world));
			m_camera->addToWorld();
			// With a half-pi field of view, the object ten units down +z is inside the view.
			m_camera->setFieldOfView(Math::cms_halfPi, 320.0f / 240.0f);
			m_object = std::make_shared<Object>();
			m_object->setPosition_p(Vector(0.0f, 0.0f, 10.0f));
			std::shared_ptr<Font> const font = UiTextStyleTable::getFont(CrcString("<Default>"));
			ASSERT_TRUE(font);
			// Kept for the line-spacing test, where one line is this height plus the template's
			// line spacing.
			m_lineHeight = font->getLineHeight();
		}

		void TearDown() override
		{
			// The object and the camera leave the world before the world is released, and the
			// shared engine is removed last.
			if (m_object && m_object->isInWorld())
				m_object->removeFromWorld();
			m_object.reset();
			if (m_camera)
				m_camera->removeFromWorld();
			m_camera.reset();
			m_world.reset();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// The property of the template file, on the object in the world.
		OverheadTextProperty & addProperty(TemplateValues const & values)
		{
			// Every test uses the same file name and calls this once, so the fetch reads the file
			// just written.
			m_kit.writeFile("property/overheadtext/test.otp", templateFile(values).toIff());
			std::shared_ptr<PropertyTemplate const> const made = PropertyTemplateList::fetch(CrcString("property/overheadtext/test.otp"));
			std::shared_ptr<Property> const property = made->createProperty(*m_object);
			m_object->addProperty(property);
			// The object joins the world only after the property is attached; out of the world,
			// the property ignores texts.
			m_object->addToWorld();
			return static_cast<OverheadTextProperty &>(*property);
		}

		void add(char const * const kind, std::string const & text)
		{
			// The kind goes out as the CRC of its name, and the table is looked up by that value.
			AddOverheadTextEvent::fire(*m_object, Crc::calculate(kind), text);
		}

		// What one draw queues, as "text x y colour".
		std::vector<std::string> draw()
		{
			// A new renderer for each draw, so only this draw's items are described.
			UiRenderer renderer;
			DrawOverheadTextEvent::fire(*m_object, renderer, *m_camera);
			return describe(renderer);
		}

		// The same for a text queued by hand in the overhead texts' way: the default style's
		// font and the default font blend mode, centred on the point, without outline.
		static std::string queued(int32 const x, int32 const y, char const * const text, PackedArgb const & color, float const opacity)
		{
			UiRenderer renderer;
			// Any difference from the property's own call shows up in the compared strings. That
			// covers position, colour, blend mode, outline and font.
			renderer.addText(UiTextStyleTable::getFont(CrcString("<Default>")), UiBlendModeTable::getDefaultFontBlendMode(), x, y, text, color, UiRenderer::HA_center, UiRenderer::VA_center, false, PackedArgb(0u), opacity);
			std::vector<std::string> const described = describe(renderer);
			return described.empty() ? std::string() : described.front();
		}

		static std::vector<std::string> describe(UiRenderer const & renderer)
		{
			std::vector<std::string> drawn;
			for (auto const & pass : renderer.getDrawCommand().getPasses())
				for (UiRenderer::UiDrawCommand::TextItem const & item : pass->texts)
				{
					char line[128];
					// Each item reads as text, x, y, ARGB in hex, blend mode and outline flag. "
					// other font" is added when the font is not the default style's.
					snprintf(line, sizeof(line), " %d %d %08x %u %d", item.x, item.y, item.color.getArgb(), item.blendMode, item.outline ? 1 : 0);
					drawn.push_back(item.text + line + (item.font == UiTextStyleTable::getFont(CrcString("<Default>")) ? "" : " other font"));
				}
			return drawn;
		}

		// Where the anchor two units above the object lands.
		void anchor(int & x, int & y) const
		{
			// Two units matches the default height offset. A failed projection ends only this
			// helper, but it still fails the test.
			ASSERT_TRUE(m_camera->project_w(m_object->getPosition_w() + Vector(0.0f, 2.0f, 0.0f), x, y));
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::shared_ptr<GraphicsWorld> m_world;
		std::shared_ptr<GraphicsWorldCamera> m_camera;
		std::shared_ptr<Object> m_object;
		int32 m_lineHeight = 0;
	};
}

using namespace OverheadTextPropertyTestNamespace;

TEST_F(OverheadTextPropertyTest, onlyKindsTheTableShowsAreQueuedInTheirColour)
{
	// An unknown kind and a disabled kind are both dropped without a warning, leaving only "3"
	// waiting, with the full lifetime.
	OverheadTextProperty & property = addProperty(TemplateValues());
	add("_unknown", "1");
	add("_hidden", "2");
	add("_shown", "3");
	ASSERT_EQ(property.getPendingTexts().size(), 1u);
	EXPECT_EQ(property.getPendingTexts().front().text, "3");
	EXPECT_EQ(property.getPendingTexts().front().color.getArgb(), cms_shownColor);
	EXPECT_EQ(property.getPendingTexts().front().timeLeft, 1.0f);
	EXPECT_TRUE(m_errors.warnings().empty());

	// Out of the world the property hears no text.
	m_object->removeFromWorld();
	// The object is out of the world, so "4" is not queued, and drawing gives nothing.
	add("_shown", "4");
	EXPECT_EQ(property.getPendingTexts().size(), 1u);
	EXPECT_TRUE(draw().empty());
}

TEST_F(OverheadTextPropertyTest, withTheDefaultsATextLivesOneSecondRisingTenPixelsAndFadingOut)
{
	OverheadTextProperty & property = addProperty(TemplateValues());
	int x = 0;
	int y = 0;
	anchor(x, y);
	add("_shown", "12");
	// A text that only waits is not drawn; an alter must first make it active.
	EXPECT_TRUE(draw().empty());

	// A zero-length alter makes the text active at the anchor with full alpha.
	EXPECT_EQ(m_object->alter(0.0f), 0.0f);
	ASSERT_EQ(property.getActiveTexts().size(), 1u);
	EXPECT_EQ(draw(), (std::vector<std::string>{queued(x, y, "12", PackedArgb(cms_shownColor), 1.0f)}));

	// Quarter seconds: 2.5 pixels up and a quarter of the alpha down each time.
	uint8 const alphas[] = {191, 127, 63};
	for (int step = 1; step <= 3; ++step)
	{
		m_object->alter(0.25f);
		ASSERT_EQ(property.getActiveTexts().size(), 1u) << step;
		OverheadTextProperty::TextData const & text = property.getActiveTexts().front();
		EXPECT_FLOAT_EQ(text.offset, 2.5f * static_cast<float>(step)) << step;
		EXPECT_EQ(text.color.getA(), alphas[step - 1]) << step;
		// The drawn y moves by the truncated offset: 2, 5 and then 7 pixels.
		int const risen = static_cast<int>(2.5f * static_cast<float>(step));
		EXPECT_EQ(draw(), (std::vector<std::string>{queued(x, y - risen, "12", text.color, static_cast<float>(alphas[step - 1]) / 255.0f)})) << step;
	}
	// After a full second the text is gone and the pace is still 1.
	m_object->alter(0.25f);
	EXPECT_TRUE(property.getActiveTexts().empty());
	EXPECT_TRUE(draw().empty());
	EXPECT_EQ(property.getSpeedFactor(), 1.0f);
}

TEST_F(OverheadTextPropertyTest, textsAddedTogetherShowALineApartWhileThePaceRisesAndFallsBackToOne)
{
	TemplateValues values;
	values.lifetime = 20.0f;
	values.fadeTime = 0.5f;
	values.riseSpeed = 40.0f;
	values.lineSpacing = 3;
	OverheadTextProperty & property = addProperty(values);
	// A text leaves the queue only once the newest active one has risen past this distance.
	float const line = static_cast<float>(m_lineHeight + values.lineSpacing);
	for (char const * const text : {"a", "b", "c", "d", "e"})
		add("_shown", text);

	float expectedFactor = 1.0f;
	size_t shown = 0;
	float previousOffset = 0.0f;
	// The loop stops once all five are shown and the pace is back to 1, or after 400 frames.
	for (int frame = 0; frame < 400 && (shown < 5 || property.getSpeedFactor() > 1.0f); ++frame)
	{
		m_object->alter(0.05f);
		size_t const now = property.getActiveTexts().size();
		ASSERT_LE(now, shown + 1) << "frame " << frame;
		if (now == shown + 1 && shown > 0)
		{
			// The newest shown text had just risen past a line (it had not the frame before).
			float const risen = property.getActiveTexts()[shown - 1].offset;
			EXPECT_GT(risen, line) << "text " << shown;
			EXPECT_LE(previousOffset, line) << "text " << shown;
		}
		shown = now;
		previousOffset = property.getActiveTexts().back().offset;
		// Faster by a tenth a second while any waits, slower likewise after, never below one.
		expectedFactor = property.getPendingTexts().empty() ? std::max(1.0f, expectedFactor - 0.005f) : expectedFactor + 0.005f;
		EXPECT_NEAR(property.getSpeedFactor(), expectedFactor, 1.0e-5f) << "frame " << frame;
	}
	ASSERT_EQ(shown, 5u);
	EXPECT_EQ(property.getSpeedFactor(), 1.0f);
	// Oldest, and highest, first.
	for (size_t index = 1; index < 5; ++index)
		EXPECT_GT(property.getActiveTexts()[index - 1].offset, property.getActiveTexts()[index].offset);
	std::vector<std::string> const drawn = draw();
	ASSERT_EQ(drawn.size(), 5u);
	// "a" was added first and has risen furthest, so it is drawn first.
	EXPECT_EQ(drawn.front().substr(0, 2), "a ");
}

TEST_F(OverheadTextPropertyTest, anAnchorBehindTheCameraDrawsNothingButTheTextsStillAge)
{
	OverheadTextProperty & property = addProperty(TemplateValues());
	add("_shown", "9");
	m_object->alter(0.0f);
	EXPECT_EQ(draw().size(), 1u);
	// At z = -10 the anchor is behind the camera, so it does not project and nothing is queued.
	m_object->setPosition_p(Vector(0.0f, 0.0f, -10.0f));
	EXPECT_TRUE(draw().empty());
	m_object->alter(0.5f);
	ASSERT_EQ(property.getActiveTexts().size(), 1u);
	// The text keeps aging while not drawn: 1.0 minus 0.5 leaves 0.5.
	EXPECT_FLOAT_EQ(property.getActiveTexts().front().timeLeft, 0.5f);
	m_object->setPosition_p(Vector(0.0f, 0.0f, 10.0f));
	EXPECT_EQ(draw().size(), 1u);
}

TEST_F(OverheadTextPropertyTest, aFloodKeepsThirtyTwoWaitingTheNewestAndThePaceStopsAtEight)
{
	OverheadTextProperty & property = addProperty(TemplateValues());
	for (int text = 0; text < 100; ++text)
		add("_shown", std::to_string(text));
	// Only the newest 32 of 100 are kept: texts 68 to 99.
	ASSERT_EQ(property.getPendingTexts().size(), 32u);
	EXPECT_EQ(property.getPendingTexts().front().text, "68");
	EXPECT_EQ(property.getPendingTexts().back().text, "99");

	// Two more each frame than one shown: the queue stays full for long.
	for (int frame = 0; frame < 100; ++frame)
	{
		add("_shown", "x");
		add("_shown", "y");
		// Two texts go in per frame, so the queue stays at its limit and the pace climbs until it
		// stops at 8.
		m_object->alter(10.0f);
		EXPECT_LE(property.getPendingTexts().size(), 32u);
	}
	EXPECT_EQ(property.getSpeedFactor(), 8.0f);
}

TEST_F(OverheadTextPropertyTest, templateVersionsAndTheDefaultFile)
{
	TemplateValues values;
	values.heightOffset = 5.0f;
	values.textStyle = "body";
	values.pixelOffset = 4;
	values.lineSpacing = 2;
	values.lifetime = 3.0f;
	values.fadeTime = 0.5f;
	values.riseSpeed = 20.0f;
	// The values are written as "0001", so the height offset of 5 is never written and 2.0 is read
	// back.
	m_kit.writeFile("property/overheadtext/old.otp", templateFile(values, "0001").toIff());
	std::shared_ptr<OverheadTextPropertyTemplate const> const old = std::dynamic_pointer_cast<OverheadTextPropertyTemplate const>(PropertyTemplateList::fetch(CrcString("property/overheadtext/old.otp")));
	ASSERT_TRUE(old);
	EXPECT_EQ(old->getHeightOffset(), 2.0f);
	EXPECT_EQ(old->getTextStyleName(), CrcString("body"));
	EXPECT_EQ(old->getPixelOffset(), 4);
	EXPECT_EQ(old->getLineSpacing(), 2);
	EXPECT_EQ(old->getTextLifetime(), 3.0f);
	EXPECT_EQ(old->getFadeTime(), 0.5f);
	EXPECT_EQ(old->getRiseSpeed(), 20.0f);

	// The kit's default file holds the defaults.
	std::shared_ptr<OverheadTextPropertyTemplate const> const kit = std::dynamic_pointer_cast<OverheadTextPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(OverheadTextPropertyTemplate::cms_defaultFileName)));
	ASSERT_TRUE(kit);
	EXPECT_EQ(kit->getHeightOffset(), 2.0f);
	EXPECT_EQ(kit->getTextStyleName(), CrcString(UiTextStyleTable::cms_defaultStyleName));
	EXPECT_EQ(kit->getTextLifetime(), 1.0f);
	EXPECT_EQ(kit->getRiseSpeed(), 10.0f);

	m_kit.writeFile("property/overheadtext/future.otp", templateFile(values, "0003").toIff());
	// An unknown version tag is fatal, and the message names the file and the tag.
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/overheadtext/future.otp")), "[property/overheadtext/future.otp] unknown version tag 0003");
}

// A template's numbers come from a data file: a rise too fast for any screen places the text
// at a bounded distance, not at whatever an overflowing conversion would give.
TEST_F(OverheadTextPropertyTest, anAbsurdRiseSpeedPlacesTheTextABoundedDistanceUp)
{
	TemplateValues values;
	values.lifetime = 10.0f;
	// At 1e30 px/s, one second's rise would overflow an int. The draw expects exactly 2^20 pixels
	// above the anchor.
	values.riseSpeed = 1.0e30f;
	OverheadTextProperty & property = addProperty(values);
	int x = 0;
	int y = 0;
	anchor(x, y);
	add("_shown", "7");
	m_object->alter(0.0f);
	m_object->alter(1.0f);
	ASSERT_EQ(property.getActiveTexts().size(), 1u);
	EXPECT_EQ(draw(), (std::vector<std::string>{queued(x, y - (1 << 20), "7", PackedArgb(cms_shownColor), 1.0f)}));
}
