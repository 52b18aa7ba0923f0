/*
 * Exercises three client prerequisite kinds: the local-player check with an optional nested
 * prerequisite, the quality check, and the intended-for-local-player check. Each is tested on live
 * objects and through the factory's file forms. Answers to GetPlayerQuery and GetCharacterIdQuery
 * come from small answer objects subscribed on an object's or a session's context, so each test
 * switches a query on and off around its checks. The fixture installs the engine and the three
 * kinds before each test. Afterwards it clears the stored session context and the quality
 * preference and runs the exit chain.
 */
#include "shared/objectPrerequisite/ClientObjectPrerequisites.h"

#include "shared/game/SessionEvents.h"
#include "shared/player/IntendedForPlayerProperty.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerNameProperty.h"
#include "shared/window/GameWindow.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/FalseObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

namespace ClientObjectPrerequisitesTestNamespace
{
	// Answers "GetPlayerQuery" with the object it holds.
	class PlayerAnswer
	{
	public:
		// Hands back the same shared object on every query.
		explicit PlayerAnswer(std::shared_ptr<Object> const & player) : m_player(player) {}
		std::shared_ptr<Object> answer() { return m_player; }

	private:
		std::shared_ptr<Object> m_player;
	};

	// Answers "GetCharacterIdQuery" with the id it holds.
	class CharacterIdAnswer
	{
	public:
		explicit CharacterIdAnswer(UniqueId const & id) : m_id(id) {}
		// Returns a pointer into this object, valid only while it lives; the test unsubscribes it
		// before it leaves scope.
		UniqueId const * answer() { return &m_id; }

	private:
		UniqueId m_id;
	};

	// Holds only for the object it names, so that a test sees which object was asked.
	class OnlyForPrerequisite : public FalseObjectPrerequisite
	{
	public:
		explicit OnlyForPrerequisite(Object const * const object) : m_object(object) {}
		// Compares addresses, so only the very object given holds, not another object equal to it.
		bool isSatisfied(Object const & object) const override { return &object == m_object; }
		std::string describe() const override { return "only for one"; }

	private:
		Object const * const m_object;
	};

	class ClientObjectPrerequisitesTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The engine comes first, then the three kinds, before any test builds them directly
			// or through the factory.
			m_kit.installEngine();
			ClientCheckLocalPlayerObjectPrerequisite::install();
			QualityObjectPrerequisite::install();
			IntendedForLocalPlayerObjectPrerequisite::install();
		}

		void TearDown() override
		{
			// Undoes what tests change: the stored session context and the quality preference.
			// ExitChain::run then follows.
			PlayerNameProperty::setSessionEventContext(nullptr);
			GameWindow::setHighQuality(false);
			ExitChain::run();
		}

		std::shared_ptr<ObjectPrerequisite const> read(DataFileBuilder const & tree)
		{
			// The bytes are kept in the fixture rather than a temporary, so the memory handed to
			// openFromMemory by pointer stays valid while the reader and the factory use it.
			m_bytes = tree.toIff();
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/prerequisite.iff", m_bytes.data(), static_cast<int32>(m_bytes.size()));
			return ObjectPrerequisiteFactory::create(*reader);
		}

		static DataFileBuilder written(ObjectPrerequisite const & prerequisite)
		{
			DataFileBuilderWriter writer;
			// The prerequisite writes itself, and the builder's tree is returned so it can be
			// compared byte for byte.
			prerequisite.write(writer);
			return writer.getTree();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::string m_bytes;
	};
}

using namespace ClientObjectPrerequisitesTestNamespace;

TEST_F(ClientObjectPrerequisitesTest, theLocalPlayerCheckNeedsTheStoredSessionAndAPlayer)
{
	Object tested;
	std::shared_ptr<Object> const player = std::make_shared<Object>();
	std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
	PlayerAnswer answer(player);

	// Three checks: one with nothing nested, one whose nested check holds only for the player
	// object, and one whose nested check never holds.
	ClientCheckLocalPlayerObjectPrerequisite bare;
	ClientCheckLocalPlayerObjectPrerequisite nested;
	nested.setNested(std::make_shared<OnlyForPrerequisite>(player.get()));
	ClientCheckLocalPlayerObjectPrerequisite failing;
	failing.setNested(std::make_shared<FalseObjectPrerequisite>());

	// No session context stored, even with a player in the session: false.
	GetPlayerQuery::get().subscribe(*session, &answer, &PlayerAnswer::answer);
	EXPECT_FALSE(bare.isSatisfied(tested));
	EXPECT_FALSE(nested.isSatisfied(tested));

	// The context without a player: false.
	PlayerNameProperty::setSessionEventContext(session);
	// The player answer is withdrawn, so the stored session is asked and yields no player.
	GetPlayerQuery::get().unsubscribe(*session, &answer, &PlayerAnswer::answer);
	EXPECT_FALSE(bare.isSatisfied(tested));

	// With a player: true without a nested prerequisite, else the nested one's answer for
	// the player (not for the tested object).
	GetPlayerQuery::get().subscribe(*session, &answer, &PlayerAnswer::answer);
	EXPECT_TRUE(bare.isSatisfied(tested));
	EXPECT_TRUE(nested.isSatisfied(tested));
	EXPECT_FALSE(failing.isSatisfied(tested));

	EXPECT_EQ(bare.describe(), "ClientCheckLocalPlayerObjectPrerequisite");
	// The nested check's description is appended after a space.
	EXPECT_EQ(nested.describe(), "ClientCheckLocalPlayerObjectPrerequisite only for one");
	GetPlayerQuery::get().unsubscribe(*session, &answer, &PlayerAnswer::answer);
}

TEST_F(ClientObjectPrerequisitesTest, theQualityCheckFollowsThePreferenceAtOnce)
{
	QualityObjectPrerequisite low;
	QualityObjectPrerequisite high;
	high.setHighQuality(true);
	Object tested;
	// Switching back to false checks that the result follows each change of the preference, not
	// just the first one.
	for (bool const preference : {false, true, false})
	{
		GameWindow::setHighQuality(preference);
		EXPECT_EQ(low.isSatisfied(tested), !preference);
		EXPECT_EQ(high.isSatisfied(tested), preference);
	}
	EXPECT_EQ(low.describe(), "HighQuality == false");
	EXPECT_EQ(high.describe(), "HighQuality == true");
}

TEST_F(ClientObjectPrerequisitesTest, intendedForTheLocalPlayerAsksTheObjectsOwnContext)
{
	std::shared_ptr<Object> const player = std::make_shared<Object>();
	PlayerAnswer answer(player);
	IntendedForLocalPlayerObjectPrerequisite const prerequisite;

	// Without the intended-for-player property: false, even with a player.
	Object plain;
	GetPlayerQuery::get().subscribe(plain, &answer, &PlayerAnswer::answer);
	EXPECT_FALSE(prerequisite.isSatisfied(plain));
	GetPlayerQuery::get().unsubscribe(plain, &answer, &PlayerAnswer::answer);

	// The player's character id listed: true; another id listed: false.
	UniqueId const listed("00112233-4455-6677-8899-aabbccddeeff");
	std::shared_ptr<Object> const marked = std::make_shared<Object>();
	// Built with a null second argument, then filled by unpacking baselines directly.
	std::shared_ptr<IntendedForPlayerProperty> const property(new IntendedForPlayerProperty(*marked, nullptr));
	marked->addProperty(property);
	WireBuilder baselines;
	// Baselines hold a 16-bit count of 1, then the id's cms_size bytes one by one.
	baselines.u16(1);
	for (int i = 0; i < UniqueId::cms_size; ++i)
		baselines.u8(listed.getBytes()[i]);
	MessageReader reader("test", baselines.bytes().data(), baselines.bytes().size());
	property->unpackBaselines(reader);
	ASSERT_EQ(property->getCharacterIds().size(), 1u);

	// No player on the object's context: false.
	EXPECT_FALSE(prerequisite.isSatisfied(*marked));
	GetPlayerQuery::get().subscribe(*marked, &answer, &PlayerAnswer::answer);
	EXPECT_FALSE(prerequisite.isSatisfied(*marked)) << "a player without a character id";
	for (bool const isListed : {false, true})
	{
		// In the false round the character id is UniqueId("ff") rather than listed, and the check
		// fails.
		CharacterIdAnswer characterId(isListed ? listed : UniqueId("ff"));
		// The character id is asked on the player's context, not on the marked object's.
		GetCharacterIdQuery::get().subscribe(*player, &characterId, &CharacterIdAnswer::answer);
		EXPECT_EQ(prerequisite.isSatisfied(*marked), isListed);
		GetCharacterIdQuery::get().unsubscribe(*player, &characterId, &CharacterIdAnswer::answer);
	}
	GetPlayerQuery::get().unsubscribe(*marked, &answer, &PlayerAnswer::answer);
}

TEST_F(ClientObjectPrerequisitesTest, theKindsAreReadFromHandWrittenFormsAndWrittenBackTheSame)
{
	DataFileBuilder bareForm;
	// CCLP with an empty version form 0000 is the bare local-player check. The nested variant puts
	// an OPRQ form holding a FalseObjectPrerequisite form inside the version form.
	bareForm.form("CCLP").form("0000").end().end();
	DataFileBuilder nestedForm;
	nestedForm.form("CCLP").form("0000").form("OPRQ").form("F_OP").chunk("0000").end().end().end().end().end();
	DataFileBuilder qualityOn;
	// QUAL carries its flag as one byte in chunk 0000; IFLP is an empty form.
	qualityOn.form("QUAL").chunk("0000").u8(1).end().end();
	DataFileBuilder qualityOff;
	qualityOff.form("QUAL").chunk("0000").u8(0).end().end();
	DataFileBuilder intended;
	intended.form("IFLP").end();

	struct Case
	{
		DataFileBuilder const & form;
		char const * name;
		char const * description;
	};
	for (Case const & c : {Case{bareForm, "ClientCheckLocalPlayerObjectPrerequisite", "ClientCheckLocalPlayerObjectPrerequisite"},
		Case{nestedForm, "ClientCheckLocalPlayerObjectPrerequisite", "ClientCheckLocalPlayerObjectPrerequisite FalseObjectPrerequisite (DO NOT USE)"},
		Case{qualityOn, "QualityObjectPrerequisite", "HighQuality == true"},
		Case{qualityOff, "QualityObjectPrerequisite", "HighQuality == false"},
		Case{intended, "IntendedForLocalPlayerObjectPrerequisite", "IntendedForLocalPlayerObjectPrerequisite"}})
	{
		std::shared_ptr<ObjectPrerequisite const> const prerequisite = read(c.form);
		ASSERT_TRUE(prerequisite) << c.name;
		EXPECT_STREQ(prerequisite->getName(), c.name);
		EXPECT_EQ(prerequisite->describe(), c.description);
		// Writing back must give the same bytes as the hand-built form, so any change to the
		// written layout shows here.
		EXPECT_EQ(written(*prerequisite).toIff(), c.form.toIff()) << c.description;
		// And what was written reads back the same.
		std::shared_ptr<ObjectPrerequisite const> const again = read(written(*prerequisite));
		ASSERT_TRUE(again);
		EXPECT_EQ(again->describe(), c.description);
	}
	// Lookup by name and by tag also succeeds for the installed kinds.
	EXPECT_TRUE(ObjectPrerequisiteFactory::createByName("QualityObjectPrerequisite"));
	EXPECT_TRUE(ObjectPrerequisiteFactory::createByTag(makeTag("IFLP")));
	EXPECT_TRUE(ObjectPrerequisiteFactory::createByTag(makeTag("CCLP")));
}

TEST_F(ClientObjectPrerequisitesTest, anUnknownVersionIsAFormatError)
{
	DataFileBuilder cclp;
	// Version 0001, given as a form for CCLP and as a chunk for QUAL.
	cclp.form("CCLP").form("0001").end().end();
	DataFileBuilder qual;
	qual.form("QUAL").chunk("0001").u8(1).end().end();
	for (DataFileBuilder const * const tree : {&cclp, &qual})
	{
		bool thrown = false;
		try
		{
			// The throwing error handler turns the fatal report into a FatalReport exception,
			// whose text must name the file opened from memory.
			read(*tree);
		}
		catch (FatalReport const & report)
		{
			thrown = true;
			EXPECT_NE(report.text.find("test/prerequisite.iff"), std::string::npos) << report.text;
		}
		EXPECT_TRUE(thrown);
	}
}
