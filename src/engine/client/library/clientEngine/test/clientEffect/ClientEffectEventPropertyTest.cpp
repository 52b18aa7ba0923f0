// The client-effect event property and its template: "CEFP" files written by hand, which
// events play which effects on which objects, and what the template checks and strips.
#include "ClientEffectTestKit.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/property/ClientEffectEventProperty.h"
#include "shared/clientEffect/property/ClientEffectEventPropertyTemplate.h"

#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/core/ClientAlterTaskManager.h"
#include "shared/particle/ParticleAppearance.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/math/FloatArgb.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/core/Crc.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/random/Random.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "starterDataKit/SampleKitFiles.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>
#include <limits>
#include <utility>

using namespace ClientEffectTestKit;

namespace ClientEffectEventPropertyTestNamespace
{
	// One effect line of an event as a test writes it. The defaults (chance 1, attached, no
	// hardpoint) let most lines give only a file. cefp writes these fields in a different order
	// from how they are declared here: file, attach flag, hardpoint, then chance.
	struct EffectLine
	{
		std::string file;
		// Written as a raw float, so the tests can store values no draw can pass: 0, NaN and -1.
		float chance = 1.0f;
		bool attachToObject = true;
		std::string hardpoint = std::string();
	};

	// One event form. The same name may appear in more than one form; the template merges them
	// into one entry keyed by the name's Crc.
	struct EventForm
	{
		std::string name;
		// Has no default initializer, so every brace list that builds an event must give it, as
		// each one here does.
		bool playOneAtRandom;
		std::vector<EffectLine> effects;
	};

	// Builds a CEFP file: an outer CEFP form, then a version form (default "0003"), then one inner
	// CEFP form per event. Each inner form holds a DATA chunk followed by one EFFE chunk per
	// effect. For example, cefp({}) yields just the outer and version forms, which is what the
	// corpus writes as the empty default.
	DataFileBuilder cefp(std::vector<EventForm> const & events, char const * const version = "0003")
	{
		DataFileBuilder file;
		file.form("CEFP").form(version);
		for (EventForm const & event : events)
		{
			// The event name comes first, then the flag as a single byte.
			file.form("CEFP").chunk("DATA").str(event.name).i8(event.playOneAtRandom).end();
			for (EffectLine const & effect : event.effects)
				file.chunk("EFFE").str(effect.file).i8(effect.attachToObject).str(effect.hardpoint).f32(effect.chance).end();
			// Closes this event's inner form before the next one opens.
			file.end();
		}
		// The two end calls close the version form and then the outer form, so the builder comes
		// back complete.
		return file.end().end();
	}

	// Events are keyed and fired by the Crc of their name. This matches the keys of getEvents()
	// and the ids given to the play, enable and length calls.
	uint32 id(char const * const name)
	{
		return Crc::calculate(name);
	}

	class ClientEffectEventPropertyTest : public ClientEffectTest
	{
	protected:
		// The template factory is installed before any file is loaded. Every effect written here
		// has one track running from 0 to 2 seconds, except loop.cef. The tests' expected lengths
		// come from these tracks.
		void SetUp() override
		{
			ClientEffectTest::SetUp();
			ClientEffectEventPropertyTemplate::install();
			Effect lasting;
			lasting.tracks = {{"t", {{"m", 0.0f, 2.0f}}}};
			for (char const * const name : {"clienteffect/a.cef", "clienteffect/b.cef", "clienteffect/c.cef"})
				write(name, lasting);
			// The looping effect's track ends at 3.5, so an event that plays both a.cef and
			// loop.cef has length max(2.0, 3.5) = 3.5.
			lasting.tracks = {{"t", {{"m", 0.5f, 3.5f}}}};
			lasting.looping = true;
			write("clienteffect/loop.cef", lasting);
		}

		// Effects the data source recorded are first taken out of the world, then dropped. The
		// loaded templates are released before the base fixture tears down what it installed.
		void TearDown() override
		{
			for (std::shared_ptr<Object> const & effect : data->added)
				if (effect->isInWorld())
					effect->removeFromWorld();
			data->added.clear();
			m_templates.clear();
			ClientEffectTest::TearDown();
		}

		// Serializes the builder to IFF bytes, opens a reader over them in memory under the given
		// name, and calls the class's own create. The static cast relies on create returning this
		// class. The name reaches the template, which is why load warnings begin with it.
		std::shared_ptr<ClientEffectEventPropertyTemplate> load(std::string const & name, DataFileBuilder const & file)
		{
			std::string const bytes = file.toIff();
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(name.c_str(), bytes.data(), static_cast<int32>(bytes.size()));
			std::shared_ptr<ClientEffectEventPropertyTemplate> const made = std::static_pointer_cast<ClientEffectEventPropertyTemplate>(ClientEffectEventPropertyTemplate::create(CrcString(name.c_str()), *reader));
			// Keeping each template here holds it alive until TearDown, even after the test body
			// drops its own pointer.
			m_templates.push_back(made);
			return made;
		}

		// An object holding the property, with the fixture's data source when it is a root; not
		// in the world.
		std::shared_ptr<Object> makeHolder(std::shared_ptr<ClientEffectEventPropertyTemplate const> const & propertyTemplate, int32 const networkId = 0)
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			// The default of 0 leaves the holder without a network id. The child tests pass 5 to
			// make a networked root.
			object->setNetworkId(networkId);
			ClientDataProperty::addIfMissing(*object);
			// The fixture's data is the source. The property holds it only weakly, so it stays
			// alive only because the fixture owns it.
			ClientDataProperty::getSetClientDataInterfaceEvent().fire(*object, std::shared_ptr<ClientDataProperty::ClientDataInterface>(data));
			// A null template gives an object with only the data property. The child tests use
			// this for a root that plays nothing of its own.
			if (propertyTemplate)
				object->addProperty(propertyTemplate->createProperty(*object));
			return keep(object);
		}

		// The effects made so far, by file name, in order.
		std::vector<std::string> made() const
		{
			std::vector<std::string> names;
			for (std::shared_ptr<Object> const & effect : data->added)
				names.push_back(effect->getObjectTemplate()->getName().getStdString() + (effect->isInWorld() ? "" : " (not in the world)"));
			return names;
		}

	private:
		// Owns every template loaded through load, in load order.
		std::vector<std::shared_ptr<ClientEffectEventPropertyTemplate>> m_templates;
	};
}

using namespace ClientEffectEventPropertyTestNamespace;

namespace ClientEffectEventPropertyTestNamespace
{
	// Class names handed to the bindings below. The template takes them by address, so they must
	// have static storage.
	char const * const cs_shadowBlobClassName = "ShadowBlobPropertyTemplate";
	char const * const cs_deathEffectClassName = "DeathEffectPropertyTemplate";
	char const * const cs_humClassName = "SoundPropertyTemplate";

	// The kit's prop also carries a blob shadow and a death effect, kinds the project binds,
	// and its hum (heard in the audio tests): here they are read and skipped, and make no
	// property.
	template <Tag TAG, char const * const * CLASS_NAME>
	class SkippedProjectTemplate : public PropertyTemplateTemplate<TAG, CLASS_NAME, makeTag("0000")>
	{
	public:
		using PropertyTemplateTemplate<TAG, CLASS_NAME, makeTag("0000")>::PropertyTemplateTemplate;

		// Enters the form of its own tag and skips to its end, so the reader is left just after
		// it. It returns a template that carries only the file name.
		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			reader.enterForm(TAG);
			reader.exitFormSkipping();
			return std::make_shared<SkippedProjectTemplate>(fileName);
		}

		static void bind()
		{
			// Binds this tag and class name to create, so an object template that lists the tag
			// loads without the project's real reader.
			PropertyTemplateList::assignBinding(TAG, *CLASS_NAME, nullptr, create, false);
		}

		Tag getBasePropertyTag() const override { return TAG; }
		// Returns null, so the object template holds this kind but never makes a property from it.
		std::shared_ptr<Property> createProperty(Object &) const override { return nullptr; }
	};

	typedef SkippedProjectTemplate<makeTag("SBLP"), &cs_shadowBlobClassName> SkippedShadowBlobTemplate;
	typedef SkippedProjectTemplate<makeTag("DFXP"), &cs_deathEffectClassName> SkippedDeathEffectTemplate;
	typedef SkippedProjectTemplate<makeTag("SNDP"), &cs_humClassName> SkippedHumTemplate;

	// The kit's prop with its real templates and particles.
	class KitGlowTest : public ClientEffectEventPropertyTest
	{
	protected:
		// The skipped kinds are bound first, so the prop's object template can load. Shaders, mesh
		// appearances and particles are installed so the glow's sparks can be built. The fixed
		// particle seed makes the spark counts repeatable from run to run.
		void SetUp() override
		{
			ClientEffectEventPropertyTest::SetUp();
			SkippedShadowBlobTemplate::bind();
			SkippedDeathEffectTemplate::bind();
			SkippedHumTemplate::bind();
			ClientAlterTaskManager::install(false);
			GraphicsInstalls::installShaders(nullptr);
			MeshAppearanceTemplate::install();
			SetupClientEngine::installParticles();
			ParticleAppearance::setFixedSeed(1234);
		}

		void TearDown() override
		{
			// Clearing the seed keeps later tests from drawing fixed particles.
			ParticleAppearance::setFixedSeed(std::nullopt);
			ClientEffectEventPropertyTest::TearDown();
		}
	};

	// Records every colour multiplier the event sends to the prop, in the order sent.
	struct ColorLog
	{
		void onColor(FloatArgb const & color) { colors.push_back(color); }
		std::vector<FloatArgb> colors;
	};

	// Sums the current particle count over all emitters of the child's appearance. It returns 0
	// when the appearance is not a particle appearance.
	size_t liveParticles(Object const & child)
	{
		size_t count = 0;
		if (ParticleAppearance const * const appearance = dynamic_cast<ParticleAppearance const *>(child.getAppearance().get()))
			for (auto const & emitter : appearance->getEmitters())
				count += emitter->getParticles().size();
		return count;
	}
}

// The kit's prop plays its glow when it enters the world: the colour multiplier tints it for
// the glow's window, the sparks rise above it in a particle appearance, and the effect ends
// once both are over.
TEST_F(KitGlowTest, theKitsPropGlowsWithSparksWhenItAppears)
{
	std::shared_ptr<ObjectTemplate const> propTemplate;
	// A fatal report during loading fails the test with its text rather than ending the run.
	try { propTemplate = ObjectTemplateList::fetch(CrcString(SampleKitFiles::cms_propObjectTemplateName)); } catch (FatalReport const & report) { FAIL() << report.text; }
	ASSERT_NE(propTemplate, nullptr);
	// The prop's own appearance is the road tests' to draw: a plain object holds its property.
	EXPECT_NE(propTemplate->getPropertyTemplate(SkippedShadowBlobTemplate::cms_tag), nullptr);
	// The CEFP tag picks out the event template among the prop's property templates.
	std::shared_ptr<PropertyTemplate const> const events = propTemplate->getPropertyTemplate(makeTag("CEFP"));
	ASSERT_NE(events, nullptr);
	EXPECT_EQ(events->getName(), CrcString(SampleKitFiles::cms_propEventTemplateName));
	std::shared_ptr<Object> const prop = keep(std::make_shared<Object>());
	prop->addProperty(events->createProperty(*prop));
	ClientDataProperty::addIfMissing(*prop);
	// The source is fired after the data property is added. An object without the property loses a
	// fired source.
	ClientDataProperty::getSetClientDataInterfaceEvent().fire(*prop, std::shared_ptr<ClientDataProperty::ClientDataInterface>(data));
	ASSERT_NE(prop->getProperty(ClientEffectEventProperty::getClassPropertyId()), nullptr);
	ColorLog colors;
	// colors lives on this stack, so it is unsubscribed before the test ends.
	SetColorMultiplierEvent::get().subscribe(*prop, &colors, &ColorLog::onColor);
	// Entering the world is what plays the glow; made() must then list exactly that one effect.
	try { prop->addToWorld(); } catch (FatalReport const & report) { FAIL() << report.text; }
	ASSERT_EQ(made(), (std::vector<std::string>{SampleKitFiles::cms_glowEffectName}));
	std::shared_ptr<ClientEffectObject> const glow = std::dynamic_pointer_cast<ClientEffectObject>(data->added.front());
	ASSERT_NE(glow, nullptr);

	float time = 0.0f;
	size_t mostParticles = 0;
	bool ended = false;
	// Steps in 0.1 s ticks for at most 6 s, which is 60 ticks. alter answering -1 is taken as the
	// effect's end.
	while (time < 6.0f && !ended)
	{
		try { ended = glow->alter(0.1f) == -1.0f; } catch (FatalReport const & report) { FAIL() << report.text; }
		time += 0.1f;
		// Particles are counted only while the glow has exactly one child, the sparks, and the
		// largest count seen is kept.
		if (glow->getNumberOfChildObjects() == 1)
		{
			std::shared_ptr<Object> const child = glow->getChildObject(0);
			ASSERT_NE(dynamic_cast<ParticleAppearance const *>(child->getAppearance().get()), nullptr);
			mostParticles = std::max(mostParticles, liveParticles(*child));
		}
	}
	EXPECT_TRUE(ended);
	EXPECT_GT(time, SampleKitFiles::cms_glowEnd);
	EXPECT_GT(mostParticles, 10u);
	ASSERT_FALSE(colors.colors.empty());
	// The first multiplier sent is the glow's tint. The kit array is read in A, R, G, B order,
	// indices 0 to 3.
	FloatArgb const & tint = colors.colors.front();
	EXPECT_NEAR(tint.getA(), SampleKitFiles::cms_glowMultiplier[0], 0.01f);
	EXPECT_NEAR(tint.getR(), SampleKitFiles::cms_glowMultiplier[1], 0.01f);
	EXPECT_NEAR(tint.getG(), SampleKitFiles::cms_glowMultiplier[2], 0.01f);
	EXPECT_NEAR(tint.getB(), SampleKitFiles::cms_glowMultiplier[3], 0.01f);
	// Then white again.
	EXPECT_EQ(colors.colors.back().getG(), 1.0f);
	SetColorMultiplierEvent::get().unsubscribe(*prop, &colors, &ColorLog::onColor);
	EXPECT_TRUE(errors.warnings().empty()) << ::testing::PrintToString(errors.warningTexts());

	// The kit's event template lists only events the table knows.
	events->validate();
	EXPECT_TRUE(errors.warnings().empty()) << ::testing::PrintToString(errors.warningTexts());
}

TEST_F(ClientEffectEventPropertyTest, anEventListedTwiceIsOneEntryAndEveryEffectPlaysInFileOrder)
{
	std::shared_ptr<ClientEffectEventPropertyTemplate> const events = load("property/clienteffectevent/twice.cep",
		cefp({{"hit", true, {{"clienteffect/a.cef"}, {"clienteffect/b.cef", 1.0f, false}}}, {"levelUp", false, {}}, {"hit", false, {{"clienteffect/c.cef", 1.0f, true, "head"}}}}));
	// The two hit forms merge into one entry, and levelUp is the second.
	ASSERT_EQ(events->getEvents().size(), 2u);
	ClientEffectEventPropertyTemplate::Entry const & hit = events->getEvents().at(id("hit"));
	EXPECT_EQ(hit.eventName, CrcString("hit"));
	// The later form's flag stands, and its effect is appended after the first form's two.
	EXPECT_FALSE(hit.playOneAtRandom);
	ASSERT_EQ(hit.effects.size(), 3u);
	EXPECT_TRUE(hit.effects[0].attachToObject);
	EXPECT_FALSE(hit.effects[1].attachToObject);
	EXPECT_EQ(hit.effects[2].hardpointName, CrcString("head"));

	std::shared_ptr<Object> const holder = makeHolder(events);
	// The position is set before entering the world, so the unattached effect below has a known
	// place to land.
	holder->setPosition_p(Vector(4.0f, 0.0f, 0.0f));
	holder->addToWorld();
	PlayClientEffectEventEvent::fire(*holder, nullptr, id("hit"));
	EXPECT_EQ(made(), (std::vector<std::string>{"clienteffect/a.cef", "clienteffect/b.cef", "clienteffect/c.cef"}));
	// The one not attached is placed where the object is.
	EXPECT_EQ(data->added[1]->getPosition_w(), Vector(4.0f, 0.0f, 0.0f));
	// levelUp has no effects and unlisted has no entry, so neither adds anything; the count stays
	// at 3.
	PlayClientEffectEventEvent::fire(*holder, nullptr, id("levelUp"));
	PlayClientEffectEventEvent::fire(*holder, nullptr, id("unlisted"));
	EXPECT_EQ(data->added.size(), 3u);
	EXPECT_TRUE(errors.warnings().empty()) << ::testing::PrintToString(errors.warningTexts());
}

TEST_F(ClientEffectEventPropertyTest, oneAtRandomPlaysExactlyOneAndChancesThatCannotPassNeverPlay)
{
	// NaN compares false with everything, so the test uses it as a chance that cannot pass.
	float const nan = std::numeric_limits<float>::quiet_NaN();
	std::shared_ptr<ClientEffectEventPropertyTemplate> const events = load("property/clienteffectevent/chance.cep",
		cefp({{"hit", true, {{"clienteffect/a.cef"}, {"clienteffect/b.cef"}, {"clienteffect/c.cef"}}},
			{"levelUp", false, {{"clienteffect/a.cef", 0.0f}, {"clienteffect/b.cef", nan}, {"clienteffect/c.cef", -1.0f}}}}));
	std::shared_ptr<Object> const holder = makeHolder(events);
	holder->addToWorld();
	// A fixed seed makes which effect each random draw picks repeatable.
	Random::setSeed(12345);
	// Across 20 rounds, each hit adds exactly one effect. levelUp adds none, since its chances are
	// 0, NaN and -1.
	for (int index = 0; index < 20; ++index)
	{
		size_t const before = data->added.size();
		PlayClientEffectEventEvent::fire(*holder, nullptr, id("hit"));
		EXPECT_EQ(data->added.size(), before + 1) << index;
		PlayClientEffectEventEvent::fire(*holder, nullptr, id("levelUp"));
		EXPECT_EQ(data->added.size(), before + 1) << index;
	}
	// The draws pick each effect at some point.
	std::vector<std::string> const names = made();
	for (char const * const name : {"clienteffect/a.cef", "clienteffect/b.cef", "clienteffect/c.cef"})
		EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST_F(ClientEffectEventPropertyTest, anEffectNamingAnotherKindOfFileIsWarnedAboutAtLoadAndPlaysNothing)
{
	std::shared_ptr<ClientEffectEventPropertyTemplate> const events = load("property/clienteffectevent/wrong.cep",
		cefp({{"hit", false, {{"object/defaultobject.obt"}, {"clienteffect/a.cef"}}}}));
	// The warning names the file, the event and the wrong file, and it comes at load rather than
	// at play.
	EXPECT_EQ(errors.countWarningsContaining("property/clienteffectevent/wrong.cep: event 'hit' names 'object/defaultobject.obt', which is not a client effect; it plays nothing"), 1u);
	std::shared_ptr<Object> const holder = makeHolder(events);
	holder->addToWorld();
	PlayClientEffectEventEvent::fire(*holder, nullptr, id("hit"));
	EXPECT_EQ(made(), (std::vector<std::string>{"clienteffect/a.cef"}));
}

TEST_F(ClientEffectEventPropertyTest, versionsOtherThanTheThirdAreTheUnknownVersionReport)
{
	// Only "0003" is read; the "0002" version form is a fatal report.
	EXPECT_FATAL(load("property/clienteffectevent/old.cep", cefp({}, "0002")), "unknown version tag");
}

TEST_F(ClientEffectEventPropertyTest, twoDisablesNeedTwoEnablesAndTheLengthQueryAnswersForTheEvent)
{
	std::shared_ptr<ClientEffectEventPropertyTemplate> const events = load("property/clienteffectevent/disable.cep",
		cefp({{"hit", false, {{"clienteffect/a.cef"}, {"clienteffect/loop.cef"}}}, {"levelUp", false, {{"clienteffect/b.cef"}}}}));
	std::shared_ptr<Object> const holder = makeHolder(events);
	holder->addToWorld();
	// The event's length is the latest end among its effects: a.cef ends at 2.0 and loop.cef at
	// 3.5.
	EXPECT_EQ(GetClientEffectEventLengthQuery::query(*holder, id("hit")), 3.5f);
	EXPECT_EQ(GetClientEffectEventLengthQuery::query(*holder, id("levelUp")), 2.0f);
	EXPECT_EQ(GetClientEffectEventLengthQuery::query(*holder, id("unlisted")), 0.0f);

	// An enable with no disable pending stores nothing, so the two disables that follow leave two
	// to undo.
	EnableClientEffectEventEvent::fire(*holder, id("hit"));
	DisableClientEffectEventEvent::fire(*holder, id("hit"));
	DisableClientEffectEventEvent::fire(*holder, id("hit"));
	EXPECT_EQ(GetClientEffectEventLengthQuery::query(*holder, id("hit")), 0.0f);
	std::vector<size_t> counts;
	// Round 1: play makes 0, and the enable leaves one disable. Round 2: play makes 0, and the
	// enable clears it. Round 3: play makes both effects, which gives {0, 0, 2}.
	for (int index = 0; index < 3; ++index)
	{
		PlayClientEffectEventEvent::fire(*holder, nullptr, id("hit"));
		counts.push_back(data->added.size());
		EnableClientEffectEventEvent::fire(*holder, id("hit"));
	}
	EXPECT_EQ(counts, (std::vector<size_t>{0u, 0u, 2u}));

	// Out of the world the property answers nothing.
	holder->removeFromWorld();
	// The template still knows the length; only the property stops answering once out of the
	// world.
	EXPECT_EQ(GetClientEffectEventLengthQuery::query(*holder, id("hit")), 0.0f);
	EXPECT_EQ(events->getEventLength(id("hit")), 3.5f);
}

TEST_F(ClientEffectEventPropertyTest, createAndDestroyPlayOnEveryEntryAndExit)
{
	std::shared_ptr<ClientEffectEventPropertyTemplate> const events = load("property/clienteffectevent/life.cep",
		cefp({{"_onCreate", false, {{"clienteffect/a.cef"}}}, {"_onDestroy", false, {{"clienteffect/b.cef", 1.0f, false}}}}));
	std::shared_ptr<Object> const holder = makeHolder(events);
	// Each pass through the world plays a.cef on entry and b.cef on exit, so two passes give four
	// effects in that order.
	for (int index = 0; index < 2; ++index)
	{
		holder->addToWorld();
		holder->removeFromWorld();
	}
	std::vector<std::string> names;
	// Names are read without made()'s in-world mark, since only the order of creation is checked.
	for (std::shared_ptr<Object> const & effect : data->added)
		names.push_back(effect->getObjectTemplate()->getName().getStdString());
	EXPECT_EQ(names, (std::vector<std::string>{"clienteffect/a.cef", "clienteffect/b.cef", "clienteffect/a.cef", "clienteffect/b.cef"}));
}

TEST_F(ClientEffectEventPropertyTest, aChildWithoutANetworkIdAlsoPlaysItsNetworkedAncestorsEvents)
{
	std::shared_ptr<ClientEffectEventPropertyTemplate> const events = load("property/clienteffectevent/child.cep", cefp({{"hit", false, {{"clienteffect/a.cef"}}}}));
	// A networked root that has the data source but no event property of its own.
	std::shared_ptr<Object> const character = makeHolder(nullptr, 5);
	std::shared_ptr<Object> const middle = std::make_shared<Object>();
	// item has no network id and sits under middle, which also has none, so item is tied to the
	// character.
	std::shared_ptr<Object> const item = std::make_shared<Object>();
	item->addProperty(events->createProperty(*item));
	std::shared_ptr<Object> const named = std::make_shared<Object>();
	named->setNetworkId(6);
	// named has its own network id, so it plays only what is fired on itself.
	named->addProperty(events->createProperty(*named));
	character->addChildObject(middle, CrcString());
	middle->addChildObject(item, CrcString());
	character->addChildObject(named, CrcString());
	character->addToWorld();

	// Firing on the character plays item's events once. named does not answer.
	PlayClientEffectEventEvent::fire(*character, nullptr, id("hit"));
	ASSERT_EQ(data->added.size(), 1u);
	PlayClientEffectEventEvent::fire(*item, nullptr, id("hit"));
	// Firing on item and on named each play one more, which gives 3.
	PlayClientEffectEventEvent::fire(*named, nullptr, id("hit"));
	EXPECT_EQ(data->added.size(), 3u);

	character->removeFromWorld();
	// After leaving the world, no subscription remains on the character.
	PlayClientEffectEventEvent::fire(*character, nullptr, id("hit"));
	EXPECT_EQ(data->added.size(), 3u);
}

// The object's chain may change while it is in the world: the subscription is taken back
// where it was made.
TEST_F(ClientEffectEventPropertyTest, aChildWhoseChainChangedLeavesNoSubscriptionBehind)
{
	std::shared_ptr<ClientEffectEventPropertyTemplate> const events = load("property/clienteffectevent/moved.cep", cefp({{"hit", false, {{"clienteffect/a.cef"}}}}));
	std::shared_ptr<Object> const character = makeHolder(nullptr, 5);
	std::shared_ptr<Object> item = std::make_shared<Object>();
	item->addProperty(events->createProperty(*item));
	character->addChildObject(item, CrcString());
	character->addToWorld();
	// The id is given while item is in the world and still under the character. The subscription
	// must still be taken back from the character, where it was made.
	item->setNetworkId(8);
	character->removeChildObject(item);
	PlayClientEffectEventEvent::fire(*character, nullptr, id("hit"));
	item.reset();
	// Firing again after item is destroyed must find no handler left behind.
	PlayClientEffectEventEvent::fire(*character, nullptr, id("hit"));
	EXPECT_TRUE(data->added.empty());
}

TEST_F(ClientEffectEventPropertyTest, validationWarnsForUnknownEventsAndLoopingEffectsAndTheStripKeepsTheTablesNames)
{
	std::shared_ptr<ClientEffectEventPropertyTemplate> const events = load("property/clienteffectevent/check.cep",
		cefp({{"hit", false, {{"clienteffect/loop.cef"}}}, {"sneeze", false, {{"clienteffect/a.cef"}}}, {"levelUp", false, {}}}));
	// sneeze is not in the event table, and hit plays a looping effect; levelUp draws no warning.
	events->validate();
	// Entries in the order of their ids.
	EXPECT_EQ(errors.warningTexts(), (std::vector<std::string>{"WARNING property/clienteffectevent/check.cep: unknown client effect event 'sneeze'",
										 "WARNING property/clienteffectevent/check.cep: event 'hit' references looping cef 'clienteffect/loop.cef'"}));

	// The template offers one debug report, the strip, and its flag is true.
	FileResource::DebugReportNames names;
	events->getDebugReportNames(names);
	ASSERT_EQ(names.size(), 1u);
	EXPECT_EQ(names[0].first, CrcString("Strip Invalid ClientEffectEvents"));
	EXPECT_TRUE(names[0].second);
	// A report of another name leaves all three entries in place.
	events->debugReport(CrcString("another report"));
	EXPECT_EQ(events->getEvents().size(), 3u);
	// The strip drops only the entry the table does not know. hit stays even though its effect
	// loops, and levelUp stays with no effects.
	events->debugReport(CrcString("Strip Invalid ClientEffectEvents"));
	std::vector<std::string> kept;
	for (auto const & [eventId, entry] : events->getEvents())
		kept.push_back(entry.eventName.getStdString());
	// The entries come in id order, so the names are sorted before comparing.
	std::sort(kept.begin(), kept.end());
	EXPECT_EQ(kept, (std::vector<std::string>{"hit", "levelUp"}));
}

TEST_F(ClientEffectEventPropertyTest, theListMakesTemplatesFromFilesAndTheDefault)
{
	// The file is written into the kit, so the list's fetch reads it through the bound create.
	kit.writeFile("property/clienteffectevent/listed.cep", cefp({{"hit", false, {{"clienteffect/a.cef"}}}}).toIff());
	std::shared_ptr<ClientEffectEventPropertyTemplate const> const listed = std::dynamic_pointer_cast<ClientEffectEventPropertyTemplate const>(PropertyTemplateList::fetch(CrcString("property/clienteffectevent/listed.cep")));
	ASSERT_NE(listed, nullptr);
	EXPECT_EQ(listed->getEvents().size(), 1u);
	// The default file name yields a template with no events.
	std::shared_ptr<ClientEffectEventPropertyTemplate const> const fallback = std::dynamic_pointer_cast<ClientEffectEventPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(ClientEffectEventPropertyTemplate::cms_defaultFileName)));
	ASSERT_NE(fallback, nullptr);
	EXPECT_TRUE(fallback->getEvents().empty());

	std::shared_ptr<Object> const holder = makeHolder(listed);
	std::shared_ptr<Property> const property = holder->getProperty(ClientEffectEventProperty::getClassPropertyId());
	ASSERT_NE(property, nullptr);
	EXPECT_STREQ(property->getPropertyName(), "ClientEffectEventProperty");
	EXPECT_EQ(ClientEffectEventProperty::getClassPropertyId(), Crc::calculate("ClientEffectEventProperty"));

	// A reload reads the file again from nothing.
	std::shared_ptr<ClientEffectEventPropertyTemplate> const reloaded = load("property/clienteffectevent/listed.cep", cefp({{"levelUp", false, {}}, {"hit", false, {}}}));
	reloaded->reload();
	ASSERT_EQ(reloaded->getEvents().size(), 1u);
	EXPECT_EQ(reloaded->getEvents().at(id("hit")).effects.size(), 1u);
}

// Writes the seed corpus of the client-effect event fuzz target into
// QM_WRITE_CLIENT_EFFECT_EVENT_CORPUS: a template with an event twice, one at random, the
// three chances that never play, an effect naming an object template and a hardpoint, beside
// the effect it names (a lasting one or a looping one); the kit's default; a version the
// reader does not know; and a template naming a missing effect.
TEST(ClientEffectEventFuzzCorpus, write)
{
	// Without the variable the test is skipped, so ordinary runs write nothing.
	char const * const directory = getenv("QM_WRITE_CLIENT_EFFECT_EVENT_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CLIENT_EFFECT_EVENT_CORPUS not set";

	float const nan = std::numeric_limits<float>::quiet_NaN();
	// Two _onCreate forms, one with three chances that never pass, merge at load. hit draws one at
	// random, from a headed effect and an object template.
	DataFileBuilder const events = cefp({{"_onCreate", false, {{"clienteffect/fuzz.cef"}, {"clienteffect/fuzz.cef", 1.0f, false}}}, {"hit", true, {{"clienteffect/fuzz.cef", 0.5f, true, "head"}, {"object/defaultobject.obt"}}},
		{"_onCreate", false, {{"clienteffect/fuzz.cef", 0.0f}, {"clienteffect/fuzz.cef", nan}, {"clienteffect/fuzz.cef", -1.0f}}}, {"_onDestroy", false, {{"clienteffect/fuzz.cef", 1.0f, false}}}});
	Effect lasting;
	lasting.tracks = {{"t", {{"m", 0.0f, 2.0f}}}};
	Effect looping = lasting;
	looping.looping = true;
	// Each seed joins an event file with the effect file it names. An empty second part leaves the
	// named effect absent.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"events", FuzzFileSet::join({events.toIff(), ClientEffectFiles::makeFile(lasting).toIff()})},
		{"events_xml_looping", FuzzFileSet::join({events.toXml(), ClientEffectFiles::makeFile(looping).toIff()})},
		{"default", FuzzFileSet::join({cefp({}).toIff(), std::string()})},
		{"version_0002", FuzzFileSet::join({cefp({{"hit", false, {{"clienteffect/fuzz.cef"}}}}, "0002").toIff(), ClientEffectFiles::makeFile(lasting).toIff()})},
		{"missing_effect", FuzzFileSet::join({cefp({{"_onCreate", false, {{"clienteffect/missing.cef"}}}}).toIff(), std::string()})},
	};
	std::string failedPath;
	// On failure, failedPath names the file that could not be written.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
