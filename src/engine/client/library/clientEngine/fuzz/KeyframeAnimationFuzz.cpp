// Reads any bytes as a skeleton and a keyframe animation of it: the input holds two files as
// FuzzFileSet splits them, written as "skeleton/fuzz.skt" and "animation/fuzz.ans" (an empty
// one is left out; the animation names the skeleton it wants). The animation is fetched and
// validated, then played on the skeleton it names four ways (with and without a bone mask,
// looping and not), each also blended from the default animation and through a double blend
// with it: 60 updates and evaluations each, the elapsed times taken from the input (zero,
// negative, huge and not a number among them).
#include "shared/skeletalAnimation/DoubleBlendSkeletalAnimation.h"
#include "shared/skeletalAnimation/KeyframeSkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/SingleBlendSkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"
#include "shared/skeletalAnimation/SkeletalBoneMask.h"
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"
#include "shared/skeletalAnimation/SkeletalMeshList.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"
#include "shared/skeletalAnimation/SkeletonTemplateList.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/math/Transform.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace KeyframeAnimationFuzzNamespace
{
	int const cms_numberOfFiles = 2;
	int const cms_steps = 60;
	char const * const cms_skeletonName = "skeleton/fuzz.skt";
	char const * const cms_animationName = "animation/fuzz.ans";
	char const * const cms_maskName = "skeletalmask/fuzzupper.msk";

	std::string getFileName(int const index)
	{
		return index == 0 ? cms_skeletonName : cms_animationName;
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		DataFileBuilder mask;
		mask.form("SKMK").form("0000").chunk("DATA").str("root").str("head").str("spine_upper").end().end().end();
		kit.writeFile(cms_maskName, mask.toIff());
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installShaders(&renderer);
		SkeletalAnimationTemplateList::install();
		SkeletalBoneMaskList::install();
		SkeletalMeshList::install();
		SkeletonTemplateList::install();
		SkeletonTemplate::install();
		KeyframeSkeletalAnimationTemplate::install();
		return kit;
	}

	// Elapsed times from the input's bytes, round and round: mostly a frame or so, and now
	// and then none, a step back, a huge step or not a number.
	class ElapsedTimes
	{
	public:
		ElapsedTimes(uint8_t const * const data, size_t const size) : m_data(data), m_size(size), m_next(0) {}

		float next()
		{
			if (m_size == 0)
				return 1.0f / 30.0f;
			uint8_t const byte = m_data[m_next++ % m_size];
			switch (byte)
			{
			case 0:
				return 0.0f;
			case 1:
				return std::numeric_limits<float>::quiet_NaN();
			case 2:
				return std::numeric_limits<float>::infinity();
			case 3:
				return 1.0e30f;
			case 4:
				return -1.0e30f;
			case 5:
				return -0.5f;
			default:
				return static_cast<float>(byte) / 1024.0f;
			}
		}

	private:
		uint8_t const * const m_data;
		size_t const m_size;
		size_t m_next;
	};

	void play(SkeletalAnimation & animation, ElapsedTimes & times)
	{
		SkeletalAnimation::EventSet events;
		for (int step = 0; step < cms_steps; ++step)
		{
			animation.alter(events, times.next());
			static_cast<void>(animation.getTransforms());
		}
		static_cast<void>(animation.getCompletionRatio());
		static_cast<void>(animation.getTimeRemaining());
	}

	void playEveryWay(KeyframeSkeletalAnimationTemplate const & animationTemplate, ElapsedTimes & times)
	{
		std::shared_ptr<SkeletonTemplate const> const & skeleton = animationTemplate.getSkeletonTemplate();
		std::shared_ptr<SkeletalAnimationTemplate const> const defaultTemplate = SkeletalAnimationTemplateList::fetch(SkeletalAnimationTemplateList::getDefaultFileName());
		std::shared_ptr<SkeletalBoneMask const> const mask = SkeletalBoneMaskList::fetch(CrcString(cms_maskName));
		for (int way = 0; way < 4; ++way)
		{
			std::shared_ptr<SkeletalBoneMask const> const wayMask = (way & 1) ? mask : std::shared_ptr<SkeletalBoneMask const>();
			bool const looping = (way & 2) != 0;
			std::shared_ptr<SkeletalAnimation> const animation = animationTemplate.createAnimation(skeleton, wayMask, way, way == 1, way == 2, false, true, looping);
			play(*animation, times);

			std::shared_ptr<SkeletalAnimation> const from = defaultTemplate->createAnimation(skeleton, std::shared_ptr<SkeletalBoneMask const>(), 0, false, false, false, true, true);
			SingleBlendSkeletalAnimation single(skeleton, from, animationTemplate.createAnimation(skeleton, wayMask, 1, way == 3, false, false, true, looping), 0.25f);
			play(single, times);

			std::shared_ptr<SkeletalAnimation> const first = animationTemplate.createAnimation(skeleton, wayMask, 0, false, false, false, true, true);
			std::shared_ptr<SkeletalAnimation> const final = defaultTemplate->createAnimation(skeleton, std::shared_ptr<SkeletalBoneMask const>(), 0, false, false, false, true, true);
			DoubleBlendSkeletalAnimation doubleBlend(skeleton, first, animationTemplate.createAnimation(skeleton, wayMask, 0, false, false, false, true, false), final, 0.2f, 0.2f);
			play(doubleBlend, times);
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace KeyframeAnimationFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 256 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	ElapsedTimes times(data, size);
	try
	{
		std::shared_ptr<SkeletalAnimationTemplate const> const animationTemplate = SkeletalAnimationTemplateList::fetch(CrcString(cms_animationName));
		animationTemplate->validate();
		KeyframeSkeletalAnimationTemplate const * const keyframes = dynamic_cast<KeyframeSkeletalAnimationTemplate const *>(animationTemplate.get());
		if (keyframes)
			playEveryWay(*keyframes, times);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
