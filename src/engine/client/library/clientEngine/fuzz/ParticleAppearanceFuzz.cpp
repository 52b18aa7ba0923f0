// Reads any bytes as two particle effects: the input holds two files as FuzzFileSet splits
// them, written as "appearance/fuzz.prt" and "appearance/fuzz_other.prt" (an empty one is
// left out), the second for the first's collision template to name. The first is fetched
// through the appearance template list (its emitters' shapes, death criteria and modifiers
// made by their factories), validated, saved and read back from what was saved; each of its
// death criteria and modifiers is cloned, edited through its editor fields and written. Then
// it plays: an object that shows it enters the world, aims at a point, is altered through
// frames of every kind (a pause, a hitch, a step back, one not a number), asked for
// emissions, killed, reset, and has its primitives brought up to date and written.
#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/clientEffect/KillAppearanceEvent.h"
#include "shared/clientEffect/ParticleEmitEvent.h"
#include "shared/clientEffect/ParticleResetEvent.h"
#include "shared/clientEffect/ParticleTargetLocationEvent.h"
#include "shared/core/ClientAlterTaskManager.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/particle/ParticleAppearanceTemplate.h"
#include "shared/particle/ParticleDeathCriteria.h"
#include "shared/particle/ParticleDeathCriteriaFactory.h"
#include "shared/particle/ParticleEmitterTemplate.h"
#include "shared/particle/ParticleModifier.h"
#include "shared/particle/ParticleModifierFactory.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/validation/ClientIconValidator.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"

#include "AppearanceFuzzKit.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace ParticleAppearanceFuzzNamespace
{
	int const cms_numberOfFiles = 2;

	std::string getFileName(int const index)
	{
		static char const * const names[cms_numberOfFiles] = {"appearance/fuzz.prt", "appearance/fuzz_other.prt"};
		return names[index];
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installShaders(&renderer);
		ImageAtlasList::install();
		ClientIconValidator::install();
		MeshAppearanceTemplate::install();
		SetupClientEngine::installParticles();
		ClientAlterTaskManager::install(false);
		return kit;
	}

	template <typename Step>
	void attempt(Step const & step)
	{
		try
		{
			step();
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}

	template <typename Kind, typename Factory>
	void edit(Kind const & kind, Factory const & writeWrapped)
	{
		std::shared_ptr<Kind> const copy = std::static_pointer_cast<Kind>(kind.clone());
		DataEncoder encoder;
		kind.encode(encoder);
		copy->decode(encoder);
		DataFileBuilderWriter writer;
		writeWrapped(*copy, writer);
	}

	void useEmitter(ParticleAppearanceTemplate::ParticleEmitterTemplate const & emitter)
	{
		typedef ParticleAppearanceTemplate::ParticleEmitterTemplate EmitterTemplate;
		for (std::shared_ptr<ParticleDeathCriteria const> const & criterion : emitter.getDeathCriteria())
			edit(*criterion, [](ParticleDeathCriteria const & value, DataFileWriteInterface & writer) { ParticleDeathCriteriaFactory::write(value, writer); });
		for (int list = 0; list < EmitterTemplate::PML_count; ++list)
			for (std::shared_ptr<ParticleModifier> const & modifier : emitter.getParticleModifiers(static_cast<EmitterTemplate::ParticleModifierList>(list)))
				edit(*modifier, [](ParticleModifier const & value, DataFileWriteInterface & writer) { ParticleModifierFactory::write(value, writer); });
		for (int list = 0; list < EmitterTemplate::EML_count; ++list)
			for (std::shared_ptr<ParticleModifier> const & modifier : emitter.getEmitterModifiers(static_cast<EmitterTemplate::EmitterModifierList>(list)))
				edit(*modifier, [](ParticleModifier const & value, DataFileWriteInterface & writer) { ParticleModifierFactory::write(value, writer); });
	}

	// Takes the object out of the world however the play ends.
	class InWorld
	{
	public:
		explicit InWorld(std::shared_ptr<Object> const & object) : m_object(object) { m_object->addToWorld(); }
		~InWorld()
		{
			if (m_object->isInWorld())
				m_object->removeFromWorld();
		}
		InWorld(InWorld const &) = delete;
		InWorld & operator=(InWorld const &) = delete;

	private:
		std::shared_ptr<Object> const m_object;
	};

	void play(ParticleAppearanceTemplate const & particleTemplate)
	{
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
		object->setAppearance(particleTemplate.createAppearance(object.get()));
		InWorld const inWorld(object);
		ParticleTargetLocationEvent::fire(*object, Vector(4.0f, 0.0f, 8.0f));
		float const frames[] = {0.0f, 0.05f, 0.25f, 1.5f, -0.1f, std::numeric_limits<float>::quiet_NaN(), 0.5f};
		for (float const frame : frames)
		{
			static_cast<void>(object->alter(frame));
			AppearanceFuzzKit::useAppearance(*object->getAppearance());
		}
		for (int i = 0; i < 3; ++i)
			ParticleEmitEvent::fire(*object, Transform(Vector(static_cast<float>(i), 0.0f, 0.0f)));
		static_cast<void>(object->alter(0.1f));
		AppearanceFuzzKit::useAppearance(*object->getAppearance());
		KillAppearanceEvent::fire(*object);
		static_cast<void>(object->alter(0.1f));
		ParticleResetEvent::fire(*object);
		static_cast<void>(object->alter(0.1f));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ParticleAppearanceFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	AppearanceTemplateList::clearRedirects();

	attempt([] {
		std::shared_ptr<AppearanceTemplate const> const fetched = AppearanceTemplateList::fetch(CrcString("appearance/fuzz.prt"));
		ParticleAppearanceTemplate const * const particleTemplate = fetched->asParticleAppearanceTemplate();
		if (!particleTemplate)
			return;
		particleTemplate->validate();
		for (auto const & emitter : particleTemplate->getEmitterTemplates())
			useEmitter(*emitter);
		play(*particleTemplate);

		DataFileBuilderWriter writer;
		particleTemplate->save(writer);
		std::string const bytes = writer.getTree().toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("appearance/fuzz_saved.prt", bytes.data(), static_cast<int32>(bytes.size()));
		static_cast<void>(ParticleAppearanceTemplate::create(CrcString("appearance/fuzz_saved.prt"), *reader));
	});
	return 0;
}
