// Deaths through the session's removal of a dead object ("DestroyObject" with its exit
// effect): the object's "DFXP" template, written by hand, chooses an entry by weight, starts
// the entry's client effect on the corpse, and removes the corpse at once, after its delay or
// after it sank; and the obsolete "DEFP" template, which only warns.
#include "../game/InitializedSessionFixture.h"

#include "shared/property/ClientDeathEffectPropertyTemplate.h"
#include "shared/property/DeferredDeathProperty.h"
#include "shared/property/DeprecatedDeathEffectPropertyTemplate.h"
#include "shared/property/SinkProperty.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/clientEffect/property/ClientDataProperty.h"

#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/extent/BoxExtent.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/random/Random.h"
#include "shared/world/World.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/TestAppearances.h"

#include <string>
#include <vector>

using namespace SessionTestKitNamespace;

namespace DeathEffectTestNamespace
{
	// Each alter is a quarter second: a delay of 2.5 seconds takes 10 frames, and sinking 4 units
	// at half a unit a second takes 8 seconds, or 32 frames.
	float const cms_frameSeconds = 0.25f;

	// Heard on the corpse: the sinking's client-effect event.
	class SinkListener
	{
	public:
		// Subscribes on the corpse when made and unsubscribes when destroyed, so a listener must
		// not outlive its object.
		explicit SinkListener(Object & object) : m_object(object) { PlayClientEffectEventEvent::get().subscribe(m_object, this, &SinkListener::onEffect); }
		~SinkListener() { PlayClientEffectEventEvent::get().unsubscribe(m_object, this, &SinkListener::onEffect); }
		SinkListener(SinkListener const &) = delete;
		SinkListener & operator=(SinkListener const &) = delete;

		int sinks = 0;

	private:
		void onEffect(std::shared_ptr<Object> const & context, uint32 const id)
		{
			// Only an event with no context object whose id is the CRC of "_onSink" counts as a
			// sinking.
			if (!context && id == Crc::calculate("_onSink"))
				++sinks;
		}

		Object & m_object;
	};

	class DeathEffectTest : public InitializedSessionFixture
	{
	protected:
		void SetUp() override
		{
			ClientEffectFiles::Effect effect;
			effect.tracks = {{"t", {{"m", 0.0f, 10.0f}}}};
			// One track "t" holding a single entry "m" from 0 to 10 seconds, written before the
			// base set-up.
			m_data.writeFile("clienteffect/soul.cef", ClientEffectFiles::makeFile(effect).toIff());
			InitializedSessionFixture::SetUp();
			RecordingClientEffectKinds::installClientEffects();
			DeprecatedDeathEffectPropertyTemplate::install();
			TestDynamicData & model = makeModel();
			// The model is made and initialised after the death-effect kinds are installed.
			model.initialize(makeGameData());
		}

		// A creature (so that it dies rather than leaves) whose death-effect file holds the entries.
		std::shared_ptr<Object> createDying(std::vector<DeathEffectEntry> const & entries)
		{
			// Each call takes a new id (101, 102, ...), which names both its files, so cases never
			// share a template or object.
			++m_id;
			std::string const effectName = "property/deatheffect/case" + std::to_string(m_id) + ".dfx";
			std::string const objectName = "object/case" + std::to_string(m_id) + ".obt";
			m_data.writeFile(effectName, deathEffectFile(entries));
			m_data.writeFile(objectName, objectTemplateFile({effectName.c_str(), "AIPR"}));
			// The creature's baselines hold a single u32 of 0.
			return fireCreate(m_id, objectName.c_str(), WireBuilder().u32(0).bytes());
		}

		// Two units high: the box from the ground to y = 2.
		void giveHeight(Object & object)
		{
			std::shared_ptr<SharedFormTestAppearanceTemplate> const pillar = std::make_shared<SharedFormTestAppearanceTemplate>(CrcString("appearance/pillar.tap"));
			// The render box runs from y 0 to 2, so the corpse sinks twice that, 4 units.
			pillar->setRenderExtent(std::make_shared<BoxExtent>(AxisAlignedBox(Vector(-0.5f, 0.0f, -0.5f), Vector(0.5f, 2.0f, 0.5f))));
			object.setAppearance(pillar->createAppearance(&object));
		}

		void frame()
		{
			// Advances the frame number before the world is altered by one quarter second.
			Os::incrementFrameNumber();
			m_model->alterWorld(cms_frameSeconds);
		}

		int countEffects() const
		{
			World const & world = *m_model->getWorld();
			int count = 0;
			// Counts the objects in world list 3 that are client effects made from soul.cef.
			for (int index = 0; index < world.getNumberOfObjects(3); ++index)
			{
				std::shared_ptr<ClientEffectObject const> const effect = std::dynamic_pointer_cast<ClientEffectObject const>(world.getObject(index, 3));
				count += effect && effect->getObjectTemplateName() == CrcString("clienteffect/soul.cef") ? 1 : 0;
			}
			return count;
		}

		uint32 m_id = 100;
	};
}

using namespace DeathEffectTestNamespace;

TEST_F(DeathEffectTest, theCorpseGoesAtOnceAfterItsDelayOrAfterItSankTwiceItsHeight)
{
	struct Case
	{
		char const * name;
		std::vector<DeathEffectEntry> entries;
		bool tall;
		// Frames of a quarter second until it is gone (0: gone with the removal itself).
		int framesInWorld;
		// Where it stands in its last frame in the world, and when it began to sink.
		float lastHeight;
		int sinkingFrom;
	};
	// Delay and sinking overlap by one frame: 10 frames of delay plus 32 of sinking, less the
	// shared tenth, give 41.
	std::vector<Case> const cases = {
		{"delay 0 without sinking: gone in the same frame", {{1.0f, 0.0f, false, ""}}, false, 0, 0.0f, 0},
		{"no entries: gone at once", {}, false, 0, 0.0f, 0},
		{"delay 2.5: gone after 2.5 seconds of alters", {{1.0f, 2.5f, false, ""}}, false, 10, 0.0f, 0},
		// The delay's last frame starts the sinking: 32 frames of it, 4 units down.
		{"delay 2.5 with sinking: 8 seconds down 4 units of a 2-unit-high object, then gone", {{1.0f, 2.5f, true, ""}}, true, 41, -4.0f, 10},
		{"sinking without a delay starts at once", {{1.0f, 0.0f, true, ""}}, true, 32, -4.0f, 1},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		std::shared_ptr<Object> const corpse = createDying(row.entries);
		ASSERT_TRUE(corpse);
		if (row.tall)
			giveHeight(*corpse);
		SinkListener listener(*corpse);
		// The death removes the object from the model at once; only the death effect decides
		// whether the corpse stays in the world.
		fireDestroy(m_id, true);
		EXPECT_FALSE(m_model->getObjectById(m_id));
		if (row.framesInWorld == 0)
		{
			EXPECT_FALSE(corpse->isInWorld());
			continue;
		}
		EXPECT_TRUE(corpse->isInWorld());
		int sinkingFrom = 0;
		float height = 0.0f;
		for (int frameNumber = 1; frameNumber <= row.framesInWorld; ++frameNumber)
		{
			ASSERT_TRUE(corpse->isInWorld()) << "frame " << frameNumber;
			// Taken before each alter, so after the loop it holds the height entering the last
			// frame.
			height = corpse->getPosition_w().y;
			frame();
			if (sinkingFrom == 0 && listener.sinks != 0)
				sinkingFrom = frameNumber;
		}
		EXPECT_FALSE(corpse->isInWorld());
		EXPECT_EQ(listener.sinks, row.sinkingFrom != 0 ? 1 : 0);
		EXPECT_EQ(sinkingFrom, row.sinkingFrom);
		// Half a unit a second.
		EXPECT_FLOAT_EQ(corpse->getPosition_w().y, row.lastHeight);
		if (row.sinkingFrom != 0)
			EXPECT_FLOAT_EQ(height, row.lastHeight + 0.125f);
	}
	// front() is read only for the failure message, which is built only when warnings exist.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(DeathEffectTest, anEntrysEffectPlaysOnTheCorpseOnlyWhenTheCorpseHasADataSource)
{
	std::shared_ptr<Object> const withSource = createDying({{1.0f, 1.0f, false, "clienteffect/soul.cef"}});
	fireDestroy(m_id, true);
	// The effect is made in world list 3 and attached to the corpse.
	EXPECT_EQ(countEffects(), 1);
	World const & world = *m_model->getWorld();
	for (int index = 0; index < world.getNumberOfObjects(3); ++index)
		if (std::shared_ptr<ClientEffectObject const> const effect = std::dynamic_pointer_cast<ClientEffectObject const>(world.getObject(index, 3)))
			EXPECT_EQ(effect->getAttachTarget(), withSource);

	std::shared_ptr<Object> const withoutSource = createDying({{1.0f, 1.0f, false, "clienteffect/soul.cef"}});
	// Clearing the client data source on the second corpse leaves its entry with no effect to
	// play, so the count stays at one.
	ClientDataProperty::getSetClientDataInterfaceEvent().fire(*withoutSource, nullptr);
	fireDestroy(m_id, true);
	EXPECT_EQ(countEffects(), 1);
	// Both lie for their delay all the same.
	EXPECT_TRUE(withSource->isInWorld());
	EXPECT_TRUE(withoutSource->isInWorld());
}

TEST_F(DeathEffectTest, theTemplateFetchesItsEffectTemplatesAgainOnEachReload)
{
	ClientEffectFiles::Effect effect;
	effect.tracks = {{"t", {{"m", 0.0f, 1.0f}}}};
	m_data.writeFile("clienteffect/ghost.cef", ClientEffectFiles::makeFile(effect).toIff());
	m_data.writeFile("property/deatheffect/reloaded.dfx", deathEffectFile({{1.0f, 0.0f, false, "clienteffect/soul.cef"}}));
	std::shared_ptr<DeathEffectPropertyTemplate const> const read = std::dynamic_pointer_cast<DeathEffectPropertyTemplate const>(PropertyTemplateList::fetch(CrcString("property/deatheffect/reloaded.dfx")));
	ASSERT_TRUE(std::dynamic_pointer_cast<ClientDeathEffectPropertyTemplate const>(read));
	auto effectOf = [&read] {
		std::shared_ptr<ObjectTemplate const> const & effectTemplate = read->getDeathEffects().at(0).m_objectTemplate;
		return effectTemplate ? effectTemplate->getName().getStdString() : std::string("none");
	};
	EXPECT_EQ(effectOf(), "clienteffect/soul.cef");

	m_data.writeFile("property/deatheffect/reloaded.dfx", deathEffectFile({{1.0f, 0.0f, false, "clienteffect/ghost.cef"}}));
	// fetch gives a const template, so the cast is needed to reload it in place; the effect's
	// template is fetched again from the new file.
	std::const_pointer_cast<DeathEffectPropertyTemplate>(read)->reload();
	EXPECT_EQ(effectOf(), "clienteffect/ghost.cef");

	// A template that is no client effect plays none, with a warning naming both files.
	m_data.writeFile("property/deatheffect/reloaded.dfx", deathEffectFile({{1.0f, 0.0f, false, "object/plain.obt"}}));
	std::const_pointer_cast<DeathEffectPropertyTemplate>(read)->reload();
	// The entry keeps no template when the named file is not a client effect.
	EXPECT_EQ(effectOf(), "none");
	EXPECT_TRUE(m_errors.hasWarningContaining("[property/deatheffect/reloaded.dfx] names object/plain.obt, which is no client effect"));
}

TEST_F(DeathEffectTest, weightsOneAndThreeChooseTheSecondEntryAboutThreeTimesInFour)
{
	// A fixed seed keeps the run repeatable.
	Random::setSeed(20240611);
	int second = 0;
	int const deaths = 4000;
	// The first entry removes the corpse at once, the second leaves it lying.
	m_data.writeFile("property/deatheffect/weighted.dfx", deathEffectFile({{1.0f, 0.0f, false, ""}, {3.0f, 5.0f, false, ""}}));
	m_data.writeFile("object/weighted.obt", objectTemplateFile({"property/deatheffect/weighted.dfx", "AIPR"}));
	for (int death = 0; death < deaths; ++death)
	{
		// Id 7 can be reused each time because the death removes the object from the model.
		std::shared_ptr<Object> const corpse = fireCreate(7, "object/weighted.obt", WireBuilder().u32(0).bytes());
		fireDestroy(7, true);
		if (corpse->isInWorld())
		{
			++second;
			// Removed by hand so corpses do not gather in the world over 4000 deaths.
			corpse->removeFromWorld();
		}
	}
	// Weights 1 and 3 give the second entry three chances in four, about 3000 of 4000; the bounds
	// allow 150 either way.
	EXPECT_GE(second, 2850);
	EXPECT_LE(second, 3150);
}

TEST_F(DeathEffectTest, theDeprecatedTemplateWarnsOncePerValidationGivesNoPropertyAndReadsOnlyItsFirstVersion)
{
	auto objectTemplate = [](char const * const version) {
		DataFileBuilder tree;
		// The object template holds a "DEFP" form whose chunk, named by the version, carries one
		// byte.
		tree.form("OBJT").form("0003").form("PROP").form("DEFP").chunk(version).i8(1).end().end().end().end().end();
		return tree.toIff();
	};
	m_data.writeFile("object/old.obt", objectTemplate("0000"));
	m_data.writeFile("object/newer.obt", objectTemplate("0001"));

	std::shared_ptr<ObjectTemplate const> const old = ObjectTemplateList::fetch(CrcString("object/old.obt"));
	ASSERT_TRUE(old);
	std::shared_ptr<Object> const made = old->createObject();
	// The deprecated template makes no property on objects of that template.
	EXPECT_EQ(made->getNumberOfProperties(), 0);
	for (int validation = 1; validation <= 2; ++validation)
	{
		// Each validation adds one warning, so after the n-th the count of matching warnings is n.
		old->validate();
		size_t count = 0;
		for (std::string const & warning : m_errors.warnings())
			count += warning.find("object/old.obt using DeprecatedDeathEffectPropertyTemplate, resave to convert") != std::string::npos ? 1 : 0;
		EXPECT_EQ(count, static_cast<size_t>(validation));
	}

	try
	{
		// Version "0001" is not read: fetching throws a format error naming the file in brackets.
		ObjectTemplateList::fetch(CrcString("object/newer.obt"));
		// Reached only when fetching did not throw.
		ADD_FAILURE() << "version 0001 was read";
	}
	catch (FormatErrorException const & exception)
	{
		EXPECT_NE(std::string(exception.what()).find("[object/newer.obt]"), std::string::npos) << exception.what();
	}
}
