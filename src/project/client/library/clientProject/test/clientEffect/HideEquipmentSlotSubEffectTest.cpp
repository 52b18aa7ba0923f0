// The hide-equipment-slot track: its form read from hand-written bytes and written back, its
// editor encoding, and its sub-effects hiding a worn helmet while their effects play.
#include "../inventory/WornEquipmentTestKit.h"

#include "shared/clientEffect/HideEquipmentSlotSubEffect.h"
#include "shared/clientEffect/HideEquipmentSlotSubEffectTemplate.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/SubEffectCompatibilityTable.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/SubEffectModifierTrack.h"
#include "shared/clientEffect/SubEffectTemplateFactory.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/math/Transform.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace WornEquipmentTestKit;

namespace HideEquipmentSlotSubEffectTestNamespace
{
	// The kind's template and modifier names, as the track files must spell them.
	char const * const cs_hideTemplate = HideEquipmentSlotSubEffectTemplate::cms_name;
	char const * const cs_hideModifier = HideEquipmentSlotSubEffectModifier::cms_name;

	// A hide track of those slots, active over the window.
	ClientEffectFiles::Track hideTrack(std::vector<std::string> const & slots, float const start = 0.0f, float const end = 1.0f)
	{
		ClientEffectFiles::Track track;
		track.name = "hide";
		// One modifier named keep, active from start to end, of the hide modifier type.
		track.modifiers = {ClientEffectFiles::Modifier{"keep", start, end, false, false, cs_hideModifier}};
		track.className = cs_hideTemplate;
		track.kindForm = "HEQT";
		// The CLNT chunk lists the slot names in order; an empty list leaves the chunk empty.
		track.kindData.chunk("CLNT");
		for (std::string const & slot : slots)
			track.kindData.str(slot);
		track.kindData.end();
		return track;
	}

	// The kind's own form, as the effect file holds it, in the given version: FORM "HEQT" >
	// FORM version > "STMP", CHUNK "CLNT".
	DataFileBuilder hideForm(std::vector<std::string> const & slots, char const * const version = "0000")
	{
		ClientEffectFiles::Track track = hideTrack(slots);
		// The version tag is overridden so the reader can be fed one it does not know.
		track.kindVersion = version;
		DataFileBuilder file;
		ClientEffectFiles::addTemplate(file, track);
		return file;
	}

	std::shared_ptr<HideEquipmentSlotSubEffectTemplate> readHide(std::string const & bytes)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/hide.cef", bytes.data(), static_cast<int32>(bytes.size()));
		std::shared_ptr<HideEquipmentSlotSubEffectTemplate> const made = std::make_shared<HideEquipmentSlotSubEffectTemplate>();
		// Read straight from memory, not through the template list, so the test controls every
		// byte.
		made->read(*reader);
		return made;
	}

	std::string writtenBytes(TrackObject const & made)
	{
		DataFileBuilderWriter writer;
		// The writer fills a builder tree, so its output compares byte for byte with the
		// hand-built form.
		made.write(writer);
		return writer.getTree().toIff();
	}

	class HideEquipmentSlotSubEffectTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// World files go into the kit before the engine is installed; the world and the three
			// hide kinds are installed once the initialize chain has run.
			writeWorld(m_kit);
			m_kit.installEngine();
			RecordingClientEffectKinds::installClientEffects();
			InitializeChain::run();
			installWorld();
			HideEquipmentSlotSubEffectTemplate::install();
			HideEquipmentSlotSubEffectModifier::install();
			HideEquipmentSlotSubEffect::install();
		}

		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				if (object && object->isInWorld())
					object->removeFromWorld();
			m_objects.clear();
			m_data->added.clear();
			ExitChain::run();
		}

		std::shared_ptr<ClientEffectObjectTemplate const> writeEffect(std::string const & name, std::vector<ClientEffectFiles::Track> const & tracks)
		{
			ClientEffectFiles::Effect effect;
			effect.tracks = tracks;
			m_kit.writeFile(name, ClientEffectFiles::makeFile(effect).toIff());
			// Fetched back by the same name; the cast gives null for a template of another kind.
			return std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(ObjectTemplateList::fetch(CrcString(name)));
		}

		// Playing on the target; in the world unless asked not to be.
		std::shared_ptr<Object> play(std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, std::shared_ptr<Object> const & target, bool const inWorld = true)
		{
			// Only effects put in the world are kept for TearDown; one left out is held by the
			// caller alone.
			std::shared_ptr<Object> const effect = ClientEffectObject::createAttached(*m_data, effectTemplate, target, nullptr, Transform::identity);
			if (inWorld)
			{
				effect->addToWorld();
				m_objects.push_back(effect);
			}
			return effect;
		}

		// The wearer with the helmet on and the bare head beneath it.
		std::shared_ptr<Object> helmeted()
		{
			std::shared_ptr<Object> const wearer = makeOwner(cs_headOwner);
			m_objects.push_back(wearer);
			equip(*wearer, "helmet");
			// One alter step rebuilds the worn equipment, so the helmet is what shows.
			wearer->alter(0.1f);
			EXPECT_EQ(shown(*wearer), std::vector<std::string>{"helmet"});
			return wearer;
		}

		static void advance(std::shared_ptr<Object> const & effect, float const seconds)
		{
			// An alter result of -1 is taken as the effect's end, and it leaves the world then;
			// the loops below use that as their stop signal.
			if (effect->alter(seconds) == -1.0f && effect->isInWorld())
				effect->removeFromWorld();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::shared_ptr<NullClientData> m_data = std::make_shared<NullClientData>();
		std::vector<std::shared_ptr<Object>> m_objects;
	};
}

using namespace HideEquipmentSlotSubEffectTestNamespace;

TEST_F(HideEquipmentSlotSubEffectTest, theFormReadsFromHandWrittenBytesWritesTheSameAndEncodesForTheEditor)
{
	// Two slots, so the read keeps their order.
	std::string const bytes = hideForm({"helm", "chest"}).toIff();
	std::shared_ptr<HideEquipmentSlotSubEffectTemplate> const read = readHide(bytes);
	EXPECT_EQ(read->getSlots(), (std::vector<CrcString>{CrcString("helm"), CrcString("chest")}));
	EXPECT_EQ(read->getName(), CrcString("hide"));
	ASSERT_EQ(read->getModifierTrack().getModifiers().size(), 1u);
	// Modifiers are held in a map; the single entry's value is the modifier.
	SubEffectModifier const & modifier = *read->getModifierTrack().getModifiers().begin()->second;
	EXPECT_EQ(modifier.getTypeName(), CrcString(cs_hideModifier));
	EXPECT_TRUE(SubEffectCompatibilityTable::isAllowed(read->getTypeName(), modifier.getTypeName()));

	// The writer gives the same bytes, which read back to an equal template.
	std::string const written = writtenBytes(*read);
	// Writing reproduces the hand-made bytes exactly.
	EXPECT_EQ(written, bytes);
	std::shared_ptr<HideEquipmentSlotSubEffectTemplate> const again = readHide(written);
	EXPECT_EQ(again->getSlots(), read->getSlots());
	EXPECT_EQ(writtenBytes(*again), written);
	// No slots: an empty chunk.
	EXPECT_TRUE(readHide(hideForm({}).toIff())->getSlots().empty());

	// Version 0001 is refused with the tag named in the fatal message.
	EXPECT_FATAL(readHide(hideForm({"helm"}, "0001").toIff()), "unknown version tag 0001");

	// A new template: blue track, yellow text, no slots.
	HideEquipmentSlotSubEffectTemplate const fresh;
	EXPECT_TRUE(fresh.getSlots().empty());
	// ARGB words: opaque blue for the track, opaque yellow for its text.
	EXPECT_EQ(fresh.getTrackColor().getArgb(), 0xff0000ffu);
	EXPECT_EQ(fresh.getTrackTextColor().getArgb(), 0xffffff00u);

	DataEncoder encoder;
	// An encode and decode round trip keeps the slots and the name.
	read->encode(encoder);
	HideEquipmentSlotSubEffectTemplate decoded;
	decoded.decode(encoder);
	EXPECT_EQ(decoded.getSlots(), read->getSlots());
	EXPECT_EQ(decoded.getName(), read->getName());
}

TEST_F(HideEquipmentSlotSubEffectTest, twoEffectsKeepTheHelmetHiddenUntilBothHaveEnded)
{
	std::shared_ptr<Object> const wearer = helmeted();
	ClientInventoryProperty & inventory = inventoryOf(*wearer);
	uint32 const helm = CrcString("helm").getCrc();
	// Both effects hide the helm: the shorter for one second, the longer for three.
	std::shared_ptr<Object> const shorter = play(writeEffect("clienteffect/short.cef", {hideTrack({"helm"}, 0.0f, 1.0f)}), wearer);
	std::shared_ptr<Object> const longer = play(writeEffect("clienteffect/long.cef", {hideTrack({"helm"}, 0.0f, 3.0f)}), wearer);
	advance(shorter, 0.1f);
	advance(longer, 0.1f);
	// The wearer is altered after both effects so its shown equipment is rebuilt with the helm
	// hidden.
	wearer->alter(0.1f);
	EXPECT_TRUE(inventory.isEquipmentSlotHidden(helm));
	EXPECT_EQ(shown(*wearer), std::vector<std::string>{"head"});

	// The first ends (its finish and removal hooks both run): only its own request goes.
	for (int step = 0; step < 20 && shorter->isInWorld(); ++step)
		advance(shorter, 0.25f);
	// Up to twenty quarter-second steps, five seconds in all, outlast the one-second window.
	ASSERT_FALSE(shorter->isInWorld());
	advance(longer, 0.1f);
	// The longer effect's own request still keeps the helm hidden.
	EXPECT_TRUE(inventory.isEquipmentSlotHidden(helm));
	wearer->alter(0.1f);
	EXPECT_EQ(shown(*wearer), std::vector<std::string>{"head"});

	// Forty quarter-second steps, ten seconds, outlast the three-second window.
	for (int step = 0; step < 40 && longer->isInWorld(); ++step)
		advance(longer, 0.25f);
	ASSERT_FALSE(longer->isInWorld());
	// With the last request withdrawn the slot is no longer hidden, and the helmet shows after the
	// next rebuild.
	EXPECT_FALSE(inventory.isEquipmentSlotHidden(helm));
	wearer->alter(0.1f);
	EXPECT_EQ(shown(*wearer), std::vector<std::string>{"helmet"});
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(HideEquipmentSlotSubEffectTest, anEffectDestroyedBeforeItsRestorationStillShowsTheSlotAgain)
{
	std::shared_ptr<Object> const wearer = helmeted();
	// Left out of the world, so it is neither added nor kept by the fixture.
	std::shared_ptr<Object> effect = play(writeEffect("clienteffect/hide.cef", {hideTrack({"helm"}, 0.0f, 5.0f)}), wearer, false);
	// Played outside the world, then dropped: neither hook runs.
	effect->alter(0.1f);
	wearer->alter(0.1f);
	EXPECT_EQ(shown(*wearer), std::vector<std::string>{"head"});
	// With the entries the client data gathered cleared, the local pointer is the effect's only
	// owner, so the reset below destroys it.
	m_data->added.clear();
	ASSERT_EQ(effect.use_count(), 1);
	effect.reset();
	// Destruction alone withdraws the hide request.
	EXPECT_FALSE(inventoryOf(*wearer).isEquipmentSlotHidden(CrcString("helm").getCrc()));
	wearer->alter(0.1f);
	EXPECT_EQ(shown(*wearer), std::vector<std::string>{"helmet"});
}

TEST_F(HideEquipmentSlotSubEffectTest, anOwnerGoneBeforeTheEndLeavesNothingToWithdraw)
{
	std::shared_ptr<Object> wearer = makeOwner(cs_headOwner);
	equip(*wearer, "helmet");
	std::shared_ptr<Object> const effect = play(writeEffect("clienteffect/hide.cef", {hideTrack({"helm"}, 0.0f, 1.0f)}), wearer);
	advance(effect, 0.1f);
	EXPECT_TRUE(inventoryOf(*wearer).isEquipmentSlotHidden(CrcString("helm").getCrc()));
	// The wearer leaves the world and is released while its hide is still active.
	wearer->removeFromWorld();
	wearer.reset();
	for (int step = 0; step < 20 && effect->isInWorld(); ++step)
		advance(effect, 0.25f);
	EXPECT_FALSE(effect->isInWorld());
	// Ending with its owner gone raises no warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(HideEquipmentSlotSubEffectTest, noSlotsOrNoInventoryChangeNothing)
{
	std::shared_ptr<Object> const wearer = helmeted();
	// An object in the world with no inventory, as a target that has nothing to hide.
	std::shared_ptr<Object> const bare = std::make_shared<Object>();
	bare->addToWorld();
	m_objects.push_back(bare);
	std::shared_ptr<Object> const empty = play(writeEffect("clienteffect/empty.cef", {hideTrack({}, 0.0f, 1.0f)}), wearer);
	std::shared_ptr<Object> const elsewhere = play(writeEffect("clienteffect/elsewhere.cef", {hideTrack({"helm"}, 0.0f, 1.0f)}), bare);
	advance(empty, 0.1f);
	advance(elsewhere, 0.1f);
	// Neither effect asked the wearer's inventory for a change.
	EXPECT_FALSE(inventoryOf(*wearer).needsRebuild());
	EXPECT_FALSE(inventoryOf(*wearer).isEquipmentSlotHidden(CrcString("helm").getCrc()));
	// Up to twenty rounds, advancing only the effects still in the world.
	for (int step = 0; step < 20 && (empty->isInWorld() || elsewhere->isInWorld()); ++step)
		for (std::shared_ptr<Object> const & effect : {empty, elsewhere})
			if (effect->isInWorld())
				advance(effect, 0.25f);
	EXPECT_FALSE(inventoryOf(*wearer).needsRebuild());
	EXPECT_EQ(shown(*wearer), std::vector<std::string>{"helmet"});
	EXPECT_TRUE(m_errors.warnings().empty());
}

// Writes the hand-made seeds of the hide-equipment-slot effect's fuzz target into the directory
// named by QM_WRITE_HIDE_CORPUS (its corpus also holds the client engine's effect seeds). Run
// by hand when the layout changes.
TEST(HideEquipmentSlotCorpus, writeFuzzCorpus)
{
	// Writes nothing and skips unless the directory variable is set.
	char const * const directory = std::getenv("QM_WRITE_HIDE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_HIDE_CORPUS not set";
	// Builds a whole effect file from tracks and a looping flag.
	auto effect = [](std::vector<ClientEffectFiles::Track> const & tracks, bool const looping) {
		ClientEffectFiles::Effect file;
		file.tracks = tracks;
		file.looping = looping;
		return ClientEffectFiles::makeFile(file).toIff();
	};
	// A track of another kind, with a fade modifier, so a seed mixes kinds.
	ClientEffectFiles::Track recording{"glow", {{"fade", 0.5f, 2.0f}}};
	std::string failed;
	// Seeds go into a corpus subdirectory; on failure the message is left in failed. They include
	// a slot repeated within one track and a slot name no equipment uses.
	ASSERT_TRUE(FuzzSeeds::write(std::string(directory) + "/HideEquipmentSlotEffectFuzz_corpus", {
		{"hide_helm", effect({hideTrack({"helm"}, 0.0f, 1.5f)}, false)},
		{"hide_no_slots", effect({hideTrack({}, 0.0f, 1.0f)}, false)},
		{"hide_twice_looping", effect({hideTrack({"helm", "chest", "helm"}, 0.25f, 1.0f), hideTrack({"helm"}, 0.5f, 3.0f), recording}, true)},
		{"hide_unknown_slot", effect({hideTrack({"no_such_slot"}, 0.0f, 0.5f)}, false)},
	}, failed)) << failed;
}
