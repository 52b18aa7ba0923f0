// Reads any bytes as a skeleton, a skeletal mesh and a bone mask: the input holds three files
// as FuzzFileSet splits them, written as "skeleton/fuzz.skt", "skeletalmesh/fuzz.skm" and
// "skeletalmask/fuzz.msk" (an empty one is left out). The skeleton is fetched, posed with
// local transforms taken from the input, updated and put in the world; the mesh is fetched,
// its primitives read whole and verified against the skeleton; the mask is asked for every
// bone of the skeleton.
#include "shared/skeletalAnimation/SkeletalBoneMask.h"
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"
#include "shared/skeletalAnimation/SkeletalMesh.h"
#include "shared/skeletalAnimation/SkeletalMeshList.h"
#include "shared/skeletalAnimation/Skeleton.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SkeletalFilesFuzzNamespace
{
	int const cms_numberOfFiles = 3;
	char const * const cms_skeletonName = "skeleton/fuzz.skt";
	char const * const cms_meshName = "skeletalmesh/fuzz.skm";
	char const * const cms_maskName = "skeletalmask/fuzz.msk";

	std::string getFileName(int const index)
	{
		// FuzzFileSet's index order: skeleton, mesh, mask.
		static char const * const names[cms_numberOfFiles] = {cms_skeletonName, cms_meshName, cms_maskName};
		return names[index];
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installShaders(&renderer);
		SkeletalBoneMaskList::install();
		SkeletalMeshList::install();
		SkeletonTemplateList::install();
		SkeletonTemplate::install();
		return kit;
	}

	// Small values from the input's bytes, round and round.
	class ByteSource
	{
	public:
		// m_next wraps modulo the size, so any number of reads stays within the input.
		ByteSource(uint8_t const * const data, size_t const size) : m_data(data), m_size(size), m_next(0) {}

		float next()
		{
			// An empty input yields 0.5 for every read.
			if (m_size == 0)
				return 0.5f;
			uint8_t const byte = m_data[m_next++ % m_size];
			// Maps a byte onto -4 to 3.96875, e.g. 0 gives -4, 128 gives 0 and 255 gives 3.96875.
			return static_cast<float>(byte) / 32.0f - 4.0f;
		}

	private:
		uint8_t const * const m_data;
		size_t const m_size;
		size_t m_next;
	};

	void pose(SkeletonTemplate const & skeletonTemplate, ByteSource & bytes)
	{
		std::shared_ptr<Skeleton> const skeleton = skeletonTemplate.createSkeleton();
		skeleton->update();
		int const bones = skeletonTemplate.getNumberOfBones();
		for (int bone = 0; bone < bones; ++bone)
		{
			// Seven reads per bone: three for the translation, four for the rotation, whose last
			// part is raised by 4 into 0 to 7.96875; odd bones pass true and even bones false.
			Transform local(Vector(bytes.next(), bytes.next(), bytes.next()));
			local.setRotation(Quaternion(bytes.next(), bytes.next(), bytes.next(), bytes.next() + 4.0f));
			skeleton->setLocalTransform(bone, (bone & 1) != 0, local);
		}
		skeleton->update();
		Transform world(Vector(1.0f, 2.0f, 3.0f));
		world.yaw_l(0.5f);
		static_cast<void>(skeleton->computeWorldTransforms(world));
		static_cast<void>(skeleton->getBoneBox());
	}

	// Each primitive's bone indices are checked against its own skeleton template, and its indices
	// against its positions; __builtin_trap aborts the process, outside any catch, so a bad index
	// is reported as a crash.
	void readMesh(SkeletalMesh const & mesh, SkeletonTemplate const & skeletonTemplate)
	{
		for (int index = 0; index < mesh.getNumberOfPrimitives(); ++index)
		{
			std::shared_ptr<SkeletalMesh::BindPosePrimitiveData const> const primitive = mesh.getPrimitive(index);
			int const bones = primitive->getSkeletonTemplate()->getNumberOfBones();
			for (int32 const bone : primitive->getBoneIndices())
				if (bone < 0 || bone >= bones)
					__builtin_trap();
			size_t const vertices = primitive->getPositions().size();
			for (uint16 const vertexIndex : primitive->getIndices())
				if (vertexIndex >= vertices)
					__builtin_trap();
		}
		// The mesh is checked against the skeleton used here, with "appearance/fuzz.sat" given as
		// the appearance name.
		mesh.verifySkeleton(skeletonTemplate.getName(), CrcString("appearance/fuzz.sat"));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace SkeletalFilesFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 256 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	ByteSource bytes(data, size);

	// Declared outside the try, so a skeleton fetched before pose throws is still used below; it
	// stays null only if the fetch itself fails.
	std::shared_ptr<SkeletonTemplate const> skeletonTemplate;
	try
	{
		skeletonTemplate = SkeletonTemplateList::fetch(CrcString(cms_skeletonName));
		pose(*skeletonTemplate, bytes);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	// Falls back to the default skeleton, so the mesh and mask steps always have one.
	if (!skeletonTemplate)
		skeletonTemplate = SkeletonTemplateList::fetch(CrcString(SkeletonTemplateList::cms_defaultFileName));

	try
	{
		// Each step has its own try, so a failing skeleton or mesh still leaves the mask to be
		// read.
		std::shared_ptr<SkeletalMesh const> const mesh = SkeletalMeshList::fetch(CrcString(cms_meshName));
		readMesh(*mesh, *skeletonTemplate);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}

	try
	{
		std::shared_ptr<SkeletalBoneMask const> const mask = SkeletalBoneMaskList::fetch(CrcString(cms_maskName));
		// Every bone name of the skeleton in use is asked of the mask.
		for (int bone = 0; bone < skeletonTemplate->getNumberOfBones(); ++bone)
			static_cast<void>(mask->containsBone(skeletonTemplate->getBoneName(bone)));
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
