#ifndef INCLUDED_ClientPropertyTestKit_H
#define INCLUDED_ClientPropertyTestKit_H

// The client display properties over the appearance fixture: objects made from object
// templates that name their property templates by file, an appearance of recording
// primitives, and the animation-state modifier events written down as they come.

#include "../appearance/AppearanceTestKit.h"

#include "shared/clientEffect/property/AnimationStateModifierPropertyTemplate.h"
#include "shared/clientEffect/property/AppearanceThemePropertyTemplate.h"
#include "shared/clientEffect/property/BobPropertyTemplate.h"
#include "shared/clientEffect/property/ImageAtlasTextureOverridePropertyTemplate.h"
#include "shared/clientEffect/property/RotatePropertyTemplate.h"
#include "shared/clientEffect/property/TextureOverridePropertyTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/TestAppearances.h"

#include <memory>
#include <string>
#include <vector>

namespace ClientPropertyTestKit
{
	using namespace AppearanceTestKit;

	// FORM "OBJT" > FORM "0003" > CHUNK "APPR" (when an appearance is named) > FORM "PROP"
	// with a "NAME" reference per property template file.
	inline DataFileBuilder objectTemplateFile(std::string const & appearance, std::vector<std::string> const & propertyTemplates)
	{
		DataFileBuilder file;
		file.form("OBJT").form("0003");
		if (!appearance.empty())
			file.chunk("APPR").i8(0).str(appearance).end();
		file.form("PROP");
		for (std::string const & name : propertyTemplates)
			file.form("NAME").chunk("DATA").str(name).end().end();
		return file.end().end().end();
	}

	// An appearance of recording primitives, one per shader added.
	class RecordingAppearance : public PlainTestAppearance
	{
	public:
		explicit RecordingAppearance(Object & owner) : PlainTestAppearance(&owner) {}

		void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const override
		{
			primitives.insert(primitives.end(), m_primitives.begin(), m_primitives.end());
		}

		RecordingPrimitive & addPrimitive(char const * const shaderName)
		{
			m_primitives.push_back(std::make_shared<RecordingPrimitive>(ShaderTemplateList::fetch(CrcString(shaderName))->createShader()));
			return *m_primitives.back();
		}

		RecordingPrimitive & primitive(size_t const index) const
		{
			return *m_primitives.at(index);
		}

	private:
		std::vector<std::shared_ptr<RecordingPrimitive>> m_primitives;
	};

	// "+" or "-" and the modifier id, in the order fired on the object.
	class ModifierEvents
	{
	public:
		explicit ModifierEvents(Object & object) :
			m_object(object)
		{
			AddAnimationStateModifierEvent::get().subscribe(m_object, this, &ModifierEvents::onAdd);
			RemoveAnimationStateModifierEvent::get().subscribe(m_object, this, &ModifierEvents::onRemove);
		}

		~ModifierEvents()
		{
			AddAnimationStateModifierEvent::get().unsubscribe(m_object, this, &ModifierEvents::onAdd);
			RemoveAnimationStateModifierEvent::get().unsubscribe(m_object, this, &ModifierEvents::onRemove);
		}

		ModifierEvents(ModifierEvents const &) = delete;
		ModifierEvents & operator=(ModifierEvents const &) = delete;

		void onAdd(uint32 const id) { events.push_back("+" + std::to_string(id)); }
		void onRemove(uint32 const id) { events.push_back("-" + std::to_string(id)); }

		std::vector<std::string> events;

	private:
		Object & m_object;
	};

	inline std::string added(char const * const name) { return "+" + std::to_string(CrcString(name).getCrc()); }
	inline std::string removed(char const * const name) { return "-" + std::to_string(CrcString(name).getCrc()); }

	// The appearance fixture with the client property template kinds bound (the motion ones
	// making properties unless a test says otherwise before SetUp).
	class ClientPropertyTest : public AppearanceTest
	{
	protected:
		void SetUp() override
		{
			AppearanceTest::SetUp();
			AnimationStateModifierPropertyTemplate::install();
			AppearanceThemePropertyTemplate::install();
			BobPropertyTemplate::install(m_motionProperties);
			RotatePropertyTemplate::install(m_motionProperties);
			TextureOverridePropertyTemplate::install();
			ImageAtlasTextureOverridePropertyTemplate::install();
		}

		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				if (object->isInWorld())
					object->removeFromWorld();
			m_objects.clear();
			AppearanceTest::TearDown();
		}

		// An object of a template written for the test, kept until the test ends.
		std::shared_ptr<Object> makeObject(std::vector<std::string> const & propertyTemplates, std::string const & appearance = std::string())
		{
			std::string const name = "object/test" + std::to_string(m_objects.size()) + ".obt";
			write(name, objectTemplateFile(appearance, propertyTemplates));
			std::shared_ptr<Object> const object = ObjectTemplateList::createObject(CrcString(name.c_str()));
			m_objects.push_back(object);
			return object;
		}

		// An object of the template with an appearance of recording primitives on the shaders.
		std::shared_ptr<Object> makeRecordedObject(std::vector<std::string> const & propertyTemplates, std::vector<char const *> const & shaders)
		{
			std::shared_ptr<Object> const object = makeObject(propertyTemplates);
			std::shared_ptr<RecordingAppearance> const appearance = std::make_shared<RecordingAppearance>(*object);
			for (char const * const shader : shaders)
				appearance->addPrimitive(shader);
			object->setAppearance(appearance);
			return object;
		}

		bool m_motionProperties = true;

		static RecordingAppearance & recorded(Object & object)
		{
			return static_cast<RecordingAppearance &>(*object.getAppearance());
		}

		template <typename Kind>
		static std::shared_ptr<Kind const> fetchTemplate(char const * const name)
		{
			std::shared_ptr<Kind const> const fetched = std::dynamic_pointer_cast<Kind const>(PropertyTemplateList::fetch(CrcString(name)));
			EXPECT_TRUE(fetched) << name;
			return fetched;
		}

	private:
		std::vector<std::shared_ptr<Object>> m_objects;
	};
}

#endif
