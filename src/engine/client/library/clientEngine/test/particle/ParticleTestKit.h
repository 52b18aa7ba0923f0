#ifndef INCLUDED_ParticleTestKit_H
#define INCLUDED_ParticleTestKit_H

// The engine over a data kit with the shader, atlas and appearance lists, the icon check and
// the particle parts as the client engine's set-up installs them; particle files come from
// the client test support's hand-written layouts.

#include "../appearance/AppearanceTestKit.h"

#include "shared/core/ClientAlterTaskManager.h"
#include "shared/particle/Particle.h"
#include "shared/particle/ParticleAppearance.h"
#include "shared/particle/ParticleAppearanceTemplate.h"
#include "shared/particle/ParticleCurve.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleEmitterTemplate.h"
#include "shared/particle/ParticleModifier.h"
#include "shared/particle/ParticleModifierFactory.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/validation/ClientIconValidator.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"
#include "clientTestSupport/ParticleFiles.h"
#include "shared/setup/SetupSharedEngine.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace ParticleTestKit
{
	typedef ParticleAppearanceTemplate::ParticleEmitterTemplate EmitterTemplate;

	// Each coordinate within the tolerance.
	inline void expectNear(Vector const & actual, Vector const & expected, float const epsilon = 0.0001f)
	{
		EXPECT_NEAR(actual.x, expected.x, epsilon);
		EXPECT_NEAR(actual.y, expected.y, epsilon);
		EXPECT_NEAR(actual.z, expected.z, epsilon);
	}

	// A curve of one point: the value everywhere.
	inline ParticleCurve<float> constantCurve(float const value)
	{
		return ParticleCurve<float>::make({{0.0f, value}});
	}

	// The place of an emitter list among ParticleFiles::Emitter's modifier lists, after the
	// nine particle lists.
	inline size_t emitterList(EmitterTemplate::EmitterModifierList const list)
	{
		return static_cast<size_t>(EmitterTemplate::PML_count) + static_cast<size_t>(list);
	}

	// Reads one form of a tree with the given function, on a reader over its IFF bytes.
	template <typename Read>
	auto readForm(DataFileBuilder const & tree, Read const & read, char const * const name = "test/form.iff")
	{
		std::string const bytes = tree.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
		return read(*reader);
	}

	// What a write gives, as a tree.
	template <typename Write>
	DataFileBuilder written(Write const & write)
	{
		DataFileBuilderWriter writer;
		write(writer);
		return writer.getTree();
	}

	// The particle parts over the engine alone: the factories and kinds without the "PART"
	// kind, which wants the appearance list.
	class ParticleKindTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestEngine::installWithoutObjectSystems();
			SetupClientEngine::installParticles();
		}

		void TearDown() override
		{
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		ScopedThrowingErrorHandler errors;
	};

	// The appearance fixture with "shader/parts.sht", whose "MAIN" is the texture of the atlas
	// "ui/parts.iat", the icon check and the particle parts.
	class ParticleTest : public AppearanceTestKit::AppearanceTest
	{
	protected:
		void SetUp() override
		{
			AppearanceTest::SetUp();
			write("shader/parts.sht", ShaderTestKit::makeShaderTemplate("effect/main.eft", {{"MAIN", 0, "texture/ui/parts.dds"}}));
			ClientIconValidator::install();
			SetupClientEngine::installParticles();
		}

		// Writes the file and fetches it as a particle template.
		std::shared_ptr<ParticleAppearanceTemplate const> load(std::string const & name, DataFileBuilder const & file)
		{
			write(name, file);
			std::shared_ptr<AppearanceTemplate const> const fetched = AppearanceTemplateList::fetch(CrcString(name.c_str()));
			EXPECT_EQ(fetched->getTag(), ParticleAppearanceTemplate::cms_tag);
			return std::static_pointer_cast<ParticleAppearanceTemplate const>(fetched);
		}

		std::shared_ptr<ParticleAppearanceTemplate const> load(std::string const & name, ParticleFiles::Emitter const & emitter)
		{
			return load(name, ParticleFiles::effectFile({emitter}));
		}
	};

	// A stream in world space, drawn with the kit's shader, that makes nothing of its own: its
	// particles are asked for where a test wants them (emitAt, "ParticleEmitEvent"), and live
	// long.
	inline ParticleFiles::Emitter placedEmitter()
	{
		ParticleFiles::Emitter emitter;
		emitter.shaderTemplate = "shader/parts.sht";
		emitter.generationRate = 0.0f;
		emitter.particleSpace = 2;
		emitter.prototypeLifetime = 100.0f;
		return emitter;
	}

	// A modifier kind of the tests, "RECM" (FORM "RECM" > CHUNK "DATA" > the label): it notes
	// each application in the log as "label:p=value" for a particle and "label:e=value" for an
	// emitter, and changes nothing.
	class RecordingParticleModifier : public ParticleModifier
	{
	public:
		static constexpr Tag cms_tag = makeTag("RECM");

		static std::vector<std::string> & getLog()
		{
			static std::vector<std::string> log;
			return log;
		}

		static void install()
		{
			ParticleModifierFactory::registerModifier(cms_tag, "recording", [] { return std::shared_ptr<ParticleModifier>(std::make_shared<RecordingParticleModifier>(std::string())); }, create);
		}

		static std::shared_ptr<ParticleModifier> create(DataFileReadInterface & reader)
		{
			reader.enterForm(cms_tag);
			reader.enterChunk(makeTag("DATA"));
			std::string label;
			reader.readString(label);
			reader.exitChunk();
			reader.exitForm();
			return std::make_shared<RecordingParticleModifier>(label);
		}

		// The wrapped form.
		static DataFileBuilder file(std::string const & label)
		{
			DataFileBuilder kind;
			kind.form("RECM").chunk("DATA").str(label).end().end();
			return ParticleFiles::modifier(kind);
		}

		explicit RecordingParticleModifier(std::string const & label) : m_label(label) {}

		void apply(Particle &, float const value) const override { note("p", value); }
		void apply(ParticleEmitter &, float const value) const override { note("e", value); }
		char const * getTypeName() const override { return "Recording"; }
		std::shared_ptr<ParticleModifier> clone() const override { return std::make_shared<RecordingParticleModifier>(m_label); }
		void encode(DataEncoder &) const override {}
		void decode(DataEncoder const &) override {}
		void write(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(cms_tag);
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(m_label, "label");
			writer.exitChunk();
			writer.exitForm();
		}

	private:
		void note(char const * const target, float const value) const
		{
			char text[32];
			snprintf(text, sizeof(text), "%g", static_cast<double>(value));
			getLog().push_back(m_label + ":" + target + "=" + text);
		}

		std::string m_label;
	};

	// The particle fixture that plays effects: the alter-task manager, a fixed seed for every
	// appearance and the recording modifier kind. Objects played are in the world until the
	// test ends.
	class ParticlePlayTest : public ParticleTest
	{
	protected:
		static constexpr int32 cms_seed = 1234;

		void SetUp() override
		{
			ParticleTest::SetUp();
			ClientAlterTaskManager::install(false);
			ParticleAppearance::setFixedSeed(cms_seed);
			RecordingParticleModifier::install();
			RecordingParticleModifier::getLog().clear();
		}

		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				if (object->isInWorld())
					object->removeFromWorld();
			m_objects.clear();
			ParticleAppearance::setFixedSeed(std::nullopt);
			RecordingParticleModifier::getLog().clear();
			ParticleTest::TearDown();
		}

		// An object at the transform that shows the effect, added to the world.
		std::shared_ptr<Object> play(std::shared_ptr<ParticleAppearanceTemplate const> const & effect, Transform const & transform = Transform::identity)
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->setTransform_o2p(transform);
			object->setAppearance(effect->createAppearance(object.get()));
			object->addToWorld();
			m_objects.push_back(object);
			return object;
		}

		// Each effect under a name of its own, "appearance/played_1.prt" and on.
		std::shared_ptr<Object> play(ParticleFiles::Effect const & effect, Transform const & transform = Transform::identity)
		{
			std::string const name = "appearance/played_" + std::to_string(++m_played) + ".prt";
			return play(load(name, ParticleFiles::effectFile(effect)), transform);
		}

		std::shared_ptr<Object> play(ParticleFiles::Emitter const & emitter, Transform const & transform = Transform::identity)
		{
			ParticleFiles::Effect effect;
			effect.lifetime = -1.0f;
			effect.maximumNumberOfLoops = -1;
			effect.emitters = {emitter};
			return play(effect, transform);
		}

		static ParticleAppearance & appearanceOf(Object & object)
		{
			return static_cast<ParticleAppearance &>(*object.getAppearance());
		}

		static ParticleEmitter & emitterOf(Object & object, size_t const index = 0)
		{
			return *appearanceOf(object).getEmitters().at(index);
		}

		std::vector<std::shared_ptr<Object>> m_objects;
		int m_played = 0;
	};
}

#endif
