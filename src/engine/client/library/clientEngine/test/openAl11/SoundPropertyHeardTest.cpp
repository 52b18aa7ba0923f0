// The kit's prop heard through its sound property on OpenAL Soft's loopback device, as the
// listener (the player) walks up to it.
#include "OpenAl11TestKit.h"

#include "shared/audio/SoundProperty.h"
#include "shared/audio/SoundPropertyTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplateList.h"

#include "starterDataKit/SampleKitFiles.h"

namespace SoundPropertyHeardTestNamespace
{
	using namespace OpenAl11TestKit;

	class SoundPropertyHeardTest : public OpenAl11Fixture
	{
	protected:
		void SetUp() override
		{
			OpenAl11Fixture::SetUp();
			SoundPropertyTemplate::install();
		}

		// The sound property template embedded in the kit's prop object template, read where
		// the object template holds it (the prop's other kinds belong to the game).
		static std::shared_ptr<SoundPropertyTemplate const> readKitPropSound()
		{
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(CrcString(SampleKitFiles::cms_propObjectTemplateName));
			reader->enterForm(makeTag("OBJT"));
			reader->enterForm(makeTag("0003"));
			if (reader->enterChunk(makeTag("APPR"), true))
				reader->exitChunkSkipping();
			reader->enterForm(makeTag("PROP"));
			// The property templates named by file come first.
			while (reader->getCurrentTag() == makeTag("NAME"))
			{
				reader->enterForm(makeTag("NAME"));
				reader->exitFormSkipping();
			}
			if (reader->getCurrentTag() != makeTag("SNDP"))
				return nullptr;
			return std::dynamic_pointer_cast<SoundPropertyTemplate const>(PropertyTemplateList::fetch(*reader));
		}
	};
}

using namespace SoundPropertyHeardTestNamespace;

// Full within the minimum range, fading towards the maximum, silent past it.
TEST_F(SoundPropertyHeardTest, theKitsPropHumsLouderNearItThanFarAndNotPastItsMaximumRange)
{
	std::shared_ptr<SoundPropertyTemplate const> const hum = readKitPropSound();
	ASSERT_TRUE(hum);
	ASSERT_EQ(hum->getSoundTemplateName(), CrcString(AudioKitFiles::cms_propHumSoundName));
	ASSERT_TRUE(hum->getSoundTemplate()->is3d());
	ASSERT_TRUE(hum->getSoundTemplate()->isLooping());

	Vector const propPosition(10.0f, 0.0f, 5.0f);
	std::shared_ptr<Object> const prop = std::make_shared<Object>();
	prop->addProperty(hum->createProperty(*prop));
	prop->setPosition_p(propPosition);
	std::shared_ptr<Object> const player = std::make_shared<Object>();
	Audio::setListenerObjects(player, nullptr, nullptr);
	prop->addToWorld();

	auto listenFrom = [&](float const distance) {
		player->setPosition_p(propPosition + Vector(distance, 0.0f, 0.0f));
		return listen(6, cms_frameTime, 2);
	};
	float const far = listenFrom(AudioKitFiles::cms_propHumMaximumRange - 2.0f);
	float const halfway = listenFrom(0.5f * (AudioKitFiles::cms_propHumMinimumRange + AudioKitFiles::cms_propHumMaximumRange));
	float const near = listenFrom(AudioKitFiles::cms_propHumMinimumRange - 1.0f);
	float const past = listenFrom(AudioKitFiles::cms_propHumMaximumRange + 1.0f);
	EXPECT_GT(near, 0.05f);
	EXPECT_GT(near, halfway * 1.5f);
	EXPECT_GT(halfway, far * 1.5f);
	EXPECT_GT(far, cms_silence);
	EXPECT_LT(past, cms_silence);

	// Leaving the world stops it wherever the player stands.
	player->setPosition_p(propPosition);
	prop->removeFromWorld();
	EXPECT_LT(listen(6, cms_frameTime, 2), cms_silence);
	Audio::setListenerObjects(nullptr, nullptr, nullptr);
}
