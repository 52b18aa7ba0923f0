// Reads any bytes as a whole skeletal character: the input holds six files as FuzzFileSet
// splits them, written as "appearance/fuzz.sat", "skeleton/fuzz.skt", "skeletalmesh/fuzz.skm",
// "animation/fuzz.ans", "logicalanimationtable/fuzz.lat" and "animationstatehierarchy/fuzz.ash"
// (an empty one is left out). The template is fetched and validated, its appearance made for
// an object and a child on the same template, and the object put in the world; 30 frames run
// with control flags, velocities, modifiers, animation events, plays and completion ratios
// from the input; then the primitives of both appearances are brought up to date for a view,
// collected, and written batch by batch into streams of their counts.
#include "InputBytes.h"

#include "shared/skeletalAnimation/AnimationEventTable.h"
#include "shared/skeletalAnimation/LogicalAnimationTable.h"
#include "shared/skeletalAnimation/SkeletalAppearance.h"
#include "shared/skeletalAnimation/SkeletalAppearanceEvents.h"
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationPropertyTemplate.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/graphics/Frustum.h"
#include "shared/graphics/Viewport.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SkeletalAnimationInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/EventNameTableBuilder.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/MovementVelocitySource.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace SkeletalCharacterFuzzNamespace
{
	// Sizes the names table in getFileName, so an index at or above it would read past that table.
	int const cms_numberOfFiles = 6;
	char const * const cms_templateName = "appearance/fuzz.sat";
	int const cms_frames = 30;
	// More than a batch would ever hold is not written.
	int const cms_maximumWritten = 1 << 20;

	std::string getFileName(int const index)
	{
		// The template comes first, then the files it can name: skeleton, mesh, animation, logical
		// table and state hierarchy.
		static char const * const names[cms_numberOfFiles] = {cms_templateName, "skeleton/fuzz.skt", "skeletalmesh/fuzz.skm", "animation/fuzz.ans", "logicalanimationtable/fuzz.lat", "animationstatehierarchy/fuzz.ash"};
		return names[index];
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		// Both fixed files go into the kit before the installs: an event table holding "swing",
		// "footstep" and "hit", which the events array in run names, and a bone mask naming the
		// single bone "head".
		kit.writeFile(AnimationEventTable::cms_fileName, makeEventNameTableFile("AEVT", "0000", {"swing", "footstep", "hit"}).toIff());
		kit.writeFile("mask/fuzz.msk", DataFileBuilder().form("SKMK").form("0000").chunk("DATA").str("head").end().end().end().toIff());
		GraphicsInstalls::installShaders(&renderer);
		SkeletalAnimationInstalls::install();
		SkeletalAppearance::install();
		SkeletalAppearanceTemplate::install();
		InitializeChain::run();
		return kit;
	}

	// Answers "GetControlFlagsQuery" with what the input set last.
	class ControlFlags
	{
	public:
		// Subscribes in the constructor and unsubscribes in the destructor, holding the object by
		// reference; in run the object's shared pointer is declared first, so it is destroyed
		// after this and outlives the subscription.
		explicit ControlFlags(Object & object) : m_object(object)
		{
			GetControlFlagsQuery::get().subscribe(m_object, this, &ControlFlags::answer);
		}

		~ControlFlags()
		{
			GetControlFlagsQuery::get().unsubscribe(m_object, this, &ControlFlags::answer);
		}

		ControlFlags(ControlFlags const &) = delete;
		ControlFlags & operator=(ControlFlags const &) = delete;

		// Set from one input byte each frame, so only its low eight bits are ever set here.
		uint32 flags = 0;

	private:
		uint32 answer() { return flags; }

		Object & m_object;
	};

	// The primitives of one vertex format written one after another into streams of their
	// summed counts, each placed after the vertices of those before it.
	void writeBatch(std::vector<ShaderPrimitive const *> const & batch)
	{
		// First pass only sums the counts, returning without writing if any count is negative or a
		// sum would pass cms_maximumWritten; subtracting before comparing keeps the int from
		// overflowing, e.g. with 1,000,000 vertices so far the limit left is 48,576, so a
		// primitive of 100,000 ends the batch.
		int vertices = 0;
		int indices = 0;
		for (ShaderPrimitive const * const primitive : batch)
		{
			uint64 const counts = primitive->getCounts();
			int const primitiveVertices = ShaderPrimitive::getVertexCount(counts);
			int const primitiveIndices = ShaderPrimitive::getIndexCount(counts);
			if (primitiveVertices < 0 || primitiveIndices < 0 || primitiveVertices > cms_maximumWritten - vertices || primitiveIndices > cms_maximumWritten - indices)
				return;
			vertices += primitiveVertices;
			indices += primitiveIndices;
		}
		// A batch is never empty, since draw starts each one with its first primitive.
		VertexBufferFormat const format = batch.front()->getVertexBufferFormat();
		int const size = format.getVertexSize();
		// Dividing the limit by the vertex size keeps vertices * size within 1 << 20, e.g. a
		// 32-byte vertex allows at most 32,768 vertices; a batch with no vertices or no indices
		// writes nothing.
		if (vertices <= 0 || indices <= 0 || size <= 0 || vertices > cms_maximumWritten / size)
			return;
		std::vector<uint8> vertexBytes(static_cast<size_t>(vertices * size));
		std::vector<uint16> indexBytes(static_cast<size_t>(indices));
		VertexBufferWriteStream vertexStream(format, vertexBytes.data(), static_cast<int>(vertexBytes.size()));
		// Indices are 16-bit, so the stream is given twice their count in bytes.
		IndexBufferWriteStream indexStream(indexBytes.data(), static_cast<int>(indexBytes.size() * sizeof(uint16)));
		// Each primitive's indices are offset by the vertices written before it, e.g. primitives
		// of 10 and 6 vertices get bases 0 and 10.
		int baseVertex = 0;
		for (ShaderPrimitive const * const primitive : batch)
		{
			primitive->writeVertices(vertexStream, indexStream, baseVertex);
			baseVertex += ShaderPrimitive::getVertexCount(primitive->getCounts());
		}
	}

	void draw(Appearance & appearance, Transform const & transform_o2w)
	{
		// A camera at (0, 1, -6) with a 320 by 240 view, the same size as the null renderer.
		std::shared_ptr<Frustum const> const frustum = std::make_shared<Frustum>(Transform(Vector(0.0f, 1.0f, -6.0f)), 320, 240, 1.2f, 320.0f / 240.0f);
		appearance.updateShaderPrimitives(CameraView(frustum, Viewport(0, 0, 320, 240)), transform_o2w);
		// Primitives are gathered twice, first without and then with every level.
		for (bool const allLevels : {false, true})
		{
			std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
			appearance.fillShaderPrimitives(primitives, allLevels);
			std::vector<std::vector<ShaderPrimitive const *>> batches;
			for (std::shared_ptr<ShaderPrimitive> const & primitive : primitives)
			{
				// Null and non-batchable primitives are left out of every batch.
				if (!primitive || !primitive->isBatchable())
					continue;
				int const size = primitive->getVertexBufferFormat().getVertexSize();
				bool placed = false;
				// A primitive joins the first batch whose front has the same vertex size and
				// format flags; placed stops any later match from taking it as well, and with none
				// it starts a new batch.
				for (std::vector<ShaderPrimitive const *> & batch : batches)
					if (!placed && batch.front()->getVertexBufferFormat().getVertexSize() == size && batch.front()->getVertexBufferFormat().getFlags() == primitive->getVertexBufferFormat().getFlags())
					{
						batch.push_back(primitive.get());
						placed = true;
					}
				if (!placed)
					batches.push_back({primitive.get()});
			}
			for (std::vector<ShaderPrimitive const *> const & batch : batches)
				writeBatch(batch);
		}
	}

	void run(AppearanceTemplate const & appearanceTemplate, InputBytes & bytes)
	{
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		object->addProperty(AnimationPropertyTemplate::create()->createProperty(*object));
		object->setAppearance(appearanceTemplate.createAppearance(object.get()));
		// Anything but a skeletal appearance ends the run before the object enters the world.
		SkeletalAppearance * const appearance = object->getAppearance() ? object->getAppearance()->asSkeletalAppearance() : nullptr;
		if (!appearance)
			return;
		// The child is made from the same template and attached under an empty hardpoint name.
		std::shared_ptr<Object> const child = std::make_shared<Object>();
		child->setAppearance(appearanceTemplate.createAppearance(child.get()));
		object->addChildObject(child, CrcString());

		MovementVelocitySource velocity(*object);
		ControlFlags controlFlags(*object);
		// Bit 0 turns on half-speed animations and bits 1 and 2 pick a blend time, e.g. settings 6
		// gives index 3, a NaN; both are static, which is why the entry point resets them.
		uint8_t const settings = bytes.next();
		SkeletalAppearance::setHalfSpeedAnimations((settings & 1) != 0);
		static float const blendTimes[] = {0.1f, 0.0f, 0.5f, std::numeric_limits<float>::quiet_NaN()};
		SkeletalAppearance::setRootTrackBlendTime(blendTimes[(settings >> 1) & 3]);
		object->addToWorld();
		// Out of the world again however the frames end.
		struct Leave
		{
			// Declared after the velocity source and control flags, so it runs first and the
			// object leaves the world while both are still attached.
			~Leave()
			{
				if (object.isInWorld())
					object.removeFromWorld();
			}
			Object & object;
		} const leave{*object};

		// Each table is picked by a mask of its size: modifiers by bits 0 and 1, events by bits 4
		// and 5, entries by three bits of a further byte; the empty strings give empty names.
		static char const * const modifiers[] = {"combat", "stunned", "swimming", "default"};
		static char const * const events[] = {"footstep", "hit", "swing", ""};
		static char const * const entries[] = {"idle", "swing", "masked", "nod", "run", "walk", "missing", ""};
		std::shared_ptr<LogicalAnimationTable const> const & table = appearance->getLogicalAnimationTable();
		// Bits of action: 4 adds and 8 removes the modifier, 16 fires an event with bit 32 as its
		// flag, 64 plays an entry (looping if 32 is set), 128 sets a completion ratio.
		for (int frame = 0; frame < cms_frames; ++frame)
		{
			uint8_t const action = bytes.next();
			controlFlags.flags = bytes.next();
			velocity.velocity = Vector(bytes.nextFloat(), bytes.nextFloat(), bytes.nextFloat());
			uint32 const modifier = Crc::calculate(modifiers[action & 3]);
			if (action & 4)
				AddAnimationStateModifierEvent::fire(*object, modifier);
			if (action & 8)
				RemoveAnimationStateModifierEvent::fire(*object, modifier);
			if (action & 16)
				AnimationEventEvent::get().fire(*object, CrcString(events[(action >> 4) & 3]), (action & 32) != 0);
			// The entry byte is taken only when the appearance has a table; otherwise no entry is
			// played.
			LogicalAnimationTable::Entry const * const entry = table ? table->find(CrcString(entries[bytes.next() & 7])) : nullptr;
			if (entry && (action & 64))
			{
				if (action & 32)
					PlayLoopingAnimationEvent::get().fire(*object, *entry);
				else
					PlayOneShotAnimationEvent::get().fire(*object, *entry);
				// The child shares the skeleton: what it is told does nothing.
				PlayOneShotAnimationEvent::get().fire(*child, *entry);
			}
			if (action & 128)
				SetAnimationCompletionRatioEvent::get().fire(*object, bytes.nextFloat() / 4.0f);
			// At 255 every branch above has already run, and then all animations are stopped and
			// the ratio asked for.
			if (action == 255)
			{
				StopAllAnimationsEvent::get().fire(*object);
				static_cast<void>(GetCurrentAnimationCompletionRatioQuery::get().ask(*object, 0.0f));
			}
			// One byte over 64 gives up to about 3.98 seconds, e.g. 32 gives 0.5.
			float const elapsed = static_cast<float>(bytes.next()) / 64.0f;
			// Both appearances are altered directly, the child's with the same elapsed time.
			static_cast<void>(object->getAppearance()->alter(elapsed));
			static_cast<void>(child->getAppearance()->alter(elapsed));
		}

		Transform transform(Vector(0.5f, 0.0f, 2.0f));
		// The yaw of the view transform is the last value taken from the input.
		transform.yaw_l(bytes.nextFloat());
		draw(*object->getAppearance(), transform);
		draw(*child->getAppearance(), transform);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace SkeletalCharacterFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 256 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	// Cleared each input so no redirect set up by an earlier input's files carries into this one.
	AppearanceTemplateList::clearRedirects();
	// Control bytes are read from the same data the files were split from, so they overlap the
	// files' contents.
	InputBytes bytes(data, size);

	try
	{
		std::shared_ptr<AppearanceTemplate const> const appearanceTemplate = AppearanceTemplateList::fetch(CrcString(cms_templateName));
		appearanceTemplate->validate();
		run(*appearanceTemplate, bytes);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	// Restored after every input, also when an exception or an early return ends run, so the next
	// input starts from the same settings.
	SkeletalAppearance::setHalfSpeedAnimations(false);
	SkeletalAppearance::setRootTrackBlendTime(0.1f);
	return 0;
}
