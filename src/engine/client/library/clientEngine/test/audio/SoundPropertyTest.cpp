// The sound property and its template over the recording back end: objects made from object
// templates that name a sound property template by file.
#include "AudioTestKit.h"

#include "shared/audio/AudioWorld.h"
#include "shared/audio/SoundProperty.h"
#include "shared/audio/SoundPropertyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/Event.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/world/ObjectList.h"
#include "shared/world/World.h"

#include "clientTestSupport/RecordingAudio.h"
#include "starterDataKit/AudioKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/LinearVelocitySource.h"

#include <algorithm>
#include <set>

namespace SoundPropertyTestNamespace
{
	// Sound template names written in SetUp: hum is 3-D with two samples, voice is 3-D with one,
	// flat is 2-D with one, and the hum property template file points at hum.
	char const * const cms_humName = "sound/test/hum.snd";
	char const * const cms_voiceName = "sound/test/voice.snd";
	char const * const cms_flatName = "sound/test/flat.snd";
	char const * const cms_humPropertyName = "property/sound/hum.sndp";

	// Version "0002" layout, as labelled in the save test of the template tests: the TYPE chunk
	// holds the 3-D flag, looping 1, streaming 0 and ranges 2 and 12, followed by one SAMP chunk
	// per sample name, each with weight 1 so every sample is equally likely.
	DataFileBuilder soundTemplateFile(bool const is3d, std::vector<char const *> const & samples)
	{
		DataFileBuilder file;
		file.form("SNDT").form("0002").chunk("TYPE").i8(is3d ? 1 : 0).i8(1).i8(0).f32(2.0f).f32(12.0f).end();
		for (char const * const sample : samples)
			file.chunk("SAMP").str(sample).f32(1.0f).end();
		// Each SAMP chunk is closed in the loop, so these two ends close the "0002" form and then
		// the "SNDT" form.
		return file.end().end();
	}

	// A sound property template block: form SNDP, a version form, and an SNDT chunk holding the
	// template name; the three ends close the chunk and both forms. Only "0000" reads; the test
	// passes "0001" to reach the fatal path.
	DataFileBuilder soundPropertyFile(std::string const & soundTemplateName, char const * const version = "0000")
	{
		DataFileBuilder file;
		file.form("SNDP").form(version).chunk("SNDT").str(soundTemplateName).end().end().end();
		return file;
	}

	// The sound's position follow-up is checked through subscriptions, keyed by the CRC of each
	// event name; either event counts, since moves and moves with turns are both followed.
	bool hasPositionSubscriber(Object & object)
	{
		return Event::hasSubscription(object.getEventContext(), Crc::calculate("ObjectPositionChangedEvent"))
			|| Event::hasSubscription(object.getEventContext(), Crc::calculate("ObjectPositionAndRotationChangedEvent"));
	}

	// Checks that a recorded instance is playing and positioned, with position and velocity within
	// 1e-5 of those expected; what labels each failure, and a position mismatch also prints the
	// actual coordinates.
	void expectAt(RecordingAudio::Instance const & instance, Vector const & position, Vector const & velocity, char const * const what)
	{
		EXPECT_TRUE(instance.playing) << what;
		EXPECT_TRUE(instance.positioned) << what;
		EXPECT_TRUE(instance.position.withinEpsilon(position, 1.0e-5f)) << what << ": " << instance.position.x << "," << instance.position.y << "," << instance.position.z;
		EXPECT_TRUE(instance.velocity.withinEpsilon(velocity, 1.0e-5f)) << what;
	}

	class SoundPropertyTest : public AudioTestKit::AudioFixture
	{
	protected:
		// The recording back end is installed before any object exists, so every sound a property
		// starts is recorded in m_audio; SoundPropertyTemplate::install comes before the files are
		// fetched, since each test reads .sndp files through the property template list.
		void SetUp() override
		{
			AudioFixture::SetUp();
			m_audio = std::make_unique<RecordingAudio>();
			Audio::install(m_audio.get());
			SoundPropertyTemplate::install();
			// Hum gets two samples so that a second start may pick either one by weight.
			write(cms_humName, soundTemplateFile(true, {SampleList::cms_defaultFileName, AudioKitFiles::cms_clickSampleName}));
			write(cms_voiceName, soundTemplateFile(true, {SampleList::cms_defaultFileName}));
			write(cms_flatName, soundTemplateFile(false, {SampleList::cms_defaultFileName}));
			write(cms_humPropertyName, soundPropertyFile(cms_humName));
		}

		// Objects still in the world are taken out first, so the sounds they stop reach m_audio
		// before it is reset; the base fixture tears down last.
		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				if (object->isInWorld())
					object->removeFromWorld();
			m_objects.clear();
			m_audio.reset();
			AudioFixture::TearDown();
		}

		void write(std::string const & name, DataFileBuilder const & file)
		{
			// Files are always stored in the IFF encoding.
			kit.writeFile(name, file.toIff());
		}

		// An object of a template that names the property template files, kept to the end.
		std::shared_ptr<Object> makeObject(std::vector<std::string> const & propertyTemplates)
		{
			// The name counts the objects made so far, so the third object of a test uses
			// object/sound2.obt and no two objects share a template. One NAME form with a DATA
			// chunk is written per property template, and an empty list leaves an empty PROP form.
			std::string const name = "object/sound" + std::to_string(m_objects.size()) + ".obt";
			DataFileBuilder file;
			file.form("OBJT").form("0003").form("PROP");
			for (std::string const & propertyTemplate : propertyTemplates)
				file.form("NAME").chunk("DATA").str(propertyTemplate).end().end();
			write(name, file.end().end().end());
			std::shared_ptr<Object> const object = ObjectTemplateList::createObject(CrcString(name.c_str()));
			// Kept so the object lives to the end of the test and TearDown can take it out of the
			// world.
			m_objects.push_back(object);
			return object;
		}

		static SoundProperty * getSoundProperty(Object & object)
		{
			// Null when the object has no property under the sound property's id or when that
			// property is not a SoundProperty.
			return dynamic_cast<SoundProperty *>(object.getProperty(SoundProperty::getClassPropertyId()).get());
		}

		static std::set<Object const *> getAudioWorldObjects()
		{
			std::set<Object const *> objects;
			// Only list 0 of the audio world's World is read; the set stays empty when that list
			// is absent.
			if (std::shared_ptr<ObjectList> const list = Audio::getAudioWorld()->getWorld().getObjectList(0))
				for (int index = 0; index < list->getNumberOfObjects(); ++index)
					objects.insert(list->getObject(index).get());
			return objects;
		}

		std::unique_ptr<RecordingAudio> m_audio;
		std::vector<std::shared_ptr<Object>> m_objects;
	};
}

using namespace SoundPropertyTestNamespace;

TEST_F(SoundPropertyTest, theTemplateReadsItsBlockAndNamesItsKind)
{
	// The cast yields null if the fetched template is of another class, and the ASSERT then stops
	// the test.
	std::shared_ptr<SoundPropertyTemplate const> const hum = std::dynamic_pointer_cast<SoundPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(cms_humPropertyName)));
	ASSERT_TRUE(hum);
	EXPECT_EQ(hum->getTag(), makeTag("SNDP"));
	EXPECT_EQ(hum->getBasePropertyTag(), makeTag("SNDP"));
	EXPECT_STREQ(hum->getClassName(), "SoundPropertyTemplate");
	// Looking up the class name gives SNDP, so install registered the class under that tag.
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("SoundPropertyTemplate"), makeTag("SNDP"));
	ASSERT_TRUE(hum->getSoundTemplate());
	EXPECT_EQ(hum->getSoundTemplateName(), CrcString(cms_humName));

	// The same block by hand: "FORM" "SNDP" length, "FORM" "0000" length, "CHUN" "SNDT"
	// length, the name and its terminating zero; lengths little-endian.
	std::string const name = cms_voiceName;
	auto const length = [](size_t const value) { return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16), static_cast<char>(value >> 24)}; };
	// With the 20-character voice name, the chunk length is 21 (bytes 21,0,0,0) and the chunk is
	// 8+4+21=33 bytes; the inner form's length is 33 and its size 45, and 45 becomes the outer
	// length.
	std::string const chunk = "CHUNSNDT" + length(name.size() + 1) + name + std::string(1, '\0');
	std::string const inner = "FORM0000" + length(chunk.size()) + chunk;
	std::string const bytes = "FORMSNDP" + length(inner.size()) + inner;
	kit.writeFile("property/sound/by_hand.sndp", bytes);
	std::shared_ptr<SoundPropertyTemplate const> const byHand = std::dynamic_pointer_cast<SoundPropertyTemplate const>(PropertyTemplateList::fetch(CrcString("property/sound/by_hand.sndp")));
	ASSERT_TRUE(byHand);
	EXPECT_EQ(byHand->getSoundTemplateName(), CrcString(cms_voiceName));

	// Without a file: the list's default sound.
	std::shared_ptr<PropertyTemplate> const made = SoundPropertyTemplate::create();
	// The cast is unchecked; create() is relied on to return a SoundPropertyTemplate.
	EXPECT_EQ(static_cast<SoundPropertyTemplate &>(*made).getSoundTemplateName(), CrcString("sound/defaultsound.snd"));

	// An empty name: a property without a sound, quietly.
	write("property/sound/silent.sndp", soundPropertyFile(""));
	std::shared_ptr<Object> const silent = makeObject({"property/sound/silent.sndp"});
	SoundProperty * const property = getSoundProperty(*silent);
	ASSERT_NE(property, nullptr);
	EXPECT_FALSE(property->getSound());
	EXPECT_STREQ(property->getPropertyName(), "SoundProperty");
	EXPECT_EQ(property->getPropertyId(), Crc::calculate("SoundProperty"));
	// A property without a sound asks for no alter.
	EXPECT_FALSE(property->needsAlter());
	silent->addToWorld();
	EXPECT_EQ(m_audio->getSoundCounts().started, 0);
	// An empty name raises no warning, whereas a missing template file does (see the template
	// tests).
	EXPECT_TRUE(errors.warnings().empty());

	write("property/sound/future.sndp", soundPropertyFile(cms_humName, "0001"));
	// Only version "0000" of the SNDP form reads; any other version is fatal at fetch.
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/sound/future.sndp")), "unknown version tag");
}

TEST_F(SoundPropertyTest, aThreeDSoundStartsAtTheObjectAndFollowsOnlyTheMovesTheRootAnnounces)
{
	std::shared_ptr<Object> const object = makeObject({cms_humPropertyName});
	// The velocity source reports (1,2,3) for the object, but the sound receives it only with a
	// move event.
	LinearVelocitySource velocity(*object);
	velocity.velocity = Vector(1.0f, 2.0f, 3.0f);
	object->setPosition_p(Vector(10.0f, 0.0f, 5.0f));
	object->addToWorld();
	// On entering the world, the instance starts at the object's position with zero velocity.
	expectAt(m_audio->getPlaying(CrcString(cms_humName)), Vector(10.0f, 0.0f, 5.0f), Vector::zero, "entered");

	object->setPosition_p(Vector(12.0f, 0.0f, 5.0f));
	expectAt(m_audio->getPlaying(CrcString(cms_humName)), Vector(12.0f, 0.0f, 5.0f), Vector(1.0f, 2.0f, 3.0f), "moved");
	// A whole-transform change is followed as well, with the source's velocity.
	object->setTransform_o2p(Transform(Vector(14.0f, 1.0f, 5.0f)));
	expectAt(m_audio->getPlaying(CrcString(cms_humName)), Vector(14.0f, 1.0f, 5.0f), Vector(1.0f, 2.0f, 3.0f), "moved and turned");

	// Attached under a parent outside the world, its world position changes without an event.
	std::shared_ptr<Object> const parent = std::make_shared<Object>();
	parent->setPosition_p(Vector(100.0f, 0.0f, 0.0f));
	parent->addChildObject(object, CrcString());
	// 100 from the parent plus the object's 14 gives 114 in world space.
	EXPECT_FLOAT_EQ(object->getPosition_w().x, 114.0f);
	// The parent is outside the world and no event reaches the sound, so the instance stays at the
	// last announced position.
	expectAt(m_audio->getPlaying(CrcString(cms_humName)), Vector(14.0f, 1.0f, 5.0f), Vector(1.0f, 2.0f, 3.0f), "not followed");

	// Removed under its new root, it leaves its old root (itself) without a subscriber.
	object->removeFromWorld();
	// Neither the object, its old root, nor the parent, its new root, keeps a position subscriber
	// after removal.
	EXPECT_FALSE(hasPositionSubscriber(*object));
	EXPECT_FALSE(hasPositionSubscriber(*parent));
	parent->removeChildObject(object);
}

TEST_F(SoundPropertyTest, leavingTheWorldStopsTheSoundAndComingBackStartsANewOne)
{
	std::shared_ptr<Object> const object = makeObject({cms_humPropertyName});
	std::shared_ptr<Object> const outside = makeObject({cms_humPropertyName});
	// An object with no property templates starts nothing and never joins the audio world.
	std::shared_ptr<Object> const plain = makeObject({});
	plain->addToWorld();
	EXPECT_EQ(m_audio->getSoundCounts().started, 0);
	EXPECT_TRUE(getAudioWorldObjects().empty());

	object->addToWorld();
	EXPECT_EQ(getAudioWorldObjects(), std::set<Object const *>{object.get()});
	// Adding the object to the world creates one back-end instance and puts the object into the
	// audio world.
	std::vector<Audio::InstanceData *> const first = m_audio->getInstanceData();
	ASSERT_EQ(first.size(), 1u);
	EXPECT_TRUE(hasPositionSubscriber(*object));

	object->removeFromWorld();
	EXPECT_TRUE(getAudioWorldObjects().empty());
	// Leaving the world stops exactly one hum instance and drops both the subscription and the
	// audio world entry.
	EXPECT_EQ(m_audio->getSoundCounts(cms_humName).stopped, 1);
	EXPECT_TRUE(m_audio->getPlayingInstances().empty());
	EXPECT_FALSE(hasPositionSubscriber(*object));

	object->addToWorld();
	EXPECT_EQ(getAudioWorldObjects(), std::set<Object const *>{object.get()});
	RecordingAudio::SoundCounts const counts = m_audio->getSoundCounts(cms_humName);
	// Two starts: coming back begins a new instance rather than resuming the stopped one.
	EXPECT_EQ(counts.started, 2);
	std::vector<RecordingAudio::Instance> const playing = m_audio->getPlayingInstances();
	ASSERT_EQ(playing.size(), 1u);
	// A sample chosen again by weight among the template's two.
	EXPECT_TRUE(playing.front().sampleName == CrcString(SampleList::cms_defaultFileName) || playing.front().sampleName == CrcString(AudioKitFiles::cms_clickSampleName));

	// Taken off the object, the property leaves nothing behind.
	object->removeProperty(object->getProperty(SoundProperty::getClassPropertyId()));
	EXPECT_TRUE(m_audio->getPlayingInstances().empty());
	EXPECT_FALSE(hasPositionSubscriber(*object));
	EXPECT_TRUE(getAudioWorldObjects().empty());
	// The second object was never added and stays out of the world to the end.
	EXPECT_FALSE(outside->isInWorld());
}

TEST_F(SoundPropertyTest, aReloadRestartsTheSoundOnObjectsInTheWorldAndStartsNoneOutsideIt)
{
	// Held so that the same template can be reloaded in place; fetch returns it const, hence the
	// const_pointer_cast at the reload.
	std::shared_ptr<PropertyTemplate const> const hum = PropertyTemplateList::fetch(CrcString(cms_humPropertyName));
	std::shared_ptr<Object> const first = makeObject({cms_humPropertyName});
	std::shared_ptr<Object> const second = makeObject({cms_humPropertyName});
	std::shared_ptr<Object> const outside = makeObject({cms_humPropertyName});
	first->addToWorld();
	second->addToWorld();
	EXPECT_EQ(m_audio->getSoundCounts(cms_humName).started, 2);

	write(cms_humPropertyName, soundPropertyFile(cms_voiceName));
	// Each of the two objects in the world stops its hum and starts voice: 2 stops and 2 starts.
	std::const_pointer_cast<PropertyTemplate>(hum)->reloadAndNotify();

	EXPECT_EQ(m_audio->getSoundCounts(cms_humName).stopped, 2);
	EXPECT_EQ(m_audio->getSoundCounts(cms_voiceName).started, 2);
	std::vector<RecordingAudio::Instance> const playing = m_audio->getPlayingInstances();
	ASSERT_EQ(playing.size(), 2u);
	for (RecordingAudio::Instance const & instance : playing)
		EXPECT_EQ(instance.templateName, CrcString(cms_voiceName));
	EXPECT_TRUE(hasPositionSubscriber(*first));
	EXPECT_TRUE(hasPositionSubscriber(*second));

	// The object outside the world has the new sound, silent, and hears no moves.
	SoundProperty const * const property = getSoundProperty(*outside);
	ASSERT_NE(property, nullptr);
	ASSERT_TRUE(property->getSound());
	EXPECT_EQ(property->getSound()->getSoundTemplate()->getName(), CrcString(cms_voiceName));
	// Outside the world, the property has switched to voice but holds no instance.
	EXPECT_FALSE(property->getSound()->getInstance());
	EXPECT_FALSE(hasPositionSubscriber(*outside));
	outside->addToWorld();
	// Third voice start: the reloaded sound starts once the object enters the world.
	EXPECT_EQ(m_audio->getSoundCounts(cms_voiceName).started, 3);
}

TEST_F(SoundPropertyTest, aTwoDSoundPlaysAtTheListenerWhereverTheObjectIs)
{
	// The flat template is 2-D, so the sound is started without a position and later moves do not
	// place it.
	write("property/sound/flat.sndp", soundPropertyFile(cms_flatName));
	std::shared_ptr<Object> const object = makeObject({"property/sound/flat.sndp"});
	object->setPosition_p(Vector(10.0f, 0.0f, 5.0f));
	object->addToWorld();
	object->setPosition_p(Vector(20.0f, 0.0f, 5.0f));
	RecordingAudio::SoundCounts const counts = m_audio->getSoundCounts(cms_flatName);
	EXPECT_EQ(counts.started, 1);
	EXPECT_EQ(counts.startedWithoutPosition, 1);
	RecordingAudio::Instance const instance = m_audio->getPlaying(CrcString(cms_flatName));
	EXPECT_TRUE(instance.playing);
	EXPECT_FALSE(instance.positioned);
}
