// The client's AI properties on creatures in a test session: which page stands over which
// creature frame by frame, what the "overheadAi" labels answer, the level the zone server
// sends, the engaged page and the server's debug drawings, and the con table.
#include "../game/SessionFixture.h"
#include "../player/PlayerNameTestKit.h"

#include "shared/ai/ClientAiBehaviorProperty.h"
#include "shared/ai/ClientAiBehaviorPropertyTemplate.h"
#include "shared/ai/ClientAiOverhead.h"
#include "shared/ai/ClientAiProperty.h"
#include "shared/ai/ClientAiPropertyTemplate.h"
#include "shared/ai/ConTable.h"
#include "shared/game/SessionEvents.h"

#include "shared/ai/AiBehaviorGraphTemplateList.h"
#include "shared/ai/AiPropertyTemplate.h"
#include "shared/ai/behavior/AiBehaviorTemplateFactory.h"
#include "shared/ai/behavior/IdleAiBehaviorTemplate.h"
#include "shared/attribute/AttributeTableList.h"
#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/DebugDrawable.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerEvents.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/resource/FileResource.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/TestZoneServer.h"
#include "clientTestSupport/UiPageTestKit.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/WireBytes.h"

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace ClientAiPropertyTestNamespace
{
	// These sizes are given to Os and to the camera viewport in SetUp and used as the page size
	// for every text page. TearDown sets Os back to 0 by 0.
	int32 const cs_screenWidth = 480;
	int32 const cs_screenHeight = 320;

	// The wolf uses a named AI property template, the rat uses the kit's default AI template, and
	// the brute uses a behaviour file made by behaviorFile.
	char const * const cs_wolfAi = "property/ai/wolf.aip";
	char const * const cs_wolfName = "object/wolf.obt";
	char const * const cs_ratName = "object/rat.obt";
	char const * const cs_bruteAi = "property/ai/brute.aib";
	char const * const cs_bruteName = "object/brute.obt";

	// One id per creature. The two extra rat ids differ from cs_ratId only by being passed as the
	// draw target and by arriving invulnerable.
	uint32 const cs_wolfId = 30;
	uint32 const cs_ratId = 31;
	uint32 const cs_targetedRatId = 32;
	uint32 const cs_invulnerableRatId = 33;
	uint32 const cs_bruteId = 34;

	// Looks along the world's +z from the origin.
	class TestCamera : public Camera
	{
	public:
		// render draws nothing. The camera serves only as the view handed to DrawTargetUiEvent.
		void render(RenderInterface &) override {}
	};

	// A page of literal texts, one per control.
	std::string textPage(std::vector<std::string> const & texts)
	{
		DataFileBuilder tree;
		UiPageTestKit::openPage(tree, cs_screenWidth, cs_screenHeight);
		UiPageTestKit::emptyKindForm(tree, "FLDC");
		UiPageTestKit::openCommon(tree, UiPageTestKit::Common("page").size(200, 30 * static_cast<int32>(texts.size())));
		for (std::string const & text : texts)
		{
			tree.form("TXTC").form("0007");
			tree.form("TEXT").form("0000").form("PARM").chunk("0000").str("T_text").str(text).end().end().end().end();
			tree.chunk("DATA").u8(1).u8(1).i8(0).str(UiTextStyleTable::cms_defaultStyleName).i32(0).i32(0).i8(0).end();
			tree.end().end();
			UiPageTestKit::openCommon(tree, UiPageTestKit::Common(text.c_str()).size(196, 26));
			UiPageTestKit::closeCommon(tree);
		}
		UiPageTestKit::closeCommon(tree);
		UiPageTestKit::closePage(tree);
		return tree.toIff();
	}

	// A graph-driven creature without a graph, sending its engaged state.
	std::string behaviorFile(char const * const displayName)
	{
		DataFileBuilder tree;
		tree.form("AIBP").chunk("0004").str("").f32(1.0f).f32(2.0f).f32(3.0f).f32(4.0f).i8(0).i8(1);
		// The display name is the fifth string. The name-label test reads it back as "Ogre", while
		// the brute passes an empty one.
		tree.str(SharedGameKitFiles::cms_attributeTableName).str("").str("").str("").str(displayName).f32(2.0f).end().end();
		return tree.toIff();
	}

	// Level, current and maximum health, invulnerable.
	std::string aiBaselines(uint32 const level, float const health, bool const invulnerable)
	{
		// The health is written twice, as current and maximum. Callers creating behaviour
		// creatures append one more zero byte to these baselines.
		return WireBuilder().u32(level).f32(health).f32(health).u8(invulnerable ? 1 : 0).bytes();
	}

	// A picture that says which entry it came from: a label image.
	void conEntry(DataFileBuilder & tree, int32 const levelDifference, std::string const & name)
	{
		// Each entry is a CON form holding the level difference in its DATA chunk, followed by an
		// image labelled with the entry's name, so conName can tell which entry answered.
		tree.form("CON ").chunk("DATA").i32(levelDifference).end();
		tree.form("IMAG").form("0009").chunk("LABE").str(name).end().end().end();
		tree.end();
	}

	// The version defaults to "0000". The format-error test passes "0001" to get the
	// unknown-version report.
	std::string conTable(std::vector<std::pair<int32, std::string>> const & entries, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("CONT").form(version);
		for (auto const & [levelDifference, name] : entries)
			conEntry(tree, levelDifference, name);
		tree.end().end();
		return tree.toIff();
	}

	std::string conName(int32 const levelDifference)
	{
		std::shared_ptr<UiImage> const image = ConTable::getImage(levelDifference);
		// "none" stands for no image for that difference, so missing entries can sit in the
		// expected tables beside the names.
		return image ? image->getLabel().getStdString() : "none";
	}

	// Counts the drawings the property hands to the debug renderer.
	class CountingDrawable : public DebugDrawable
	{
	public:
		// The counter is held by reference and must outlive the drawable. Each draw call adds one
		// to it.
		explicit CountingDrawable(int & count) : m_count(count) {}
		Tag getTag() const override { return makeTag("TEST"); }
		void draw() const override { ++m_count; }
		void write(MessageWriter &) const override {}

	private:
		int & m_count;
	};

	class ClientAiPropertyTest : public SessionFixture
	{
	protected:
		void SetUp() override
		{
			// The pages and creature templates are written into the data before
			// SessionFixture::SetUp runs and before any of the installs that follow.
			m_data.writeFile(ClientAiPropertyTemplate::cms_overheadPageName, textPage({"Overhead"}));
			m_data.writeFile(ClientAiPropertyTemplate::cms_targetPageName, textPage({"Target"}));
			m_data.writeFile(ClientAiBehaviorPropertyTemplate::cms_engagedPageName, textPage({"Engaged"}));
			m_data.writeFile(cs_wolfAi, SharedGameKitFiles::makeNamedAiPropertyTemplate("Wolf"));
			m_data.writeFile(cs_bruteAi, behaviorFile(""));
			writeTemplate(cs_wolfName, {cs_wolfAi});
			writeTemplate(cs_ratName, {SharedGameKitFiles::cms_aiPropertyTemplateName});
			writeTemplate(cs_bruteName, {cs_bruteAi});
			SessionFixture::SetUp();
			Os::setScreenSize(cs_screenWidth, cs_screenHeight);
			GraphicsInstalls::installShaders(nullptr);
			PlayerNameTestKit::installChatPageParts();
			InitializeChain::run();
			AttributeTableList::install();
			// The default graph, of one idle state, for the behaviour templates without one.
			AiBehaviorGraphTemplateList::install();
			AiBehaviorTemplateFactory::install();
			IdleAiBehaviorTemplate::install();
			AiPropertyTemplate::install();
			ClientAiBehaviorProperty::install();
			ClientAiBehaviorPropertyTemplate::install();
			ConTable::install();
			ClientAiProperty::install();
			ClientAiPropertyTemplate::install();
			// The camera sits at the origin with the whole screen as its viewport and is added to
			// the world. TearDown removes it before the session fixture is torn down.
			m_camera = std::make_shared<TestCamera>();
			m_camera->setViewport(Viewport(0, 0, cs_screenWidth, cs_screenHeight));
			m_camera->addToWorld();
			makeModel();
			// connect comes after makeModel, so serverSends in the tests has a zone connection to
			// deliver frames on.
			connect();
		}

		void TearDown() override
		{
			m_camera->removeFromWorld();
			m_camera.reset();
			SessionFixture::TearDown();
			Os::setScreenSize(0, 0);
		}

		// A FatalReport thrown while creating is turned into a test failure and a null result,
		// instead of aborting the test. The default position (0, 0, 10) is ten units along the
		// camera's +z.
		std::shared_ptr<Object> create(uint32 const id, char const * const templateName, std::string const & baselines, Vector const & position = Vector(0.0f, 0.0f, 10.0f))
		{
			std::shared_ptr<Object> object;
			try
			{
				object = fireCreate(id, templateName, baselines);
			}
			catch (FatalReport const & report)
			{
				ADD_FAILURE() << report.text;
			}
			EXPECT_TRUE(object);
			if (object)
				object->setPosition_p(position);
			return object;
		}

		// The texts one target draw of the object queues, joined.
		std::string draw(Object & object, uint32 const targetId = 0, int32 const playerLevel = 1)
		{
			UiRenderer renderer;
			DrawTargetUiEvent::get().fire(object, renderer, *m_camera, targetId, playerLevel, CrcString());
			std::string texts;
			for (auto const & pass : renderer.getDrawCommand().getPasses())
				for (auto const & text : pass->texts)
					texts += (texts.empty() ? "" : ",") + text.text;
			return texts;
		}

		// Runs the project chain's con table entry.
		static void runConTableEntry()
		{
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			for (int i = 0; i < static_cast<int>(names.size()); ++i)
				if (names[static_cast<size_t>(i)] == "ConTable")
					ProjectInitializeChain::runEntry(i);
		}

		void loadConTable(std::string const & bytes)
		{
			// The file is written first, because the entry run right after reads it.
			m_data.writeFile(ConTable::cms_fileName, bytes);
			runConTableEntry();
		}

		std::shared_ptr<TestCamera> m_camera;
	};

	template <typename Property>
	Property & propertyOf(Object & object)
	{
		// The property is looked up under the template argument's class id and downcast. The
		// expectation reports a property that is missing or of another type.
		Property * const property = dynamic_cast<Property *>(object.getProperty(Property::getClassPropertyId()).get());
		EXPECT_TRUE(property);
		return *property;
	}
}

using namespace ClientAiPropertyTestNamespace;

TEST_F(ClientAiPropertyTest, theClientsTemplatesMakeTheClientsPropertiesUnderTheSharedIdsAndRegisterTheirFlags)
{
	std::shared_ptr<Object> const wolf = create(cs_wolfId, cs_wolfName, aiBaselines(3, 100.0f, false));
	// The behaviour creature's baselines carry one zero byte more than the AI creature's.
	std::shared_ptr<Object> const brute = create(cs_bruteId, cs_bruteName, aiBaselines(3, 100.0f, false) + std::string(1, '\0'));
	EXPECT_TRUE(dynamic_cast<ClientAiProperty *>(wolf->getProperty(AiProperty::getClassPropertyId()).get()));
	EXPECT_TRUE(dynamic_cast<ClientAiBehaviorProperty *>(brute->getProperty(AiBehaviorProperty::getClassPropertyId()).get()));
	// Only the shared AI template has an external default file, naming the kit's template. The
	// behaviour tag has no external class name.
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("AI_P")).getStdString(), SharedGameKitFiles::cms_aiPropertyTemplateName);
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().count(makeTag("AIBP")), 0u);

	std::vector<std::string> flags;
	// Collects every registered debug flag whose name starts with the client AI prefix. Exactly
	// four are expected, in the order the registry lists them.
	for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
		if (DebugFlags::getFlagName(i).starts_with("ClientProject/ClientAi"))
			flags.push_back(DebugFlags::getFlagName(i));
	EXPECT_EQ(flags, std::vector<std::string>({"ClientProject/ClientAiBehaviorProperty/debugRender", "ClientProject/ClientAiBehaviorProperty/debugReport",
						 "ClientProject/ClientAiProperty/debugRender", "ClientProject/ClientAiProperty/debugReport"}));
}

TEST_F(ClientAiPropertyTest, thePageOverEachCreatureFrameByFrame)
{
	// The index order matters for Row::shown: the wolf, the rat, the targeted rat and the
	// invulnerable rat. Every draw names cs_targetedRatId as the target.
	std::vector<std::shared_ptr<Object>> const creatures = {
		create(cs_wolfId, cs_wolfName, aiBaselines(3, 100.0f, false)),
		create(cs_ratId, cs_ratName, aiBaselines(3, 100.0f, false)),
		create(cs_targetedRatId, cs_ratName, aiBaselines(3, 100.0f, false)),
		create(cs_invulnerableRatId, cs_ratName, aiBaselines(3, 100.0f, true)),
	};
	using namespace ZoneFrames;
	struct Row
	{
		char const * what;
		std::vector<ZoneFrame> frames;
		float seconds;
		// The named, the unnamed, the targeted unnamed and the invulnerable creature.
		std::vector<std::string> shown;
	};
	uint16 const halfTen = 0x4900;
	// The rows run in sequence against the same creatures, so timers carry over. Damage and then
	// 1.5 s show the overhead; 0.6 s more makes 2.1 s since the damage, because healing did not
	// restart the timer, so it hides. Mana damage then 1.9 s shows it, and 0.2 s more hides it
	// again.
	std::vector<Row> const rows = {
		{"before any damage", {}, 0.1f, {"Overhead", "", "Target", "Overhead"}},
		{"health damage from the zone server", {applyHealthDamage(cs_ratId, halfTen, cs_wolfId, false)}, 0.0f, {"Overhead", "Overhead", "Target", "Overhead"}},
		{"within two seconds", {}, 1.5f, {"Overhead", "Overhead", "Target", "Overhead"}},
		{"healing does not restart the timer", {objectFloat("ApplyHealthHeal", cs_ratId, 5.0f)}, 0.6f, {"Overhead", "", "Target", "Overhead"}},
		{"mana damage restarts it", {applyManaDamage(cs_ratId, 5.0f, cs_wolfId, false)}, 1.9f, {"Overhead", "Overhead", "Target", "Overhead"}},
		{"and it runs out again", {}, 0.2f, {"Overhead", "", "Target", "Overhead"}},
		{"much later", {}, 30.0f, {"Overhead", "", "Target", "Overhead"}},
	};
	for (Row const & row : rows)
	{
		for (ZoneFrame const & frame : row.frames)
		{
			// Arrived when the health moved or the display came on.
			ClientAiOverhead const & overhead = propertyOf<ClientAiProperty>(*creatures[1]).getOverhead();
			float const health = GetCurrentHealthQuery::ask(*creatures[1], -1.0f);
			bool const expired = overhead.isDisplayTimerExpired();
			// Health and expiry are read before sending, so the wait compares against the state
			// before the frame and ends when it has taken effect.
			serverSends(frame.wireName, frame.payload, [&] { return GetCurrentHealthQuery::ask(*creatures[1], -1.0f) != health || (expired && !overhead.isDisplayTimerExpired()); });
		}
		// Every creature is advanced by the same seconds after the row's frames, including rows
		// with zero seconds.
		for (std::shared_ptr<Object> const & creature : creatures)
			creature->alter(row.seconds);
		std::vector<std::string> shown;
		for (std::shared_ptr<Object> const & creature : creatures)
			shown.push_back(draw(*creature, cs_targetedRatId));
		EXPECT_EQ(shown, row.shown) << row.what;
	}
}

TEST_F(ClientAiPropertyTest, theZoneServersLevelUpdateSetsTheLevelAndFullHealth)
{
	std::shared_ptr<Object> const wolf = create(cs_wolfId, cs_wolfName, aiBaselines(3, 40.0f, false));
	std::shared_ptr<Object> const brute = create(cs_bruteId, cs_bruteName, aiBaselines(3, 40.0f, false) + std::string(1, '\0'));
	// Ten damage from the brute takes the wolf from 40 to 30 first, so the full health afterwards
	// comes from the level update and not from the baselines.
	ApplyHealthDamageEvent::fire(*wolf, 10.0f, cs_bruteId);
	for (auto const & [id, object] : {std::pair<uint32, std::shared_ptr<Object>>{cs_wolfId, wolf}, {cs_bruteId, brute}})
	{
		ZoneFrame const frame = ZoneFrames::updateAiLevel(id, 12, 300.0f);
		// Waits, for each of the two creatures, until its level query answers the 12 that was
		// sent.
		serverSends(frame.wireName, frame.payload, [&] { return GetLevelQuery::query(*object, 0) == 12; });
	}
	UiParameterInterface & wolfLabels = propertyOf<ClientAiProperty>(*wolf).getParameterInterface();
	UiParameterInterface & bruteLabels = propertyOf<ClientAiBehaviorProperty>(*brute).getParameterInterface();
	for (UiParameterInterface * const labels : {&wolfLabels, &bruteLabels})
	{
		EXPECT_FLOAT_EQ(labels->getFloat(CrcString("overheadAi|healthRatio")), 1.0f);
		EXPECT_EQ(labels->getInteger(CrcString("overheadAi|level")), 12);
	}
	// Current health equals the 300 maximum sent with the level, not the 40 of the baselines.
	EXPECT_FLOAT_EQ(GetCurrentHealthQuery::ask(*wolf, 0.0f), 300.0f);
}

TEST_F(ClientAiPropertyTest, theNameLabelWithAndWithoutDebugRender)
{
	std::shared_ptr<Object> const wolf = create(cs_wolfId, cs_wolfName, aiBaselines(3, 100.0f, false));
	std::shared_ptr<Object> const rat = create(cs_invulnerableRatId, cs_ratName, aiBaselines(3, 100.0f, true));
	m_data.writeFile("property/ai/ogre.aib", behaviorFile("Ogre"));
	writeTemplate("object/ogre.obt", {"property/ai/ogre.aib"});
	std::shared_ptr<Object> const ogre = create(cs_bruteId, "object/ogre.obt", aiBaselines(3, 100.0f, true) + std::string(1, '\0'));
	UiParameterInterface & wolfLabels = propertyOf<ClientAiProperty>(*wolf).getParameterInterface();
	UiParameterInterface & ratLabels = propertyOf<ClientAiProperty>(*rat).getParameterInterface();
	UiParameterInterface & ogreLabels = propertyOf<ClientAiBehaviorProperty>(*ogre).getParameterInterface();
	CrcString const name("overheadAi|name");
	CrcString const debugRender("overheadAi|debugRender");
	CrcString const hasDisplayName("overheadAi|hasDisplayName");

	EXPECT_EQ(wolfLabels.getString(name), "Wolf");
	EXPECT_EQ(ratLabels.getString(name), "");
	EXPECT_EQ(ogreLabels.getString(name), "Ogre");
	EXPECT_FALSE(wolfLabels.getBoolean(debugRender));
	EXPECT_TRUE(wolfLabels.getBoolean(hasDisplayName));
	EXPECT_FALSE(ratLabels.getBoolean(hasDisplayName));
	EXPECT_TRUE(ogreLabels.getBoolean(hasDisplayName));

	// getDebugRender gives a writable flag shared by every ClientAiProperty. Both flags are
	// cleared at the end so later tests start with them off.
	ClientAiProperty::getDebugRender() = true;
	EXPECT_TRUE(wolfLabels.getBoolean(debugRender));
	EXPECT_FALSE(ogreLabels.getBoolean(debugRender));
	// With the flag on, the wolf's name label becomes its template file name and the invulnerable
	// rat's becomes "INVULNERABLE".
	EXPECT_EQ(wolfLabels.getString(name), cs_wolfName);
	EXPECT_EQ(ratLabels.getString(name), "INVULNERABLE");
	// The behaviour property keeps its display name, even invulnerable and with its own flag on.
	ClientAiBehaviorProperty::getDebugRender() = true;
	EXPECT_TRUE(ogreLabels.getBoolean(debugRender));
	EXPECT_EQ(ogreLabels.getString(name), "Ogre");
	// Once no longer invulnerable, the rat shows its template name. With both flags off it shows
	// nothing again, since it has no display name.
	SetInvulnerableEvent::fire(*rat, false);
	EXPECT_EQ(ratLabels.getString(name), cs_ratName);
	ClientAiProperty::getDebugRender() = false;
	ClientAiBehaviorProperty::getDebugRender() = false;
	EXPECT_EQ(ratLabels.getString(name), "");
}

TEST_F(ClientAiPropertyTest, theEngagedPageStandsAtTheScreenOriginWhileTheFlagIsSet)
{
	std::shared_ptr<Object> const brute = create(cs_bruteId, cs_bruteName, aiBaselines(3, 100.0f, false) + std::string(1, '\0'));
	ClientAiBehaviorProperty & property = propertyOf<ClientAiBehaviorProperty>(*brute);
	// Neither engaged nor targeted, the brute draws no page.
	EXPECT_EQ(draw(*brute), "");
	property.setEngaged(true);
	UiRenderer renderer;
	// The draw is done by hand here to keep each text's screen position, which the draw helper
	// drops.
	DrawTargetUiEvent::get().fire(*brute, renderer, *m_camera, 0u, 1, CrcString());
	std::vector<std::pair<std::string, std::pair<int32, int32>>> texts;
	for (auto const & pass : renderer.getDrawCommand().getPasses())
		for (auto const & text : pass->texts)
			texts.push_back({text.text, {text.x, text.y}});
	ASSERT_EQ(texts.size(), 1u);
	EXPECT_EQ(texts[0].first, "Engaged");
	// The page's own layout at the origin, wherever the creature stands (here behind the camera).
	brute->setPosition_p(Vector(0.0f, 0.0f, -10.0f));
	EXPECT_EQ(draw(*brute), "Engaged");
	// These bounds check the positions from the first draw against the page's 200 by 30 size.
	EXPECT_GE(texts[0].second.first, 0);
	EXPECT_LT(texts[0].second.first, 200);
	EXPECT_GE(texts[0].second.second, 0);
	EXPECT_LT(texts[0].second.second, 30);
	// Targeted: the target page over it as well.
	brute->setPosition_p(Vector(0.0f, 0.0f, 10.0f));
	// With the brute as the target, the target page is queued before the engaged page.
	EXPECT_EQ(draw(*brute, cs_bruteId), "Target,Engaged");
	property.setEngaged(false);
	EXPECT_EQ(draw(*brute, cs_bruteId), "Target");
}

TEST_F(ClientAiPropertyTest, theDebugDrawingsLastHalfASecondAfterTheLastMessage)
{
	std::shared_ptr<Object> const brute = create(cs_bruteId, cs_bruteName, aiBaselines(3, 100.0f, false) + std::string(1, '\0'));
	ClientAiBehaviorProperty & property = propertyOf<ClientAiBehaviorProperty>(*brute);
	int count = 0;
	// Nothing before the server sends any.
	brute->alter(0.1f);
	// Two drawables, each counting once per draw, so every frame that draws adds 2 to count.
	property.setDebugDrawables({std::make_shared<CountingDrawable>(count), std::make_shared<CountingDrawable>(count)});
	std::vector<int> counts;
	for (float const seconds : {0.1f, 0.3f, 0.05f, 0.1f, 0.1f})
	{
		brute->alter(seconds);
		counts.push_back(count);
	}
	// Drawn while under 0.5 s: at 0.1, 0.4 and 0.45, not at 0.55 nor after.
	EXPECT_EQ(counts, std::vector<int>({2, 4, 6, 6, 6}));
	// New drawables restart the half-second window. One drawable at 0.4 s is drawn once, taking
	// the count from 6 to 7.
	property.setDebugDrawables({std::make_shared<CountingDrawable>(count)});
	brute->alter(0.4f);
	EXPECT_EQ(count, 7);
}

// ======================================================================
// The con table.

TEST_F(ClientAiPropertyTest, theConTableReadFromHandWrittenFormsClampsAtItsEndsAndMatchesExactlyBetween)
{
	struct Row
	{
		char const * what;
		std::vector<std::pair<int32, std::string>> entries;
		std::vector<std::pair<int32, std::string>> expected;
	};
	// Differences beyond the table's last keys clamp to the end entries, as largest and smallest
	// show. Differences between keys that match none give no image.
	int32 const largest = std::numeric_limits<int32>::max();
	int32 const smallest = std::numeric_limits<int32>::min();
	std::vector<Row> const rows = {
		{"three keys", {{-5, "blue"}, {0, "white"}, {5, "red"}},
			{{10, "red"}, {5, "red"}, {2, "none"}, {0, "white"}, {-3, "none"}, {-5, "blue"}, {-7, "blue"}, {largest, "red"}, {smallest, "blue"}}},
		{"the later of two equal keys wins", {{0, "first"}, {3, "other"}, {0, "second"}}, {{0, "second"}, {3, "other"}, {1, "none"}}},
		{"one key answers everything", {{2, "only"}}, {{-100, "only"}, {2, "only"}, {100, "only"}}},
		{"an empty table gives none", {}, {{0, "none"}, {10, "none"}}},
	};
	for (Row const & row : rows)
	{
		// Each row writes and loads a new table that replaces the previous row's entries.
		loadConTable(conTable(row.entries));
		for (auto const & [difference, name] : row.expected)
			EXPECT_EQ(conName(difference), name) << row.what << " at " << difference;
	}
}

TEST_F(ClientAiPropertyTest, anExtremeLevelClampsItsConValueInsteadOfWrapping)
{
	// The mend: 2^31 - 1 less -5 no longer wraps to the bottom of the table.
	std::vector<std::pair<std::pair<int64, int64>, int32>> const values = {
		{{3, 1}, 2}, {{1, 11}, -10},
		{{std::numeric_limits<int32>::max(), -5}, std::numeric_limits<int32>::max()},
		{{std::numeric_limits<int32>::min(), 5}, std::numeric_limits<int32>::min()},
		{{std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()}, std::numeric_limits<int32>::min()},
	};
	// The expected values are the first level minus the second, clamped to the int32 range: 3 - 1
	// gives 2, 1 - 11 gives -10, and the largest int32 minus -5 stays at the largest.
	for (auto const & [levels, expected] : values)
		EXPECT_EQ(ClientAiOverhead::computeConValue(levels.first, levels.second), expected) << levels.first << " - " << levels.second;

	loadConTable(conTable({{-5, "blue"}, {0, "white"}, {5, "red"}}));
	std::shared_ptr<Object> const wolf = create(cs_wolfId, cs_wolfName, aiBaselines(3, 100.0f, false));
	ZoneFrame const frame = ZoneFrames::updateAiLevel(cs_wolfId, 2147483647u, 300.0f);
	serverSends(frame.wireName, frame.payload, [&] { return GetLevelQuery::query(*wolf, 0) == 2147483647; });
	ClientAiProperty & property = propertyOf<ClientAiProperty>(*wolf);
	// The draw's player level of -5 sets the con value used next. It clamps to the largest int32,
	// past the top key 5, so the table answers with its end entry, "red".
	draw(*wolf, 0, -5);
	EXPECT_EQ(property.getOverhead().getConValue(), std::numeric_limits<int32>::max());
	std::shared_ptr<UiImage const> const image = property.getParameterInterface().getImage(CrcString("overheadAi|con"));
	ASSERT_TRUE(image);
	EXPECT_EQ(image->getLabel().getStdString(), "red");
	// An ordinary difference: level 6 against 1.
	ZoneFrame const six = ZoneFrames::updateAiLevel(cs_wolfId, 6, 300.0f);
	serverSends(six.wireName, six.payload, [&] { return GetLevelQuery::query(*wolf, 0) == 6; });
	draw(*wolf, 0, 1);
	EXPECT_EQ(property.getOverhead().getConValue(), 5);
	// 6 - 4 gives 2, which matches no key between -5 and 5, so the con image is cleared.
	draw(*wolf, 0, 4);
	EXPECT_FALSE(property.getParameterInterface().getImage(CrcString("overheadAi|con")));
}

TEST_F(ClientAiPropertyTest, anotherVersionIsAFormatErrorNamingTheFileAndEachChainRunReloadsAndTellsOnce)
{
	// Another version is the file system's unknown-version report, naming the file.
	try
	{
		// Version "0001" makes the load throw a FatalReport naming the file. Reaching the next
		// line fails the test.
		loadConTable(conTable({{0, "white"}}, "0001"));
		ADD_FAILURE() << "no report";
	}
	catch (FatalReport const & report)
	{
		EXPECT_NE(report.text.find(ConTable::cms_fileName), std::string::npos) << report.text;
		EXPECT_NE(report.text.find("unknown version"), std::string::npos) << report.text;
	}

	struct Counter
	{
		void onChanged() { ++count; }
		int count = 0;
	} counter;
	// The con table's own event context carries the file's changed event, so the counter sees only
	// con table reloads.
	LocalEventContext * const context = ConTable::getLocalEventContext();
	ASSERT_TRUE(context);
	FileResource::getChangedEvent().subscribe(*context, &counter, &Counter::onChanged);
	loadConTable(conTable({{0, "white"}}));
	EXPECT_EQ(counter.count, 1);
	EXPECT_EQ(conName(0), "white");
	// Every run of the entry reloads and fires exactly once. The second table replaces the first,
	// so 4 now answers "red".
	loadConTable(conTable({{0, "grey"}, {4, "red"}}));
	EXPECT_EQ(counter.count, 2);
	EXPECT_EQ(conName(4), "red");
	FileResource::getChangedEvent().unsubscribe(*context, &counter, &Counter::onChanged);
}

// The con table is required: without its file a run of the chain stops on the file system's
// report for a missing required file, naming it, rather than starting with no con pictures.
TEST_F(ClientAiPropertyTest, withoutTheConTableTheChainStopsOnAReportNamingTheFile)
{
	// A table is loaded first, so there is an earlier table to lose when the file is removed.
	loadConTable(conTable({{0, "white"}}));
	ASSERT_EQ(conName(0), "white");
	ASSERT_TRUE(m_data.removeFile(ConTable::cms_fileName));
	try
	{
		runConTableEntry();
		ADD_FAILURE() << "no report";
	}
	catch (FatalReport const & report)
	{
		EXPECT_NE(report.text.find(ConTable::cms_fileName), std::string::npos) << report.text;
	}
	// Nothing of the earlier table is left to show.
	EXPECT_EQ(conName(0), "none");
}
