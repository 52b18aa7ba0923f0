#ifndef INCLUDED_ClientEffectTestKit_H
#define INCLUDED_ClientEffectTestKit_H

// Client effects over a data kit: the engine with its object systems, the client effects'
// installs with the recording kinds bound, ".cef" files written by hand, and a data source
// that says which object is the local player.

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/LinearVelocitySource.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ClientEffectTestKit
{
	using ClientEffectFiles::Effect;
	using ClientEffectFiles::Modifier;
	using ClientEffectFiles::Track;

	// Nobody is local unless the test names the object.
	class LocalPlayerData : public NullClientData
	{
	public:
		bool isLocalPlayer(std::shared_ptr<Object> const & object) const override
		{
			return object && object == localPlayer.lock();
		}

		std::weak_ptr<Object> localPlayer;
	};

	// Two tracks, the second and its modifier by their aliases, the first's modifiers out of
	// window order, one single-shot, one reversed.
	inline Effect makeTwoTracks()
	{
		Effect effect;
		effect.looping = true;
		effect.oncePerSession = true;
		effect.referenceObjectTemplate = "object/effect_reference.obt";
		effect.decalGroup = "decal_blood";
		effect.tracks = {
			{"glow", {{"late", 5.0f, 4.0f}, {"fade", 0.5f, 2.0f}, {"flash", 1.0f, 3.0f, true}}},
			{"hum", {{"buzz", 0.0f, 3.0f, false, true, RecordingClientEffectKinds::cms_modifierAlias}}, RecordingClientEffectKinds::cms_templateAlias},
		};
		return effect;
	}

	inline void setDebugFlag(std::string const & name, bool const value)
	{
		for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
			if (DebugFlags::getFlagName(index) == name)
			{
				DebugFlags::setFlagValue(index, value);
				return;
			}
		ADD_FAILURE() << "no debug flag " << name;
	}

	class ClientEffectTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			kit.installEngine();
			RecordingClientEffectKinds::installClientEffects();
			InitializeChain::run();
		}

		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				if (object->isInWorld())
					object->removeFromWorld();
			m_objects.clear();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		void write(std::string const & name, Effect const & effect)
		{
			kit.writeFile(name, ClientEffectFiles::makeFile(effect).toIff());
		}

		static std::shared_ptr<ClientEffectObjectTemplate const> fetch(std::string const & name)
		{
			std::shared_ptr<ClientEffectObjectTemplate const> const fetched = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(CrcString(name)));
			EXPECT_NE(fetched, nullptr) << name;
			return fetched;
		}

		std::shared_ptr<ClientEffectObjectTemplate const> load(std::string const & name, Effect const & effect)
		{
			write(name, effect);
			return fetch(name);
		}

		// Kept, and taken out of the world, until the test ends.
		std::shared_ptr<Object> keep(std::shared_ptr<Object> const & object)
		{
			if (object)
				m_objects.push_back(object);
			return object;
		}

		// In the world at the origin, following nothing.
		std::shared_ptr<ClientEffectObject> play(std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate)
		{
			std::shared_ptr<Object> const effect = ClientEffectObject::create(*data, effectTemplate, nullptr, Transform::identity);
			if (effect)
				effect->addToWorld();
			return std::static_pointer_cast<ClientEffectObject>(keep(effect));
		}

		// A plain object in the world at the position.
		std::shared_ptr<Object> makeObject(Vector const & position)
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->setPosition_p(position);
			object->addToWorld();
			return keep(object);
		}

		static std::vector<std::string> & log()
		{
			return RecordingClientEffectKinds::log();
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
		std::shared_ptr<LocalPlayerData> data = std::make_shared<LocalPlayerData>();

	private:
		std::vector<std::shared_ptr<Object>> m_objects;
	};
}

#endif
