#ifndef INCLUDED_ParticleTestKit_H
#define INCLUDED_ParticleTestKit_H

// The engine over a data kit with the shader, atlas and appearance lists, the icon check and
// the particle parts as the client engine's set-up installs them; particle files come from
// the client test support's hand-written layouts.

#include "../appearance/AppearanceTestKit.h"

#include "shared/particle/Particle.h"
#include "shared/particle/ParticleAppearanceTemplate.h"
#include "shared/particle/ParticleEmitterTemplate.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/validation/ClientIconValidator.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "clientTestSupport/ParticleFiles.h"
#include "shared/setup/SetupSharedEngine.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <memory>
#include <string>

namespace ParticleTestKit
{
	typedef ParticleAppearanceTemplate::ParticleEmitterTemplate EmitterTemplate;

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
}

#endif
