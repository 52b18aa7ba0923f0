/*
 * Builds, in a test data kit, a state appearance file and the two child appearance files its
 * states show. It then installs the engine and creates the objects and appearances that the two
 * benchmarks share through StatefulObjects. Each benchmark builds its own fixture, so the kit,
 * engine and world setup happen outside the timed loop. The destructor takes appearances out of
 * the world before dropping them and removing the engine.
 */
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// 1,000 objects with state appearances of two states and two transitions guarded by
// "stunned" (on, then off), each altered once per frame; nothing is stunned, so every alter
// asks the modifier once and stays. Beside it, the same number of direct
// HasAnimationStateModifierQuery::query calls on the same objects.

namespace StateAppearanceBenchmarkNamespace
{
	int const cms_numberOfObjects = 1000;

	// Appends a transition's prerequisite: three nested forms and a DATA chunk holding the
	// modifier name and a one-byte expected value. The four end calls close all four, and the
	// caller closes the enclosing TRAN form.
	DataFileBuilder & guard(DataFileBuilder & file, bool const value)
	{
		return file.form("OPRQ").form("ASOP").form("0000").chunk("DATA").str("stunned").i8(value ? 1 : 0).end().end().end().end();
	}

	class StatefulObjects
	{
	public:
		StatefulObjects()
		{
			ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
			m_kit.removeFile("appearance/defaultappearance.apt");
			DataFileBuilder child;
			// One test appearance is written under two names, so the two states differ only in
			// name.
			child.form("TAPP").form("APPR").form("0000").chunk("SRC ").str("x").end().form("NULL").end().form("NULL").end().form("NULL").end().end().end().end();
			m_kit.writeFile("appearance/red.apt", child.toIff());
			m_kit.writeFile("appearance/green.apt", child.toIff());
			DataFileBuilder file;
			file.form("STAA").form("0002");
			file.chunk("STAT").str("calm").str("appearance/red.apt").end();
			file.chunk("STAT").str("stunned").str("appearance/green.apt").end();
			// A transition from state 0 (calm) to state 1 (stunned), guarded by stunned being on;
			// the next one leads back, guarded by it being off.
			file.form("TRAN").chunk("DATA").i32(0).i32(1).end();
			guard(file, true).end();
			file.form("TRAN").chunk("DATA").i32(1).i32(0).end();
			guard(file, false).end();
			// Closes the 0002 and STAA forms opened above.
			file.end().end();
			m_kit.writeFile("appearance/state.apt", file.toIff());
			m_kit.installEngine();
			SharedFormTestAppearanceTemplate::bind();

			for (int i = 0; i < cms_numberOfObjects; ++i)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
				std::shared_ptr<Appearance> const appearance = AppearanceTemplateList::createAppearance(CrcString("appearance/state.apt"), object.get());
				// The vectors keep both object and appearance alive, since the appearance was
				// given only the raw object pointer.
				appearance->addToWorld();
				m_objects.push_back(object);
				m_appearances.push_back(appearance);
			}
		}

		~StatefulObjects()
		{
			// Appearances leave the world and are released before the objects they were made on,
			// and all of this happens before the engine is removed.
			for (std::shared_ptr<Appearance> const & appearance : m_appearances)
				appearance->removeFromWorld();
			m_appearances.clear();
			m_objects.clear();
			SetupSharedEngine::remove();
			ErrorReporter::setErrorHandler(nullptr);
		}

		std::vector<std::shared_ptr<Object>> const & getObjects() const { return m_objects; }
		std::vector<std::shared_ptr<Appearance>> const & getAppearances() const { return m_appearances; }

	private:
		TestDataKit m_kit;
		std::vector<std::shared_ptr<Object>> m_objects;
		std::vector<std::shared_ptr<Appearance>> m_appearances;
	};
}

using namespace StateAppearanceBenchmarkNamespace;

// One frame: every state appearance altered once.
static void StateAppearanceAlter(benchmark::State & state)
{
	StatefulObjects objects;
	for (auto _ : state)
		for (std::shared_ptr<Appearance> const & appearance : objects.getAppearances())
			benchmark::DoNotOptimize(appearance->alter(0.033f));
	state.SetItemsProcessed(state.iterations() * cms_numberOfObjects);
}
BENCHMARK(StateAppearanceAlter);

// Reference: the modifier asked once of every object, directly.
static void ReferenceHasAnimationStateModifierQuery(benchmark::State & state)
{
	StatefulObjects objects;
	// The CRC is computed once, outside the timed loop.
	uint32 const stunned = Crc::calculate("stunned");
	for (auto _ : state)
		for (std::shared_ptr<Object> const & object : objects.getObjects())
			benchmark::DoNotOptimize(HasAnimationStateModifierQuery::query(*object, stunned, false));
	state.SetItemsProcessed(state.iterations() * cms_numberOfObjects);
}
BENCHMARK(ReferenceHasAnimationStateModifierQuery);
