// The client's state appearance plays the looping effects of its state and the one-shot
// effects of the transitions it takes, through the client data interface of the owner's root.
#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/ClientStateAppearance.h"
#include "shared/appearance/ClientStateAppearanceTemplate.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/KillClientEffectEvent.h"
#include "shared/core/Crc.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ClientStateAppearanceTestNamespace
{
	// A data source that notes every effect made through it and every kill fired on one.
	class RecordingClientData : public NullClientData
	{
	public:
		// Every recorded effect was subscribed to its kill event in addObject, so each is
		// unsubscribed here before the recorder goes away.
		~RecordingClientData() override
		{
			for (std::shared_ptr<Object> const & effect : added)
				KillClientEffectEvent::get().unsubscribe(*effect, this, &RecordingClientData::onKill);
		}

		// Passes the object on to the null data source first, then listens for that object's kill
		// and logs it as made.
		void addObject(std::shared_ptr<Object> const & object) override
		{
			NullClientData::addObject(object);
			KillClientEffectEvent::get().subscribe(*object, this, &RecordingClientData::onKill);
			m_events.push_back({"made", object});
		}

		// "on NAME" for an effect that follows its target, "at NAME X" for one placed at X;
		// "kill NAME"; in the order they came.
		std::vector<std::string> takeLog()
		{
			std::vector<std::string> lines;
			// Whether a made effect is attached, and its x position, are read now, when the log is
			// taken, not when the effect was made.
			for (auto const & [event, object] : m_events)
			{
				std::string const name = object->getObjectTemplateName().getStdString();
				if (event == "kill")
					lines.push_back("kill " + name);
				else if (std::static_pointer_cast<ClientEffectObject>(object)->getAttachTarget())
					lines.push_back("on " + name);
				else
					lines.push_back("at " + name + " " + std::to_string(static_cast<int>(object->getPosition_w().x)));
			}
			// Each call returns only the events since the previous one.
			m_events.clear();
			return lines;
		}

	private:
		// Scans every effect made so far; m_killed keeps an effect from being logged twice, and
		// effects killed together are logged in the order they were made.
		void onKill()
		{
			// The handler is not told which effect the kill came to: it is the one newly killed.
			for (std::shared_ptr<Object> const & effect : added)
				if (std::static_pointer_cast<ClientEffectObject>(effect)->isKilled() && !m_killed.count(effect.get()))
				{
					m_killed.insert(effect.get());
					m_events.push_back({"kill", effect});
				}
		}

		// Each event is a kind, "made" or "kill", with its effect, in arrival order.
		std::vector<std::pair<std::string, std::shared_ptr<Object>>> m_events;
		// Effects whose kill is already in the log.
		std::set<Object const *> m_killed;
	};

	// The root's client data, through the query the client data property answers.
	class ClientDataAnswer
	{
	public:
		// Hands back whatever data currently holds, so resetting data leaves the root with no
		// client data interface.
		std::shared_ptr<ClientDataProperty::ClientDataInterface> answer() { return data; }
		std::shared_ptr<RecordingClientData> const recorder = std::make_shared<RecordingClientData>();
		// Starts out as the recorder; one test empties it.
		std::shared_ptr<ClientDataProperty::ClientDataInterface> data = recorder;
	};

	// A looping effect for a state, a one-shot one for a transition.
	DataFileBuilder effectFile(bool const looping)
	{
		ClientEffectFiles::Effect effect;
		effect.looping = looping;
		effect.tracks = {{"t", {{"m", 0.0f, 1.0f}}}};
		return ClientEffectFiles::makeFile(effect);
	}

	DataFileBuilder emptyAppearance()
	{
		DataFileBuilder file;
		file.form("TAPP").form("APPR").form("0000").chunk("SRC ").str("x").end().form("NULL").end().form("NULL").end().form("NULL").end().end().end().end();
		return file;
	}

	class ClientStateAppearanceTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Removed before the engine is installed, so the engine starts without that file.
			kit.removeFile("appearance/defaultappearance.apt");
			// x, y and z loop and serve as state effects; flash and spark play once and serve as
			// transition effects.
			for (char const * const name : {"x", "y", "z"})
				kit.writeFile(std::string("clienteffect/") + name + ".cef", effectFile(true).toIff());
			for (char const * const name : {"flash", "spark"})
				kit.writeFile(std::string("clienteffect/") + name + ".cef", effectFile(false).toIff());
			kit.writeFile("appearance/a.apt", emptyAppearance().toIff());
			kit.writeFile("appearance/b.apt", emptyAppearance().toIff());
			// The engine goes in first; the appearance, client effect and state appearance
			// bindings are installed on top of it.
			kit.installEngine();
			SharedFormTestAppearanceTemplate::bind();
			RecordingClientEffectKinds::installClientEffects();
			ClientStateAppearanceTemplate::install();

			root = std::make_shared<Object>();
			// The animation property lets the root take the add and remove state modifier events
			// that stun fires.
			root->addProperty(AnimationPropertyTemplate::create()->createProperty(*root));
			// The state appearance reaches the recorder through this query on its owner.
			GetClientDataInterfaceQuery::get().subscribe(*root, &clientData, &ClientDataAnswer::answer);
			// Effects placed rather than attached show up at x = 7, the "7" in the log lines.
			root->setPosition_p(Vector(7.0f, 0.0f, 0.0f));
		}

		void TearDown() override
		{
			// Unsubscribes before the root is released, while clientData is still alive.
			GetClientDataInterfaceQuery::get().unsubscribe(*root, &clientData, &ClientDataAnswer::answer);
			// The appearance goes first, while the root and the effects it made still exist.
			appearance.reset();
			// Effects played once run on until they end; these are never altered.
			for (std::shared_ptr<Object> const & effect : clientData.recorder->added)
				if (effect->isInWorld())
					effect->removeFromWorld();
			root.reset();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// States A (x, y) on "a.apt" and B (y, z, z) on "b.apt"; A to B while "stunned", with a
		// child "flash" and a placed "spark"; B to A without it.
		void loadAToB()
		{
			// Each STAT chunk gives a state name, its appearance and its effects, in order. Each
			// TRAN chunk gives source and target state indices, then each effect name with a flag
			// byte: 1 gives an attached effect and 0 an effect placed at the root, as the logs
			// show. Each OPRQ holds the condition on "stunned", with 1 for present and 0 for
			// absent.
			DataFileBuilder file;
			file.form("STAA").form("0002");
			file.chunk("STAT").str("A").str("appearance/a.apt").str("clienteffect/x.cef").str("clienteffect/y.cef").end();
			file.chunk("STAT").str("B").str("appearance/b.apt").str("clienteffect/y.cef").str("clienteffect/z.cef").str("clienteffect/z.cef").end();
			file.form("TRAN").chunk("DATA").i32(0).i32(1).str("clienteffect/flash.cef").i8(1).str("clienteffect/spark.cef").i8(0).end();
			file.form("OPRQ").form("ASOP").form("0000").chunk("DATA").str("stunned").i8(1).end().end().end().end().end();
			file.form("TRAN").chunk("DATA").i32(1).i32(0).end();
			file.form("OPRQ").form("ASOP").form("0000").chunk("DATA").str("stunned").i8(0).end().end().end().end().end();
			file.end().end();
			kit.writeFile("appearance/state.apt", file.toIff());
			// The root is the owner, so the appearance answers the root's state modifier events
			// and finds the client data through it.
			appearance = AppearanceTemplateList::createAppearance(CrcString("appearance/state.apt"), root.get());
			ASSERT_NE(std::dynamic_pointer_cast<ClientStateAppearance>(appearance), nullptr);
		}

		// Template names of the appearance's active effects, in the order it holds them.
		std::vector<std::string> active() const
		{
			std::vector<std::string> names;
			for (std::shared_ptr<Object> const & effect : std::static_pointer_cast<ClientStateAppearance>(appearance)->getActiveEffects())
				names.push_back(effect->getObjectTemplateName().getStdString());
			return names;
		}

		// The modifier is identified by the CRC of "stunned", the name the transitions test.
		void stun(bool const on)
		{
			if (on)
				AddAnimationStateModifierEvent::fire(*root, Crc::calculate("stunned"));
			else
				RemoveAnimationStateModifierEvent::fire(*root, Crc::calculate("stunned"));
		}

		std::vector<std::string> takeLog()
		{
			return clientData.recorder->takeLog();
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		ClientDataAnswer clientData;
		std::shared_ptr<Object> root;
		std::shared_ptr<Appearance> appearance;
	};
}

using namespace ClientStateAppearanceTestNamespace;

TEST_F(ClientStateAppearanceTest, aTransitionSwapsTheLoopingEffectsAndPlaysItsOwnOnce)
{
	loadAToB();
	root->addToWorld();
	appearance->addToWorld();
	// Entering the world starts state A's looping effects, attached to the target.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"on clienteffect/x.cef", "on clienteffect/y.cef"}));
	EXPECT_EQ(active(), (std::vector<std::string>{"clienteffect/x.cef", "clienteffect/y.cef"}));
	// y is the second effect made, so this keeps the very object for the checks after the
	// transition.
	std::shared_ptr<Object> const y = clientData.recorder->added[1];
	EXPECT_TRUE(y->isInWorld());

	// Without "stunned", no transition's condition holds and altering changes nothing.
	appearance->alter(0.1f);
	EXPECT_TRUE(takeLog().empty());
	stun(true);
	appearance->alter(0.1f);
	// The transition's own effects first (child attached, the other at the root's place), then
	// x stops, y runs on and z starts once.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"on clienteffect/flash.cef", "at clienteffect/spark.cef 7", "kill clienteffect/x.cef", "on clienteffect/z.cef"}));
	EXPECT_EQ(active(), (std::vector<std::string>{"clienteffect/y.cef", "clienteffect/z.cef"}));
	// The same y object is still active, so an effect both states share is kept rather than
	// restarted.
	EXPECT_EQ(std::static_pointer_cast<ClientStateAppearance>(appearance)->getActiveEffects()[0], y);
	EXPECT_FALSE(std::static_pointer_cast<ClientEffectObject>(y)->isKilled());
	EXPECT_EQ(std::static_pointer_cast<StateAppearance>(appearance)->getCurrentAppearance()->getAppearanceTemplateName().getStdString(), "appearance/b.apt");

	// Leaving and coming back restarts the state's looping effects.
	appearance->removeFromWorld();
	// Leaving the world kills every active effect, in the order they were made.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"kill clienteffect/y.cef", "kill clienteffect/z.cef"}));
	EXPECT_TRUE(active().empty());
	appearance->addToWorld();
	// Re-entering starts every effect B lists, z twice because B names it twice, while the
	// transition started z only once.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"on clienteffect/y.cef", "on clienteffect/z.cef", "on clienteffect/z.cef"}));
	appearance->removeFromWorld();
	root->removeFromWorld();
}

TEST_F(ClientStateAppearanceTest, withoutClientDataNoEffectPlaysButTheStatesStillSwitch)
{
	// With no client data the root's query returns null.
	clientData.data.reset();
	loadAToB();
	root->addToWorld();
	appearance->addToWorld();
	stun(true);
	appearance->alter(0.1f);
	// State index 1 is B, the second STAT chunk.
	EXPECT_EQ(std::static_pointer_cast<StateAppearance>(appearance)->getCurrentState(), 1);
	EXPECT_EQ(std::static_pointer_cast<StateAppearance>(appearance)->getCurrentAppearance()->getAppearanceTemplateName().getStdString(), "appearance/b.apt");
	EXPECT_TRUE(takeLog().empty());
	EXPECT_TRUE(active().empty());
	appearance->removeFromWorld();
	root->removeFromWorld();
}

// Only the appearance enters the world, not the root.
TEST_F(ClientStateAppearanceTest, outOfTheWorldTheTransitionPlaysNothing)
{
	loadAToB();
	appearance->addToWorld();
	// Drops the made events for A's looping effects.
	takeLog();
	stun(true);
	appearance->alter(0.1f);
	EXPECT_EQ(std::static_pointer_cast<StateAppearance>(appearance)->getCurrentState(), 1);
	EXPECT_TRUE(takeLog().empty());
	// A's effects made on entry are still active after the switch to B.
	EXPECT_EQ(active(), (std::vector<std::string>{"clienteffect/x.cef", "clienteffect/y.cef"}));
	appearance->removeFromWorld();
}

TEST_F(ClientStateAppearanceTest, validationWarnsAboutMissingEffects)
{
	DataFileBuilder file;
	file.form("STAA").form("0002");
	// The state has an empty appearance name and one effect file that does not exist.
	file.chunk("STAT").str("A").str("").str("clienteffect/x.cef").str("clienteffect/gone.cef").end();
	// "clienteffect/lost.cef" does not exist, while "clienteffect/flash.cef" does, so the
	// transition yields one warning.
	file.form("TRAN").chunk("DATA").i32(0).i32(0).str("clienteffect/lost.cef").i8(1).str("clienteffect/flash.cef").i8(0).end().end();
	file.end().end();
	kit.writeFile("appearance/check.apt", file.toIff());
	std::shared_ptr<AppearanceTemplate const> const checked = AppearanceTemplateList::fetch(CrcString("appearance/check.apt"));
	ASSERT_NE(std::dynamic_pointer_cast<ClientStateAppearanceTemplate const>(checked), nullptr);
	// Drops load-time warnings, so exactly the two from validate remain.
	errors.clear();
	checked->validate();
	ASSERT_EQ(errors.warnings().size(), 2u);
	EXPECT_TRUE(errors.hasWarningContaining("appearance/check.apt state references missing cef 'clienteffect/gone.cef'"));
	EXPECT_TRUE(errors.hasWarningContaining("appearance/check.apt transition references missing cef 'clienteffect/lost.cef'"));
}

// A state's effects are to loop and a transition's not: the effects' own templates say.
TEST_F(ClientStateAppearanceTest, validationWarnsAboutAStatesOneShotAndATransitionsLoopingEffect)
{
	DataFileBuilder file;
	file.form("STAA").form("0002");
	// spark is a one-shot effect in a state, and y in the transition below is a looping one.
	file.chunk("STAT").str("A").str("").str("clienteffect/x.cef").str("clienteffect/spark.cef").end();
	file.form("TRAN").chunk("DATA").i32(0).i32(0).str("clienteffect/y.cef").i8(1).str("clienteffect/flash.cef").i8(0).end().end();
	file.end().end();
	kit.writeFile("appearance/loops.apt", file.toIff());
	std::shared_ptr<AppearanceTemplate const> const checked = AppearanceTemplateList::fetch(CrcString("appearance/loops.apt"));
	errors.clear();
	checked->validate();
	ASSERT_EQ(errors.warnings().size(), 2u);
	EXPECT_TRUE(errors.hasWarningContaining("appearance/loops.apt state references non-looping cef 'clienteffect/spark.cef'"));
	EXPECT_TRUE(errors.hasWarningContaining("appearance/loops.apt transition references looping cef 'clienteffect/y.cef'"));
}
