// Reads any bytes as the two event tables, a hierarchy template and a logical animation table:
// the input holds four files as FuzzFileSet splits them, written as
// "system/animation_event_table.xml", "system/clienteffect_event_table.xml",
// "animationstatehierarchy/fuzz.ash" and "logicalanimationtable/fuzz.lat" (an empty one is
// left out: a missing event table is fatal, a missing table or hierarchy the list's default). The tables load; the logical animation table is fetched and
// validated with its hierarchy; a hierarchy is made against the recording appearance and runs 60 alter steps with control flags, velocities, modifier events and
// animation events taken from the input.
#include "InputBytes.h"

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/skeletalAnimation/AnimationEventTable.h"
#include "shared/skeletalAnimation/AnimationStateHierarchy.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"
#include "shared/skeletalAnimation/LogicalAnimationTable.h"
#include "shared/skeletalAnimation/LogicalAnimationTableList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/object/Object.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingHierarchyAppearance.h"
#include "clientTestSupport/SkeletalAnimationInstalls.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/MovementVelocitySource.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace AnimationStateHierarchyFuzzNamespace
{
	int const cms_numberOfFiles = 4;
	char const * const cms_hierarchyName = "animationstatehierarchy/fuzz.ash";
	char const * const cms_tableName = "logicalanimationtable/fuzz.lat";
	int const cms_steps = 60;

	std::string getFileName(int const index)
	{
		static char const * const names[cms_numberOfFiles] = {AnimationEventTable::cms_fileName, ClientEffectEventTable::cms_fileName, cms_hierarchyName, cms_tableName};
		return names[index];
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installShaders(&renderer);
		SkeletalAnimationInstalls::install();
		InitializeChain::run();
		return kit;
	}

	void run(LogicalAnimationTable const & table, std::shared_ptr<LogicalAnimationTable const> const & held, InputBytes & bytes)
	{
		table.validate();
		std::shared_ptr<AnimationStateHierarchyTemplate const> const hierarchyTemplate = table.getAnimationStateHierarchyTemplate();
		if (!hierarchyTemplate)
			return;
		hierarchyTemplate->validate();

		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
		MovementVelocitySource velocity(*object);
		RecordingHierarchyAppearance appearance(held, object.get());
		std::shared_ptr<AnimationStateHierarchy> const hierarchy = hierarchyTemplate->createHierarchy(appearance);
		hierarchy->reset();

		static char const * const modifiers[] = {"combat", "stunned", "swimming", "default"};
		static char const * const events[] = {"footstep", "hit", "swing", ""};
		for (int step = 0; step < cms_steps; ++step)
		{
			uint8_t const action = bytes.next();
			appearance.stateInterface.setControlFlags(bytes.next());
			velocity.velocity = Vector(bytes.nextFloat(), bytes.nextFloat(), bytes.nextFloat());
			uint32 const modifier = Crc::calculate(modifiers[action & 3]);
			if (action & 4)
				AddAnimationStateModifierEvent::fire(*object, modifier);
			if (action & 8)
				RemoveAnimationStateModifierEvent::fire(*object, modifier);
			if (action & 16)
				AnimationStateHierarchy::getInputResponseTypeSetEvent().fire(*object, (action & 32) ? 1 : 2);
			if (action & 64)
				hierarchy->handleAnimationEvent(CrcString(events[(action >> 4) & 3]));
			if (action == 255)
				hierarchy->reset();
			hierarchy->alter(static_cast<float>(bytes.next()) / 16.0f);
			static_cast<void>(appearance.take());
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AnimationStateHierarchyFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 256 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	InputBytes bytes(data, size);

	for (void (*load)() : {&AnimationEventTable::load, &ClientEffectEventTable::load})
	{
		try
		{
			load();
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}

	try
	{
		std::shared_ptr<LogicalAnimationTable const> const table = LogicalAnimationTableList::fetch(CrcString(cms_tableName));
		run(*table, table, bytes);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
