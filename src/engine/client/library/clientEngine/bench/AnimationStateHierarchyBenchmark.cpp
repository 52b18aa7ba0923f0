/*
 * Times the altering of animation state hierarchies against the same queries made by hand, each
 * over a fresh shared set-up. InstalledHierarchies writes a hierarchy file and a logical animation
 * table into a test data kit, installs the engine with a null renderer and skeletal animation, and
 * runs the InitializeChain. It then fetches the table and makes the objects with their modifiers;
 * its destructor takes the engine down again. NullAppearance hands each hierarchy the table, its
 * owner and a state interface whose control flags the benchmark sets, and discards every play
 * request. Each benchmark builds its InstalledHierarchies before the timed loop.
 */
#include "shared/appearance/AnimationStateInterface.h"
#include "shared/skeletalAnimation/AnimationStateHierarchy.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyAppearance.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"
#include "shared/skeletalAnimation/LogicalAnimationTable.h"
#include "shared/skeletalAnimation/LogicalAnimationTableList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SkeletalAnimationInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// 1,000 hierarchies altered once per frame: each owner's animation property holds three
// modifiers, none of them a mood of the state (so every mood is asked); the state has two
// transitions, one guarded by a modifier and one by the speed, neither satisfied; the control
// flags change every tenth frame. Beside it, the same asks made directly: per object and frame
// one "GetMovementVelocityQuery" and three "HasAnimationStateModifierQuery" (the guard and the
// two moods).

namespace AnimationStateHierarchyBenchmarkNamespace
{
	int const cms_objects = 1000;
	char const * const cms_hierarchyName = "animationstatehierarchy/bench.ash";
	char const * const cms_tableName = "logicalanimationtable/bench.lat";
	char const * const cms_moods[] = {"combat", "default"};
	char const * const cms_held[] = {"swimming", "crouched", "flying"};

	std::string makeHierarchyBytes()
	{
		DataFileBuilder tree;
		// Each form or chunk opened is closed by one end, innermost first; below, the stand
		// state's "DATA" chunk closes at once and "LOOP" stays open for the mood chunks.
		tree.form("ASH ").form("0000").chunk("DATA").f32(0.1f).end();
		tree.form("STAT").form("0001").chunk("DATA").str("stand").f32(0.0f).f32(0.0f).end().form("LOOP");
		for (char const * const mood : cms_moods)
		{
			// One "DC08" chunk per mood: the mood name, then eight names from "combat0" to
			// "combat7" (or "default0" to "default7"), which the table defines.
			tree.chunk("DC08").str(mood);
			for (int direction = 0; direction < 8; ++direction)
				tree.str(std::string(mood) + std::to_string(direction));
			tree.end();
		}
		tree.end().form("TRNS").form("0000");
		// The first transition, to "stunned", has an empty "MOOD" form; its prerequisite names the
		// "stunned" modifier, which no object is given.
		tree.form("TRAN").form("0002").chunk("DATA").str("stunned").f32(0.0f).f32(0.0f).end().form("MOOD").end();
		// The six ends close the chunk, the version, "ASOP", "OPRE", the transition's "0002" and
		// "TRAN".
		tree.form("OPRE").form("ASOP").form("0000").chunk("DATA").str("stunned").i8(1).end().end().end().end().end().end();
		tree.form("TRAN").form("0002").chunk("DATA").str("run").f32(0.0f).f32(0.0f).end().form("MOOD").end();
		tree.form("OPRE").form("OVOP").form("0001").chunk("DATA").i8(3).str("greater").f32(5.0f).end().end().end().end().end().end();
		// Closes the transitions' "0000" and "TRNS".
		tree.end().end();
		tree.form("FIDG").chunk("DATA").f32(0.0f).f32(0.0f).end().end();
		// Closes the state's "0001" and "STAT"; the two ends below close "0000" and "ASH ".
		tree.end().end();
		return tree.end().end().toIff();
	}

	std::string makeTableBytes()
	{
		DataFileBuilder tree;
		tree.form("LAT ").form("0004").form("DATA");
		for (char const * const mood : cms_moods)
			for (int direction = 0; direction < 8; ++direction)
				tree.chunk("ANIM").str(std::string(mood) + std::to_string(direction)).str("animation/defaultanimation.ans").f32(0.25f).i8(0).i8(0).str("").i16(0).i8(0).i8(1).end();
		// Names the hierarchy file written beside the table.
		tree.chunk("ASH ").str(cms_hierarchyName).end();
		return tree.end().end().end().toIff();
	}

	class NullAppearance : public AnimationStateHierarchyAppearance
	{
	public:
		NullAppearance(std::shared_ptr<LogicalAnimationTable const> const & table, Object * const owner) : table(table), owner(owner) {}

		std::shared_ptr<LogicalAnimationTable const> const & getLogicalAnimationTable() const override { return table; }
		AnimationStateInterface const & getAnimationStateInterface() const override { return stateInterface; }
		Object * getOwnerObject() const override { return owner; }
		CrcString const & getAppearanceTemplateName() const override { return templateName; }
		// DoNotOptimize on the entry's address keeps each play call's argument live while doing no
		// work.
		void playStateAnimation(LogicalAnimationTable::Entry const & entry) override { benchmark::DoNotOptimize(&entry); }
		void playStateTransition(LogicalAnimationTable::Entry const & entry, LogicalAnimationTable::Entry const &) override { benchmark::DoNotOptimize(&entry); }
		void playOneShotAnimation(LogicalAnimationTable::Entry const & entry) override { benchmark::DoNotOptimize(&entry); }

		std::shared_ptr<LogicalAnimationTable const> table;
		Object * owner;
		AnimationStateInterface stateInterface;
		CrcString templateName{"appearance/bench.sat"};
	};

	struct InstalledHierarchies
	{
		InstalledHierarchies() :
			kit(),
			renderer(320, 240, true)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			// Both files are in the kit before anything can fetch them.
			kit.writeFile(cms_hierarchyName, makeHierarchyBytes());
			kit.writeFile(cms_tableName, makeTableBytes());
			kit.installEngine();
			GraphicsInstalls::installShaders(&renderer);
			SkeletalAnimationInstalls::install();
			// Runs after every install and before the table is fetched.
			InitializeChain::run();

			table = LogicalAnimationTableList::fetch(CrcString(cms_tableName));
			for (int index = 0; index < cms_objects; ++index)
			{
				std::shared_ptr<Object> const object = std::make_shared<Object>();
				// The animation property is added before the modifier events, which are fired with
				// the CRC of each name.
				object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
				for (char const * const modifier : cms_held)
					AddAnimationStateModifierEvent::fire(*object, Crc::calculate(modifier));
				objects.push_back(object);
			}
		}

		~InstalledHierarchies()
		{
			// The objects and the table are released while the engine is still installed, before
			// SetupSharedEngine::remove.
			objects.clear();
			table.reset();
			SetupSharedEngine::remove();
		}

		TestDataKit kit;
		NullRenderer renderer;
		std::shared_ptr<LogicalAnimationTable const> table;
		std::vector<std::shared_ptr<Object>> objects;
	};

	// Forward and ForwardLeft by turns.
	uint32 flagsOfFrame(int const frame)
	{
		// Frames 0 to 9 give 0x01, frames 10 to 19 give 0x05, and frames 20 to 29 give 0x01 again.
		return (frame / 10) % 2 == 0 ? 0x01u : 0x05u;
	}
}

using namespace AnimationStateHierarchyBenchmarkNamespace;

static void BM_AnimationStateHierarchyAlter(benchmark::State & state)
{
	InstalledHierarchies const installed;
	// unique_ptr keeps each appearance at a fixed address while the vector grows, because each
	// hierarchy is made over a reference to one.
	std::vector<std::unique_ptr<NullAppearance>> appearances;
	std::vector<std::shared_ptr<AnimationStateHierarchy>> hierarchies;
	for (std::shared_ptr<Object> const & object : installed.objects)
	{
		appearances.push_back(std::make_unique<NullAppearance>(installed.table, object.get()));
		hierarchies.push_back(installed.table->getAnimationStateHierarchyTemplate()->createHierarchy(*appearances.back()));
		// Reset once before the timed loop.
		hierarchies.back()->reset();
	}
	int frame = 0;
	for (auto _ : state)
	{
		uint32 const flags = flagsOfFrame(frame++);
		for (size_t index = 0; index < hierarchies.size(); ++index)
		{
			// The flags are set before alter so that each alter sees this frame's flags, which
			// change only every tenth frame.
			appearances[index]->stateInterface.setControlFlags(flags);
			hierarchies[index]->alter(0.03f);
		}
	}
	// One item is one object's alteration, 1,000 per iteration.
	state.SetItemsProcessed(state.iterations() * cms_objects);
	// Released before the appearances and the installed engine they were made over.
	hierarchies.clear();
}
BENCHMARK(BM_AnimationStateHierarchyAlter)->Unit(benchmark::kMicrosecond);

static void BM_AnimationStateHierarchyAsksAlone(benchmark::State & state)
{
	InstalledHierarchies const installed;
	// The CRCs of the guard and the two moods that the hierarchy names.
	uint32 const guard = Crc::calculate("stunned");
	uint32 const moods[] = {Crc::calculate(cms_moods[0]), Crc::calculate(cms_moods[1])};
	for (auto _ : state)
	{
		for (std::shared_ptr<Object> const & object : installed.objects)
		{
			Vector const velocity = ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().ask(*object, Vector(0.0f, 0.0f, 0.0f));
			bool const guarded = HasAnimationStateModifierQuery::query(*object, guard);
			bool const first = HasAnimationStateModifierQuery::query(*object, moods[0]);
			bool const second = HasAnimationStateModifierQuery::query(*object, moods[1]);
			benchmark::DoNotOptimize(velocity);
			// Combining the three answers keeps all three queries from being dropped.
			benchmark::DoNotOptimize(guarded || first || second);
		}
	}
	// Counted per object, as in the alter benchmark, so the two rates can be compared.
	state.SetItemsProcessed(state.iterations() * cms_objects);
}
BENCHMARK(BM_AnimationStateHierarchyAsksAlone)->Unit(benchmark::kMicrosecond);
