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
#include "shared/clientEffect/ClientEffectTemplatePreload.h"
#include "shared/clientEffect/KillClientEffectEvent.h"
#include "shared/core/Crc.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/NullClientData.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ClientStateAppearanceTestNamespace
{
	// The root's client data, through the query the client data property answers.
	class ClientDataAnswer
	{
	public:
		std::shared_ptr<ClientDataProperty::ClientDataInterface> answer() { return data; }
		std::shared_ptr<ClientDataProperty::ClientDataInterface> data = std::make_shared<NullClientData>();
	};

	// An effect object that notes its kill.
	class Effect : public Object
	{
	public:
		Effect(std::shared_ptr<ObjectTemplate const> const & objectTemplate, std::vector<std::string> & log) : Object(objectTemplate), m_log(log)
		{
			KillClientEffectEvent::get().subscribe(*this, this, &Effect::onKill);
		}
		~Effect() override { KillClientEffectEvent::get().unsubscribe(*this, this, &Effect::onKill); }
		void onKill()
		{
			m_log.push_back("kill " + getObjectTemplateName().getStdString());
			removeFromWorld();
		}

	private:
		std::vector<std::string> & m_log;
	};

	// Makes effect objects of the named templates and records each creation.
	class RecordingEffects : public ClientEffectObject::Implementation
	{
	public:
		std::shared_ptr<Object> create(std::shared_ptr<ClientDataProperty::ClientDataInterface> const &, CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const &) override
		{
			Vector const & position = transform.getPosition();
			log.push_back("at " + effectTemplate.getStdString() + " " + std::to_string(static_cast<int>(position.x)));
			return make(effectTemplate);
		}

		std::shared_ptr<Object> createAttached(std::shared_ptr<ClientDataProperty::ClientDataInterface> const &, CrcString const & effectTemplate, std::shared_ptr<Object> const & target, std::shared_ptr<Object> const &, Transform const &) override
		{
			log.push_back("on " + effectTemplate.getStdString() + (target ? "" : " nothing"));
			return make(effectTemplate);
		}

		std::shared_ptr<Object> make(CrcString const & name)
		{
			std::shared_ptr<Object> const effect = std::make_shared<Effect>(ObjectTemplateList::fetch(name), log);
			made.push_back(effect);
			return effect;
		}

		std::vector<std::string> log;
		std::vector<std::shared_ptr<Object>> made;
	};

	// What the client-effect templates will install: the templates through the object
	// template list, where these tests bind a kind of their own.
	class FetchingPreload : public ClientEffectTemplatePreload::Implementation
	{
	public:
		std::shared_ptr<ObjectTemplate const> fetch(CrcString const & fileName) override { return ObjectTemplateList::fetch(fileName); }
	};

	DataFileBuilder effectFile()
	{
		return DataFileBuilder().form("OBJT").form("0003").form("PROP").end().end().end();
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
			kit.removeFile("appearance/defaultappearance.apt");
			kit.writeFile("clienteffect/default.cef", effectFile().toIff());
			for (char const * const name : {"x", "y", "z", "flash", "spark"})
				kit.writeFile(std::string("clienteffect/") + name + ".cef", effectFile().toIff());
			kit.writeFile("appearance/a.apt", emptyAppearance().toIff());
			kit.writeFile("appearance/b.apt", emptyAppearance().toIff());
			kit.installEngine();
			SharedFormTestAppearanceTemplate::bind();
			ObjectTemplateList::assignBinding(makeTag("TCEF"), ObjectTemplate::create, "cef", CrcString("clienteffect/default.cef"));
			ClientStateAppearanceTemplate::install();
			ClientEffectObject::install(&effects);
			ClientEffectTemplatePreload::install(&preload);

			root = std::make_shared<Object>();
			root->addProperty(AnimationPropertyTemplate::create()->createProperty(*root));
			GetClientDataInterfaceQuery::get().subscribe(*root, &clientData, &ClientDataAnswer::answer);
			root->setPosition_p(Vector(7.0f, 0.0f, 0.0f));
		}

		void TearDown() override
		{
			ClientEffectObject::install(nullptr);
			ClientEffectTemplatePreload::install(nullptr);
			GetClientDataInterfaceQuery::get().unsubscribe(*root, &clientData, &ClientDataAnswer::answer);
			appearance.reset();
			// Effects played once run on until they end; these never do.
			for (std::shared_ptr<Object> const & effect : effects.made)
				if (effect->isInWorld())
					effect->removeFromWorld();
			effects.made.clear();
			root.reset();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		// States A (x, y) on "a.apt" and B (y, z, z) on "b.apt"; A to B while "stunned", with a
		// child "flash" and a placed "spark"; B to A without it.
		void loadAToB()
		{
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
			appearance = AppearanceTemplateList::createAppearance(CrcString("appearance/state.apt"), root.get());
			ASSERT_NE(std::dynamic_pointer_cast<ClientStateAppearance>(appearance), nullptr);
		}

		std::vector<std::string> active() const
		{
			std::vector<std::string> names;
			for (std::shared_ptr<Object> const & effect : std::static_pointer_cast<ClientStateAppearance>(appearance)->getActiveEffects())
				names.push_back(effect->getObjectTemplateName().getStdString());
			return names;
		}

		void stun(bool const on)
		{
			if (on)
				AddAnimationStateModifierEvent::fire(*root, Crc::calculate("stunned"));
			else
				RemoveAnimationStateModifierEvent::fire(*root, Crc::calculate("stunned"));
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		RecordingEffects effects;
		FetchingPreload preload;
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
	EXPECT_EQ(effects.log, (std::vector<std::string>{"on clienteffect/x.cef", "on clienteffect/y.cef"}));
	EXPECT_EQ(active(), (std::vector<std::string>{"clienteffect/x.cef", "clienteffect/y.cef"}));
	std::shared_ptr<Object> const y = effects.made[1];

	effects.log.clear();
	appearance->alter(0.1f);
	EXPECT_TRUE(effects.log.empty());
	stun(true);
	appearance->alter(0.1f);
	// The transition's own effects first (child attached, the other at the root's place), then
	// x stops, y runs on and z starts once.
	EXPECT_EQ(effects.log, (std::vector<std::string>{"on clienteffect/flash.cef", "at clienteffect/spark.cef 7", "kill clienteffect/x.cef", "on clienteffect/z.cef"}));
	EXPECT_EQ(active(), (std::vector<std::string>{"clienteffect/y.cef", "clienteffect/z.cef"}));
	EXPECT_EQ(std::static_pointer_cast<ClientStateAppearance>(appearance)->getActiveEffects()[0], y);
	EXPECT_EQ(std::static_pointer_cast<StateAppearance>(appearance)->getCurrentAppearance()->getAppearanceTemplateName().getStdString(), "appearance/b.apt");

	// Leaving and coming back restarts the state's looping effects.
	effects.log.clear();
	appearance->removeFromWorld();
	EXPECT_EQ(effects.log, (std::vector<std::string>{"kill clienteffect/y.cef", "kill clienteffect/z.cef"}));
	EXPECT_TRUE(active().empty());
	effects.log.clear();
	appearance->addToWorld();
	EXPECT_EQ(effects.log, (std::vector<std::string>{"on clienteffect/y.cef", "on clienteffect/z.cef", "on clienteffect/z.cef"}));
	appearance->removeFromWorld();
	root->removeFromWorld();
}

TEST_F(ClientStateAppearanceTest, withoutClientDataNoEffectPlaysButTheStatesStillSwitch)
{
	clientData.data.reset();
	loadAToB();
	root->addToWorld();
	appearance->addToWorld();
	stun(true);
	appearance->alter(0.1f);
	EXPECT_EQ(std::static_pointer_cast<StateAppearance>(appearance)->getCurrentState(), 1);
	EXPECT_EQ(std::static_pointer_cast<StateAppearance>(appearance)->getCurrentAppearance()->getAppearanceTemplateName().getStdString(), "appearance/b.apt");
	EXPECT_TRUE(effects.log.empty());
	EXPECT_TRUE(active().empty());
	appearance->removeFromWorld();
	root->removeFromWorld();
}

TEST_F(ClientStateAppearanceTest, outOfTheWorldTheTransitionPlaysNothing)
{
	loadAToB();
	appearance->addToWorld();
	effects.log.clear();
	stun(true);
	appearance->alter(0.1f);
	EXPECT_EQ(std::static_pointer_cast<StateAppearance>(appearance)->getCurrentState(), 1);
	EXPECT_TRUE(effects.log.empty());
	EXPECT_EQ(active(), (std::vector<std::string>{"clienteffect/x.cef", "clienteffect/y.cef"}));
	appearance->removeFromWorld();
}

TEST_F(ClientStateAppearanceTest, validationWarnsAboutMissingEffects)
{
	DataFileBuilder file;
	file.form("STAA").form("0002");
	file.chunk("STAT").str("A").str("").str("clienteffect/x.cef").str("clienteffect/gone.cef").end();
	file.form("TRAN").chunk("DATA").i32(0).i32(0).str("clienteffect/lost.cef").i8(1).str("clienteffect/flash.cef").i8(0).end().end();
	file.end().end();
	kit.writeFile("appearance/check.apt", file.toIff());
	std::shared_ptr<AppearanceTemplate const> const checked = AppearanceTemplateList::fetch(CrcString("appearance/check.apt"));
	ASSERT_NE(std::dynamic_pointer_cast<ClientStateAppearanceTemplate const>(checked), nullptr);
	errors.clear();
	checked->validate();
	ASSERT_EQ(errors.warnings().size(), 2u);
	EXPECT_TRUE(errors.hasWarningContaining("appearance/check.apt state references missing cef 'clienteffect/gone.cef'"));
	EXPECT_TRUE(errors.hasWarningContaining("appearance/check.apt transition references missing cef 'clienteffect/lost.cef'"));
}
