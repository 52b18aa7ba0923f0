// Name tags over players in a test session: the description, the name with its guild icon,
// the team-mate indicator, and the chat bubble's size and time.
#include "../game/SessionFixture.h"
#include "PlayerNameTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/player/PlayerNameProperty.h"
#include "shared/player/PlayerNamePropertyTemplate.h"
#include "shared/window/GameWindow.h"

#include "shared/core/Os.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/Font.h"
#include "shared/math/Vector.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/TitleTable.h"
#include "shared/core/StringUtilities.h"
#include "shared/userInterface/FolderUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/RenderInterface.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "clientTestSupport/UiTextInstalls.h"

#include "starterDataKit/TextureKitFiles.h"

namespace PlayerNamePropertyTestNamespace
{
	// Each test starts from a session whose data holds the tagged player template and, unless the
	// kit's page is wanted, a chat page written here before the session sets up. SetUp then
	// installs graphics, the chat page parts, config and name template, and adds a camera at the
	// origin. Tests create tagged players from baselines, fire DrawTargetUiEvent into a UiRenderer
	// and read back the texts and images of its passes. Subclasses switch three hooks: the
	// graphics install (the OpenGL ES back end), whether a chat page is written, and whether it
	// has a text control. TearDown resets the static name-tag settings the tests change.
	char const * const cs_tagged = "object/tagged.obt";
	// The screen's size feeds Os, the camera's viewport, the chat page and the GL context, so the
	// indicator's clip bounds and the bubble's width cap are measured against 480 by 320.
	int32 const cs_screenWidth = 480;
	int32 const cs_screenHeight = 320;

	// Looks along the world's +z from the origin.
	class TestCamera : public Camera
	{
	public:
		// Drawing is a no-op: the camera serves only to project anchors to the screen.
		void render(RenderInterface &) override {}
	};

	// The chat page: a frame holding the text control "text" that shows the chat line.
	std::string chatPage(bool const withText)
	{
		// The page is a screen-sized page with an empty FLDC kind form and a 100 by 30 "bubble"
		// frame; with text, a 96 by 26 "text" control nests inside it, and without text the bubble
		// frame is left empty.
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, cs_screenWidth, cs_screenHeight);
		UiPageTestKit::emptyKindForm(tree, "FLDC");
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("bubble").size(100, 30));
		if (withText)
		{
			tree.form("TXTC").form("0007");
			// The parameter binds the control's T_string to "overheadPlayer|chatBubbleText"; the
			// four ends close chunk 0000, PARM, form 0000 and TEXT, in that order.
			tree.form("TEXT").form("0000").form("PARM").chunk("0000").str("T_string").str("overheadPlayer|chatBubbleText").end().end().end().end();
			tree.chunk("DATA").u8(1).u8(1).i8(1).str(UiTextStyleTable::cms_defaultStyleName).i32(0).i32(0).i8(0).end();
			// Closes form 0007 and TXTC; the DATA chunk was already closed on the line above.
			tree.end().end();
			UiPageTestKit::openCommon(tree, UiPageTestKit::Common("text").size(96, 26));
			// The text control's common form closes before the bubble's, which makes "text" a
			// child of "bubble".
			UiPageTestKit::closeCommon(tree);
		}
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closePage(tree);
		return tree.toIff();
	}

	class PlayerNamePropertyTest : public SessionFixture
	{
	protected:
		void SetUp() override
		{
			// Written before SessionFixture::SetUp so the files are in the data when the session
			// starts; with withKitPage true no chat page is written here.
			m_data.writeFile(cs_tagged, PlayerNameTestKit::taggedPlayerTemplate());
			if (!withKitPage())
				m_data.writeFile("ui/hud/overhead_chat.uip", chatPage(withTextControl()));
			SessionFixture::SetUp();
			// TearDown resets this to 0 by 0 only after SessionFixture::TearDown has run.
			Os::setScreenSize(cs_screenWidth, cs_screenHeight);
			installGraphics();
			PlayerNameTestKit::installChatPageParts();
			InitializeChain::run();
			ClientGameConfig::install();
			PlayerNamePropertyTemplate::install();
			// The camera covers the whole screen and is put in the world; TearDown takes it out
			// before dropping it.
			m_camera = std::make_shared<TestCamera>();
			m_camera->setViewport(Viewport(0, 0, cs_screenWidth, cs_screenHeight));
			m_camera->addToWorld();
			makeModel();
		}

		void TearDown() override
		{
			// The session context, default name colour and GameWindow display flags are static, so
			// each is put back here; otherwise they would carry into the next test.
			m_camera->removeFromWorld();
			m_camera.reset();
			PlayerNameProperty::setSessionEventContext(nullptr);
			PlayerNameProperty::setDefaultNameColor(PackedArgb());
			GameWindow::setDisplayPlayerDescription(false);
			GameWindow::setDisplayInGuildIcon(false);
			SessionFixture::TearDown();
			Os::setScreenSize(0, 0);
		}

		// The base installs shaders with no renderer; PlayerNameOnGlTest overrides this to build a
		// real back end, and SetUp calls it before the chat page parts are installed.
		virtual void installGraphics()
		{
			GraphicsInstalls::installShaders(nullptr);
		}

		virtual bool withTextControl() const
		{
			return true;
		}

		virtual bool withKitPage() const
		{
			return false;
		}

		// EXPECT rather than ASSERT: a failed create is recorded, a null pointer is returned, and
		// the caller decides whether to stop.
		std::shared_ptr<Object> createTagged(uint32 const id, Vector const & position, PlayerBaselines const & baselines = PlayerBaselines())
		{
			std::shared_ptr<Object> const object = fireCreate(id, cs_tagged, baselines.bytes());
			EXPECT_TRUE(object);
			if (object)
				object->setPosition_p(position);
			return object;
		}

		// The cast does no check: the object must carry a PlayerNameProperty, as objects made from
		// cs_tagged are expected to.
		static PlayerNameProperty & tag(Object & object)
		{
			return static_cast<PlayerNameProperty &>(*object.getProperty(PlayerNameProperty::getPropertyClassId()));
		}

		// The texts and images one frame's target draw queues.
		struct Drawn
		{
			std::vector<UiRenderer::UiDrawCommand::TextItem> texts;
			std::vector<UiRenderer::UiDrawCommand::ImageItem> images;
		};

		// Every object draws into the same renderer, and the passes' texts and images are
		// concatenated in pass order. The team is the local player's, hashed into a CrcString; the
		// empty default stands for no team.
		Drawn drawTargets(std::vector<std::shared_ptr<Object>> const & objects, char const * const team = "")
		{
			UiRenderer renderer;
			for (std::shared_ptr<Object> const & object : objects)
				DrawTargetUiEvent::get().fire(*object, renderer, *m_camera, 0u, 0, CrcString(team));
			Drawn drawn;
			for (auto const & pass : renderer.getDrawCommand().getPasses())
			{
				drawn.texts.insert(drawn.texts.end(), pass->texts.begin(), pass->texts.end());
				drawn.images.insert(drawn.images.end(), pass->images.begin(), pass->images.end());
			}
			return drawn;
		}

		static std::vector<std::string> textsOf(Drawn const & drawn)
		{
			std::vector<std::string> texts;
			for (auto const & text : drawn.texts)
				texts.push_back(text.text);
			return texts;
		}

		// The default font's line height plus 3. The bubble tests take it as the height of one
		// bubble line, and the guild test expects the description and the name to sit lineStep() -
		// 3 apart, the bare line height.
		static int32 lineStep()
		{
			return UiTextStyleTable::getFont(CrcString(UiTextStyleTable::cms_defaultStyleName))->getLineHeight() + 3;
		}

		std::shared_ptr<TestCamera> m_camera;
	};

	// The same over the OpenGL ES back end, in a context of the screen's size.
	class PlayerNameOnGlTest : public PlayerNamePropertyTest
	{
	protected:
		// The context is built at the screen's size; SetUp creates it before the base SetUp, whose
		// installGraphics needs its proc address loader.
		PlayerNameOnGlTest() :
			m_gl(cs_screenWidth, cs_screenHeight)
		{
		}

		void SetUp() override
		{
			std::string error;
			// On failure the ASSERT returns at once, so the base SetUp never runs against a
			// missing context.
			ASSERT_TRUE(m_gl.create(error)) << error;
			PlayerNamePropertyTest::SetUp();
		}

		void TearDown() override
		{
			// The base teardown runs first and the back end is released only afterwards, so
			// graphics shut down while OpenGl_FF still exists.
			PlayerNamePropertyTest::TearDown();
			m_renderer.reset();
		}

		void installGraphics() override
		{
			m_renderer = std::make_unique<OpenGl_FF>(m_gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(m_renderer.get());
			DiscardableVertexBuffer::install();
			// The font's own shader, for drawing without the user interface.
			Font::install();
		}

		// A frame cleared black with what the function draws.
		template <typename DRAW>
		Picture drawFrame(DRAW const & draw)
		{
			// Each frame begins a scene, pushes a full-screen viewport, clears it black, runs the
			// drawing, pops and ends the scene, then reads the context's pixels back.
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cs_screenWidth, cs_screenHeight));
			renderInterface.clearViewport(PackedArgb::black);
			draw();
			renderInterface.popViewport();
			renderInterface.endScene();
			return m_gl.readBack();
		}

		SurfacelessGl m_gl;
		std::unique_ptr<OpenGl_FF> m_renderer;
	};

	class PlayerNameWithKitPageTest : public PlayerNamePropertyTest
	{
	protected:
		bool withKitPage() const override
		{
			return true;
		}
	};

	class PlayerNameWithoutTextControlTest : public PlayerNamePropertyTest
	{
	protected:
		bool withTextControl() const override
		{
			return false;
		}
	};
}

using namespace PlayerNamePropertyTestNamespace;

// The versions differ only in their fields: 0002 holds the obsolete string and nothing after the
// size, 0003 adds the height offset, 0004 adds two guild icons, and 0005 drops the obsolete
// string.
TEST_F(PlayerNamePropertyTest, theTemplatesVersionsCarryTheirFields)
{
	struct Case
	{
		char const * version;
		bool obsoleteText;
		bool heightOffset;
		bool guildIcons;
	};
	// Each case writes its DATA chunk, then the indicator's image form, and then one image form
	// for each of the two guild icons when the version has them.
	for (Case const & c : {Case{"0002", true, false, false}, Case{"0003", true, true, false}, Case{"0004", true, true, true}, Case{"0005", false, true, true}})
	{
		DataFileBuilder tree;
		tree.form("PNPT").form(c.version).chunk("DATA").str("title_style");
		if (c.obsoleteText)
			tree.str("obsolete");
		tree.i32(12);
		if (c.heightOffset)
			tree.f32(1.5f);
		tree.end();
		UiPageTestKit::textureImageForm(tree, TextureKitFiles::cms_whiteName, 0xff00ff00u);
		if (c.guildIcons)
			for (int i = 0; i < 2; ++i)
				UiPageTestKit::textureImageForm(tree, TextureKitFiles::cms_whiteName, 0xffff0000u);
		// Closes the version form and then PNPT.
		tree.end().end();
		std::string const name = std::string("property/playername/v") + c.version + ".pnp";
		m_data.writeFile(name, tree.toIff());
		std::shared_ptr<PropertyTemplate> const read = PlayerNamePropertyTemplate::create(CrcString(name), *DataFileReadInterface::open(CrcString(name)));
		PlayerNamePropertyTemplate const & nameTemplate = static_cast<PlayerNamePropertyTemplate const &>(*read);
		EXPECT_EQ(nameTemplate.getTextStyle(), CrcString("title_style")) << c.version;
		EXPECT_EQ(nameTemplate.getIndicatorSize(), 12) << c.version;
		EXPECT_FLOAT_EQ(nameTemplate.getHeightOffset(), c.heightOffset ? 1.5f : 0.0f) << c.version;
		EXPECT_FALSE(nameTemplate.getIndicatorImage()->isEmpty()) << c.version;
		EXPECT_EQ(nameTemplate.getSameGuildIcon()->isEmpty(), !c.guildIcons) << c.version;
		EXPECT_EQ(nameTemplate.getOtherGuildIcon()->isEmpty(), !c.guildIcons) << c.version;
	}

	// A template made with no file falls back to the default text style, an indicator size of 4
	// and an empty indicator image.
	std::shared_ptr<PropertyTemplate> const defaults = PlayerNamePropertyTemplate::create();
	PlayerNamePropertyTemplate const & defaultTemplate = static_cast<PlayerNamePropertyTemplate const &>(*defaults);
	EXPECT_EQ(defaultTemplate.getTextStyle(), CrcString(UiTextStyleTable::cms_defaultStyleName));
	EXPECT_EQ(defaultTemplate.getIndicatorSize(), 4);
	EXPECT_TRUE(defaultTemplate.getIndicatorImage()->isEmpty());

	// Version 0006 is none of the versions read above, so loading it must be fatal, with the
	// file's name in the message.
	DataFileBuilder unknown;
	unknown.form("PNPT").form("0006").chunk("DATA").str("style").i32(1).f32(0.0f).end().end().end();
	m_data.writeFile("property/playername/v6.pnp", unknown.toIff());
	EXPECT_FATAL(PlayerNamePropertyTemplate::create(CrcString("property/playername/v6.pnp"), *DataFileReadInterface::open(CrcString("property/playername/v6.pnp"))), "property/playername/v6.pnp");
}

TEST_F(PlayerNamePropertyTest, noTagIsDrawnBeforeTheSessionContextIsSet)
{
	m_model->setPlayerId(5);
	std::shared_ptr<Object> const player = createTagged(5, Vector(0.0f, 0.0f, 10.0f));
	ASSERT_TRUE(player);
	EXPECT_TRUE(drawTargets({player}).texts.empty());
	// Being on screen is worked out even while the context is unset: only the drawing waits for
	// the context.
	EXPECT_TRUE(tag(*player).isOnScreen());

	PlayerNameProperty::setSessionEventContext(m_session);
	// "Aria" is the name the default baselines give.
	EXPECT_EQ(textsOf(drawTargets({player})), std::vector<std::string>({"Aria"}));
}

TEST_F(PlayerNamePropertyTest, theSelfOptionHidesOnesOwnTagAndNotOthers)
{
	PlayerNameProperty::setSessionEventContext(m_session);
	m_model->setPlayerId(5);
	PlayerBaselines hidden;
	// The option's value 0 on the local player (id 5) hides that tag alone; the stranger (id 6)
	// still draws "Bo".
	hidden.options = {{CharacterOptionTable::getDisplayOverheadInfoSelfOptionId(), 0}};
	std::shared_ptr<Object> const self = createTagged(5, Vector(0.0f, 0.0f, 10.0f), hidden);
	PlayerBaselines other;
	other.name = "Bo";
	std::shared_ptr<Object> const stranger = createTagged(6, Vector(1.0f, 0.0f, 10.0f), other);
	EXPECT_EQ(textsOf(drawTargets({self, stranger})), std::vector<std::string>({"Bo"}));
}

TEST_F(PlayerNamePropertyTest, theGuildLineAppearsOnlyWithAGuildAndMarkupFromPlayersIsDrawnLiterally)
{
	PlayerNameProperty::setSessionEventContext(m_session);
	GameWindow::setDisplayPlayerDescription(true);
	m_model->setPlayerId(5);
	std::shared_ptr<Object> const self = createTagged(5, Vector(0.0f, 0.0f, 10.0f));

	PlayerBaselines guildless;
	guildless.name = "Cy";
	guildless.guildName = "";
	// The title display option is set to the guild name option, so a guild line is wanted, yet an
	// empty guild name gives no description.
	guildless.options = {{TitleTable::getTitleDisplayOptionId(), static_cast<int32>(TitleTable::getGuildNameOptionId())}};
	std::shared_ptr<Object> const loner = createTagged(6, Vector(1.0f, 0.0f, 10.0f), guildless);
	EXPECT_TRUE(tag(*loner).getDescription().empty());
	EXPECT_EQ(textsOf(drawTargets({loner})), std::vector<std::string>({"Cy"}));

	PlayerBaselines marked;
	// Both strings hold braces: the guild "{Guild}" becomes "(Guild)" in place of %GUILD% in the
	// configured format, and the name's braces become parentheses too.
	marked.name = "{#ff0000}Dee";
	marked.guildName = "{Guild}";
	marked.options = guildless.options;
	std::shared_ptr<Object> const member = createTagged(7, Vector(-1.0f, 0.0f, 10.0f), marked);
	std::string description = ClientGameConfig::getGuildNameFormat();
	StringUtilities::replaceAll(description, "%GUILD%", "(Guild)");
	EXPECT_EQ(tag(*member).getDescription(), description);
	Drawn const drawn = drawTargets({member});
	// Two texts come back, the description first and then the name.
	ASSERT_EQ(drawn.texts.size(), 2u);
	EXPECT_EQ(drawn.texts[0].text, description);
	EXPECT_EQ(drawn.texts[1].text, "(#ff0000)Dee");
	// The name sits a line above the anchor's projection once the description is drawn.
	EXPECT_EQ(drawn.texts[0].y - drawn.texts[1].y, lineStep() - 3);
}

TEST_F(PlayerNamePropertyTest, anOffScreenTeamMateGetsAnIndicatorInsideTheClipAndAnOpponentNone)
{
	PlayerNameProperty::setSessionEventContext(m_session);
	m_model->setPlayerId(5);
	createTagged(5, Vector(0.0f, 0.0f, 10.0f));
	// The local player stands in front of the camera at z = 10; this player is behind it at z =
	// -10 and off to the left at x = -30.
	std::shared_ptr<Object> const behind = createTagged(6, Vector(-30.0f, 0.0f, -10.0f));
	ASSERT_TRUE(behind);

	// Without a team of its own the local player sees everyone's indicator.
	Drawn const drawn = drawTargets({behind});
	EXPECT_TRUE(drawn.texts.empty());
	EXPECT_FALSE(tag(*behind).isOnScreen());
	ASSERT_EQ(drawn.images.size(), 1u);
	auto const & indicator = drawn.images.front();
	float const side = indicator.size.x;
	EXPECT_GT(side, 0.0f);
	// The indicator must lie within the screen less its own size, with half a pixel of slack; for
	// a side of 12 that is x from 5.5 up to 480 - 1 - 12 + 0.5 = 467.5.
	EXPECT_GE(indicator.position.x, side * 0.5f - 0.5f);
	EXPECT_LE(indicator.position.x, static_cast<float>(cs_screenWidth) - 1.0f - side + 0.5f);
	EXPECT_GE(indicator.position.y, side * 0.5f - 0.5f);
	EXPECT_LE(indicator.position.y, static_cast<float>(cs_screenHeight) - 1.0f - side + 0.5f);
	// Behind and to the left: the left edge.
	EXPECT_LT(indicator.position.x, static_cast<float>(cs_screenWidth) * 0.5f);

	// A local player of another team than the character's: nothing.
	EXPECT_TRUE(drawTargets({behind}, "red").images.empty());
}

TEST_F(PlayerNamePropertyTest, theBubbleTakesOneLineOrWidensByAQuarterAndShowsForThreeSeconds)
{
	std::shared_ptr<Object> const player = createTagged(6, Vector(0.0f, 0.0f, 10.0f));
	PlayerNameProperty & property = tag(*player);
	int32 const step = lineStep();
	// The bubble starts six line steps wide; widths come out rounded up to even by (w + 1) & ~1,
	// so 101 gives 102 and 100 stays 100.
	int32 const width = 6 * step;

	SetChatBubbleTextEvent::fire(*player, "hi");
	EXPECT_EQ(property.getBubbleWidth(), (width + 1) & ~1);
	EXPECT_EQ(property.getBubbleHeight(), step);

	// The shortest run of words that needs two lines at the first width.
	std::string text = "ab";
	std::vector<std::string> lines;
	// Grows the text by " ab" until wrapping at the first width yields more than one line.
	for (;;)
	{
		lines.clear();
		UiTextStyleTable::wrapText(CrcString(UiTextStyleTable::cms_defaultStyleName), text, width, lines);
		if (lines.size() > 1)
			break;
		text += " ab";
	}
	SetChatBubbleTextEvent::fire(*player, text);
	// Widened by a quarter, integer division, so a width of 96 becomes 120; the text must then fit
	// in at most two lines.
	int32 const wider = width + width / 4;
	lines.clear();
	UiTextStyleTable::wrapText(CrcString(UiTextStyleTable::cms_defaultStyleName), text, wider, lines);
	ASSERT_LE(lines.size(), 2u);
	EXPECT_EQ(property.getBubbleWidth(), (wider + 1) & ~1);
	EXPECT_EQ(property.getBubbleHeight(), static_cast<int32>(lines.size()) * step);

	// Shown for three seconds after the last line; a new line starts them again.
	EXPECT_TRUE(property.isBubbleShowing());
	// Timing: 2.0 s in, a new line restarts the clock; 2.5 + 0.4 = 2.9 s later it still shows, and
	// at 3.0 s it is gone.
	property.alter(2.0f);
	SetChatBubbleTextEvent::fire(*player, "again");
	property.alter(2.5f);
	EXPECT_TRUE(property.isBubbleShowing());
	property.alter(0.4f);
	EXPECT_TRUE(property.isBubbleShowing());
	property.alter(0.1f);
	EXPECT_FALSE(property.isBubbleShowing());
}

// The sizing's search finds what widening a quarter at a time finds, for lines short and long,
// of long words and of many breaks.
TEST_F(PlayerNamePropertyTest, theBubbleMatchesWideningAQuarterAtATime)
{
	std::shared_ptr<Object> const player = createTagged(6, Vector(0.0f, 0.0f, 10.0f));
	int32 const step = lineStep();
	// The reference sizing allows one line at six line steps, then one more line with each
	// widening by a quarter, capped at the screen's width; it stops once the lines fit or the
	// width has reached the screen.
	auto const widened = [&](std::string const & text) {
		std::vector<std::string> lines;
		int32 width = 6 * step;
		for (size_t allowed = 1;; ++allowed)
		{
			lines.clear();
			UiTextStyleTable::wrapText(CrcString(UiTextStyleTable::cms_defaultStyleName), text, width, lines);
			if (lines.size() <= allowed || width >= cs_screenWidth)
				return std::make_pair((width + 1) & ~1, static_cast<int32>(lines.size()) * step);
			width = std::min(width + width / 4, cs_screenWidth);
		}
	};
	std::vector<std::string> texts;
	// The counts run from one word to 600 words of mixed length, so the longest reach the screen
	// cap; the 300 unbroken 'w' characters have no break, and the last text has five forced lines.
	for (size_t const words : {1u, 3u, 7u, 12u, 20u, 40u, 90u, 200u, 600u})
	{
		std::string text;
		for (size_t i = 0; i < words; ++i)
			text += (i % 3 == 0 ? "a " : i % 3 == 1 ? "wording " : "mm ");
		texts.push_back(text);
	}
	texts.push_back(std::string(300, 'w'));
	texts.push_back("one\ntwo\nthree\nfour\nfive and a longer last line of words");
	for (std::string const & text : texts)
	{
		SCOPED_TRACE(text.size());
		SetChatBubbleTextEvent::fire(*player, text);
		EXPECT_EQ(std::make_pair(tag(*player).getBubbleWidth(), tag(*player).getBubbleHeight()), widened(text));
	}
}

TEST_F(PlayerNamePropertyTest, aLineOfManyBreaksGivesABubbleNoWiderThanTheScreen)
{
	std::shared_ptr<Object> const player = createTagged(6, Vector(0.0f, 0.0f, 10.0f));
	// Two hundred breaks can never fit one line, so the width must stop at the screen while the
	// height grows past one line.
	SetChatBubbleTextEvent::fire(*player, std::string(200, '\n'));
	EXPECT_LE(tag(*player).getBubbleWidth(), cs_screenWidth);
	EXPECT_GT(tag(*player).getBubbleHeight(), lineStep());
}

TEST_F(PlayerNameWithoutTextControlTest, aChatPageWithoutATextControlSizesNothingAndShowsNoBubble)
{
	std::shared_ptr<Object> const player = createTagged(6, Vector(0.0f, 0.0f, 10.0f));
	SetChatBubbleTextEvent::fire(*player, "hello there");
	// With no text control on the page nothing is measured, so both sizes stay 0 though the chat
	// text is still kept.
	EXPECT_EQ(tag(*player).getBubbleWidth(), 0);
	EXPECT_EQ(tag(*player).getBubbleHeight(), 0);
	EXPECT_EQ(tag(*player).getChatText(), "hello there");
}

TEST_F(PlayerNameWithKitPageTest, theKitsChatPageSizesTheBubbleWithoutAWarning)
{
	std::shared_ptr<Object> const player = createTagged(6, Vector(0.0f, 0.0f, 10.0f));
	SetChatBubbleTextEvent::fire(*player, "hi");
	EXPECT_EQ(tag(*player).getBubbleHeight(), lineStep());
	// The message is streamed only when the expectation fails, so front() is read only when a
	// warning exists.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(PlayerNamePropertyTest, theChatPagesLabelsAnswerTheChatLineAndTheHealthRatio)
{
	std::shared_ptr<Object> const player = createTagged(6, Vector(0.0f, 0.0f, 10.0f));
	SetChatBubbleTextEvent::fire(*player, "{b}ye");
	// The labels answer from the player and its chat text: braces in the chat line come back as
	// parentheses, and the health ratio matches GetHealthRatioQuery with a default of 0.
	PlayerNameProperty::PlayerNamePropertyUiParameterInterface labels(*player, tag(*player).getChatText());
	EXPECT_EQ(labels.getString(CrcString("overheadPlayer|chatBubbleText")), "(b)ye");
	EXPECT_FLOAT_EQ(labels.getFloat(CrcString("overheadPlayer|healthRatio")), GetHealthRatioQuery::ask(*player, 0.0f));
}

// A name holding markup, drawn by the tag on GL, lights the same pixels as the font drawing
// the name's characters with the braces made plain: nothing of it became a colour or was dropped.
TEST_F(PlayerNameOnGlTest, aNameWithBracesIsDrawnLiterally)
{
	PlayerNameProperty::setSessionEventContext(m_session);
	m_model->setPlayerId(5);
	// The local player, behind the camera.
	std::shared_ptr<Object> const self = createTagged(5, Vector(0.0f, 0.0f, -10.0f));
	PlayerBaselines marked;
	marked.name = "{#ff0000}Dee";
	std::shared_ptr<Object> const member = createTagged(7, Vector(0.0f, 0.0f, 10.0f), marked);

	UiRenderer renderer;
	// An empty team is passed, so the name draws as for a local player without one.
	DrawTargetUiEvent::get().fire(*member, renderer, *m_camera, 0u, 0, CrcString());
	std::vector<UiRenderer::UiDrawCommand::TextItem> texts;
	for (auto const & pass : renderer.getDrawCommand().getPasses())
		texts.insert(texts.end(), pass->texts.begin(), pass->texts.end());
	ASSERT_EQ(texts.size(), 1u);
	UiRenderer::UiDrawCommand::TextItem const item = texts.front();
	// The tag's colour must be bluer than red, so the later pixel check can spot any run drawn in
	// the markup's red.
	ASSERT_LT(item.color.getR(), item.color.getB());
	Picture const tagged = drawFrame([&] { renderer.submitDrawCommand(Vector2d()); });

	std::shared_ptr<Font> const font = UiTextStyleTable::getFont(CrcString(UiTextStyleTable::cms_defaultStyleName));
	// The font draws the literal parenthesised name at the item's position, colour and outline,
	// the picture the tag must match.
	Picture const plain = drawFrame([&] { font->drawText(Graphics::getDrawInterface(), "(#ff0000)Dee", item.color, item.outline, item.outlineColor, static_cast<float>(item.x), static_cast<float>(item.y)); });

	int lit = 0;
	int differing = 0;
	for (int row = 0; row < cs_screenHeight; ++row)
		for (int column = 0; column < cs_screenWidth; ++column)
		{
			Rgb const pixel = tagged.at(column, row);
			// Each pixel of the tag's frame must match the plain frame's within isWithinOneStep,
			// and differing counts those that do not.
			if (!isWithinOneStep(pixel, plain.at(column, row)))
				++differing;
			if (pixel != Rgb{0, 0, 0})
			{
				++lit;
				// The name's own colour, bluer than red: no run of it turned red.
				EXPECT_LE(pixel.red, pixel.blue) << column << ", " << row;
			}
		}
	EXPECT_EQ(differing, 0);
	// Twelve characters' worth of glyphs.
	EXPECT_GT(lit, 24);
	EXPECT_TRUE(m_errors.warnings().empty()) << ::testing::PrintToString(m_errors.warningTexts());
}
